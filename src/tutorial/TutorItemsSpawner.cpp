/*
 * Turns the authored positions into scene objects and spawns the tutorial's items as their
 * children. Build has to run first: it fills the item list and the position list that SpawnItem
 * looks things up in. SpawnItem then creates an object under the chosen position, lets BuildItem
 * give it its looks and records it under its item id. GetItem, DestroyItem and CountOf work from
 * those records alone and do not search the scene.
 */
#include "tutorial/TutorItemsSpawner.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>
#include <cmath>
#include <stdexcept>

namespace game {

namespace {
// The swipe hint: a hand that slides left and right under a "swipe" arrow.
class SwipeHintAnimator final : public engine::Component {
public:
    engine::RectTransform* Hand = nullptr;
    void Update() override {
        _clock += GetWorld().GetTime().unscaledDeltaTime;
        // The sine swings x between -120 and 120 at a fixed y of -20; at 2.6 radians a second, one
        // full sweep takes about 2.4 seconds. Unscaled time keeps that pace whatever the time
        // scale is.
        if (Hand) Hand->SetAnchoredPosition({std::sin(_clock * 2.6f) * 120.0f, -20.0f});
    }

private:
    float _clock = 0;
};
}  // namespace

void TutorItemsSpawner::Build(const TutorData& data, engine::Transform* canvas) {
    // Kept as a copy, so spawning later does not need the caller's data to stay alive.
    _items = data.Items;
    engine::World& world = GetWorld();
    for (const TutorPositionData& p : data.Positions) {
        const std::string name = fmt::format("TutorPosition_{}", engine::EnumName(p.Id));
        // Without a canvas, a canvas position also takes the world branch and its numbers are used
        // as world coordinates.
        if (p.IsCanvas && canvas) {
            engine::GameObject& o = world.CreateObject(name, canvas);
            auto& r = o.AddComponent<engine::RectTransform>();
            // Both anchors sit at the parent's zero corner, so the authored x and y are offsets
            // from that corner and not from the centre.
            r.SetAnchors({0, 0}, {0, 0});
            r.SetSizeDelta({10, 10});
            r.SetAnchoredPosition({p.Position.x, p.Position.y});
            _positions.emplace_back(p.Id, &o.transform());
        } else {
            engine::GameObject& o = world.CreateObject(name, &transform());
            o.transform().SetPositionAndRotation(p.Position, engine::QuatFromEuler({0, p.RotationY, 0}));
            _positions.emplace_back(p.Id, &o.transform());
        }
    }
}

void TutorItemsSpawner::BuildItem(const TutorItemData& item, engine::GameObject& root) {
    engine::World& world = GetWorld();
    if (item.Kind == "SwipeHint") {
        auto& r = root.AddComponent<engine::RectTransform>();
        r.SetSizeDelta({360, 200});
        engine::GameObject& track = world.CreateObject("Track", &root.transform());
        auto& tr = track.AddComponent<engine::RectTransform>();
        tr.SetSizeDelta({300, 14});
        tr.SetAnchoredPosition({0, 40});
        auto& ti = track.AddComponent<engine::Image>(engine::Color{1, 1, 1, 0.55f});
        ti.SetRoundedRectangle(7);
        // The hint lies over the HUD, so neither of its images may catch the touches it is asking
        // for.
        ti.SetRaycastTarget(false);
        engine::GameObject& hand = world.CreateObject("Hand", &root.transform());
        auto& hr = hand.AddComponent<engine::RectTransform>();
        hr.SetSizeDelta({110, 110});
        // The animator moves this pivot point, which lies 19.8 units across and 104.5 units up the
        // 110-unit square.
        hr.SetPivot({0.18f, 0.95f});
        auto& hi = hand.AddComponent<engine::Image>();
        hi.SetSprite("tutor_hand");
        hi.SetRaycastTarget(false);
        root.AddComponent<SwipeHintAnimator>().Hand = &hr;
        return;
    }
    // Barrels: a small stack of drums standing at the position.
    const engine::Vec3 places[] = {{0, 0.6f, 0}, {1.3f, 0.6f, 0.2f}, {0.6f, 0.6f, 1.2f}, {0.6f, 1.8f, 0.5f}};
    // Three drums share height 0.6 and the fourth is at 1.8, exactly one drum scale of 1.2 higher,
    // which makes it the top of the stack.
    for (const auto& p : places) {
        engine::GameObject& drum = world.CreateObject("Barrel", &root.transform());
        drum.transform().SetLocalPosition(p);
        drum.transform().SetLocalScale({1.0f, 1.2f, 1.0f});
        auto& mr = drum.AddComponent<engine::MeshRenderer>(engine::PrimitiveType::Cylinder);
        mr.GetMaterial().SetColor(engine::Color{0.85f, 0.3f, 0.15f, 1});
    }
}

engine::GameObject& TutorItemsSpawner::SpawnItem(ItemsId id, const std::string& requesterId, PositionId position) {
    const TutorItemData* item = nullptr;
    for (auto& i : _items)
        if (i.Id == id) {
            item = &i;
            break;
        }
    // Both lookups that can throw come before the object is created, so a failed request leaves no
    // object and no record behind.
    if (!item) throw std::out_of_range(fmt::format("No tutorial item {}", engine::EnumName(id)));
    engine::Transform& parent = GetSpawnPosition(position);
    engine::GameObject& o = GetWorld().CreateObject(fmt::format("TutorItem_{}", engine::EnumName(id)), &parent);
    BuildItem(*item, o);
    // Repeated requests are not merged: the same id, requester and position asked for twice gives
    // two objects and two records, of which GetItem returns the first.
    _currentlySpawnedItems[id].push_back({id, position, &o, requesterId});
    return o;
}

engine::GameObject& TutorItemsSpawner::GetItem(ItemsId id, const std::string& requesterId, PositionId position) {
    for (auto& r : _currentlySpawnedItems[id])
        if (r.RequesterId == requesterId && r.PositionId == position) return *r.Object;
    throw std::invalid_argument(fmt::format("No spawned tutorial item {} of {}", engine::EnumName(id), requesterId));
}

void TutorItemsSpawner::DestroyItem(ItemsId id, const std::string& requesterId, PositionId position) {
    auto& list = _currentlySpawnedItems[id];
    for (auto it = list.begin(); it != list.end();) {
        // Either match is enough. With records A at P1, B at P1 and A at P2, destroying for
        // requester A at P1 removes all three; only another requester's item at another position
        // stays.
        if (it->PositionId == position || it->RequesterId == requesterId) {
            GetWorld().Destroy(*it->Object);
            it = list.erase(it);
        } else {
            ++it;
        }
    }
}

engine::Transform& TutorItemsSpawner::GetSpawnPosition(PositionId position) {
    for (auto& [id, t] : _positions)
        if (id == position) return *t;
    throw std::out_of_range(fmt::format("No tutorial position {}", engine::EnumName(position)));
}

std::size_t TutorItemsSpawner::CountOf(ItemsId id) const {
    // Uses find because indexing the map would insert an empty list, which a const method cannot
    // do.
    auto it = _currentlySpawnedItems.find(id);
    return it == _currentlySpawnedItems.end() ? 0 : it->second.size();
}

}  // namespace game
