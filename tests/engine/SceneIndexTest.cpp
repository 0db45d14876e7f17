// The world's type index and the active-in-hierarchy flag, checked against the plain definitions
// (every object's first component of a type, in object order; active itself and every ancestor)
// through a long run of creations, destructions, activations and reparentings.
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>

#include <vector>

using namespace engine;

namespace {
struct IMarked {
    virtual ~IMarked() = default;
};
struct Base : Component {};
struct Derived : Base {};
struct Marked : Component, IMarked {};
struct Other : Component {};

// What the searches must answer, computed the slow way.
template <typename T>
std::vector<T*> Reference(World& w) {
    std::vector<T*> out;
    for (GameObject* o : w.RootObjects())
        if (T* c = o->GetComponent<T>()) out.push_back(c);
    return out;
}

bool WalkedActive(const GameObject& o) {
    for (const Transform* t = &o.transform(); t; t = t->Parent())
        if (!t->gameObject().ActiveSelf()) return false;
    return true;
}

class SceneIndexTest : public ::testing::Test {
protected:
    void SetUp() override { Log::SetQuiet(true); }
    void TearDown() override { Log::SetQuiet(false); }
    World world;
};
}  // namespace

TEST_F(SceneIndexTest, SearchesByTypeMatchTheObjectOrderThroughChurn) {
    // Flat objects, so the roots are every object in the world's order.
    Random rng;
    rng.Seed(7);
    std::vector<GameObject*> live;
    auto check = [&](int step) {
        SCOPED_TRACE(step);
        EXPECT_EQ(world.FindObjectsOfType<Base>(), Reference<Base>(world));
        EXPECT_EQ(world.FindObjectsOfType<Derived>(), Reference<Derived>(world));
        EXPECT_EQ(world.FindObjectsOfType<IMarked>(), Reference<IMarked>(world));
        EXPECT_EQ(world.FindObjectsOfType<Other>(), Reference<Other>(world));
        auto all = Reference<Base>(world);
        EXPECT_EQ(world.FindObjectOfType<Base>(), all.empty() ? nullptr : all.front());
    };
    check(-1);  // nothing of any type yet
    for (int step = 0; step < 300; ++step) {
        switch (rng.Range(0, 6)) {
            case 0:
            case 1: {
                GameObject& o = world.CreateObject("o");
                // Two matching components on one object: the search gives its first only.
                if (rng.Range(0, 2) == 0) o.AddComponent<Derived>();
                if (rng.Range(0, 2) == 0) o.AddComponent<Base>();
                if (rng.Range(0, 3) == 0) o.AddComponent<Marked>();
                if (rng.Range(0, 3) == 0) o.AddComponent<Other>();
                if (rng.Range(0, 4) == 0) o.SetActive(false);  // inactive objects are found too
                live.push_back(&o);
                break;
            }
            case 2:
                if (!live.empty()) {
                    const auto i = static_cast<std::size_t>(rng.Range(0, static_cast<int>(live.size())));
                    world.Destroy(*live[i]);  // torn down and freed at the frame's end
                    live.erase(live.begin() + static_cast<std::ptrdiff_t>(i));
                }
                break;
            case 3:
                if (!live.empty()) {
                    const auto i = static_cast<std::size_t>(rng.Range(0, static_cast<int>(live.size())));
                    world.DestroyImmediate(*live[i]);
                    live.erase(live.begin() + static_cast<std::ptrdiff_t>(i));
                }
                break;
            case 4:
                if (!live.empty()) {
                    GameObject& o = *live[static_cast<std::size_t>(rng.Range(0, static_cast<int>(live.size())))];
                    if (!o.Components().empty()) o.DestroyComponent(*o.Components().front());
                }
                break;
            default:
                world.Frame(1.0 / 60.0);
                break;
        }
        check(step);
    }
}

TEST_F(SceneIndexTest, ComponentsBeingDestroyedAreNotFound) {
    struct Probe : Base {
        std::vector<Base*>* seen;
        explicit Probe(std::vector<Base*>* s) : seen(s) {}
        void OnDestroy() override { *seen = GetWorld().FindObjectsOfType<Base>(); }
    };
    GameObject& a = world.CreateObject("a");
    Base& first = a.AddComponent<Base>();
    Derived& second = a.AddComponent<Derived>();
    GameObject& b = world.CreateObject("b");
    std::vector<Base*> seen;
    b.AddComponent<Probe>(&seen);
    world.Destroy(b);
    world.Frame(1.0 / 60.0);
    // Inside its own teardown the tree is already out of the searches.
    EXPECT_EQ(seen, (std::vector<Base*>{&first}));
    // Its first component going, the object is found by its next one of the type.
    a.DestroyComponent(first);
    a.DestroyComponent(first);  // twice in a frame: freed once
    world.Frame(1.0 / 60.0);
    EXPECT_EQ(world.FindObjectsOfType<Base>(), (std::vector<Base*>{&second}));
    EXPECT_EQ(world.FindObjectOfType<Derived>(), &second);
}

TEST_F(SceneIndexTest, ActiveInHierarchyFollowsActivationAndParents) {
    Random rng;
    rng.Seed(11);
    std::vector<GameObject*> objects;
    for (int i = 0; i < 12; ++i) objects.push_back(&world.CreateObject("o" + std::to_string(i)));
    // Built as one tree through Instantiate: the flags hold while hooks are held back too.
    GameObject& built = world.Instantiate("built", [&](GameObject& root) {
        GameObject& child = world.CreateObject("child", &root.transform());
        child.SetActive(false);
        world.CreateObject("grandchild", &child.transform());
        root.transform().SetParent(&objects[0]->transform(), false);
    });
    objects.push_back(&built);
    for (Transform* t : built.transform().Children()) {
        objects.push_back(&t->gameObject());
        for (Transform* g : t->Children()) objects.push_back(&g->gameObject());
    }
    for (int step = 0; step < 400; ++step) {
        GameObject& o = *objects[static_cast<std::size_t>(rng.Range(0, static_cast<int>(objects.size())))];
        if (rng.Range(0, 2) == 0) {
            o.SetActive(!o.ActiveSelf());
        } else {
            GameObject& p = *objects[static_cast<std::size_t>(rng.Range(0, static_cast<int>(objects.size())))];
            o.transform().SetParent(rng.Range(0, 4) == 0 ? nullptr : &p.transform(), rng.Range(0, 2) == 0);
        }
        for (GameObject* g : objects) ASSERT_EQ(g->ActiveInHierarchy(), WalkedActive(*g)) << "step " << step << " " << g->Name();
    }
}
