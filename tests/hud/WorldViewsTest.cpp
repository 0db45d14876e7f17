// The world-space views: spawner pop-ups (pooled, shown and hidden per spawner), the trash bar,
// the "+N exp" pop-up, the screen-edge pointers and the minimap's markers.
#include "HudTestSupport.h"

#include "core/save/ValueText.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "hud/Map.h"
#include "hud/ObservableMapObject.h"
#include "hud/PopUpSpawnerController.h"
#include "hud/SpawnerCondition.h"
#include "hud/TrashBar.h"
#include "hud/TrashBarView.h"
#include "hud/TrashBarViewPool.h"
#include "hud/TrashExpView.h"
#include "hud/TrashExpViewController.h"
#include "hud/UIPointer.h"
#include "hud/UiPointerController.h"
#include "hud/UnitTimerPopUp.h"
#include "trash/CompositeSpawner.h"
#include "trash/GarbageParent.h"
#include "trash/Trash.h"
#include "trash/TrashObjectPool.h"
#include "truck/TrashCollector.h"
#include "world/GameLocation.h"
#include "world/LocationController.h"
#include "world/LocationType.h"

#include <gtest/gtest.h>

using namespace game;
using hud_test::HudScene;

namespace {

// Builds the smallest timer pop-up the tests can read: a filled circle for CircleFill and a text
// for TimerShown. The second part stays null.
engine::GameObject* TimerTemplate(engine::World& w, engine::Transform* parent) {
    auto& o = w.CreateObject("Timer", parent);
    auto& circle = w.CreateObject("Circle", &o.transform()).AddComponent<engine::Image>();
    circle.SetType(engine::ImageType::Filled);
    auto& text = w.CreateObject("Text", &o.transform()).AddComponent<engine::Text>();
    o.AddComponent<UnitTimerPopUp>().SetParts(&circle, nullptr, &text);
    return &o;
}

// Fills in just the slider's image and text, the two parts behind SliderValue and SliderText. The
// image is of the Filled type, as in the timer.
engine::GameObject* ConditionTemplate(engine::World& w, engine::Transform* parent) {
    auto& o = w.CreateObject("Condition", parent);
    SpawnerCondition::Parts p;
    p.SliderFill = &w.CreateObject("Fill", &o.transform()).AddComponent<engine::Image>();
    p.SliderFill->SetType(engine::ImageType::Filled);
    p.SliderText = &w.CreateObject("SliderText", &o.transform()).AddComponent<engine::Text>();
    o.AddComponent<SpawnerCondition>().SetParts(p);
    return &o;
}

// A spawner with three units and its pop-up controller, ready for OnTruckEnter. Member order
// matters: the pool, the spawner and the controller are all initialized from g.world, so g has to
// stay first. The data is a member because SetData takes its address, which must stay valid after
// the constructor returns.
struct SpawnerRig {
    HudScene g;
    TrashObjectPool pool{g.world};
    CompositeSpawnerData data;
    engine::GameObject& so = g.world.CreateObject("Spawner");
    CompositeSpawner& spawner = so.AddComponent<CompositeSpawner>();
    PopUpSpawnerController& popUps = g.world.CreateObject("WorldViews").AddComponent<PopUpSpawnerController>();

    // Units: two open ones with timers, then one behind a level.
    explicit SpawnerRig(int lockLevel = 5) {
        data.Type = SpawnerType::POLYGON_1;
        const TrashModelPair* pair = g.catalog.FindPair("pair_polygon_s1_1");
        for (int i = 0; i < 3; ++i) {
            SpawnerUnitData u;
            u.TrashModelPair = pair;
            u.MaxObjectsAmount = 2;
            u.SpawnDelay = 10;
            u.HasTimer = true;
            // The third unit starts empty and asks for lockLevel. With the default 5 and a new
            // player at level 1, its condition pop-up reads "1 / 5".
            if (i == 2) {
                u.EmptyByDefault = true;
                u.Conditions.push_back({AccessCondition::Type::GetLevel, nullptr, lockLevel});
            }
            data.Units.push_back(u);
            auto& area = g.world.CreateObject("area", &so.transform())
                             .AddComponent<GarbageParentShape>(GarbageParentShape::Shape::Circle, 3.0f, engine::Vec2(1, 1));
            auto& popUpPoint = g.world.CreateObject("PopUp", &so.transform());
            // Spreads the pop-up points along x at 0, 7 and 14, so no two units share a place.
            popUpPoint.transform().SetLocalPosition({i * 7.0f, 4, 0});
            CompositeSpawnerUnit::UnitViewItems v;
            v.GarbageParent = &area;
            v.PopUpPosition = &popUpPoint.transform();
            // View items are added in the same loop as the unit data, so the two lists keep the
            // same length and order.
            spawner.AddUnitViewItems(v);
        }
        // All units and view items are in place before the data is handed over and the spawner
        // initialized. The controller is attached last, to a spawner that is already set up.
        spawner.SetData(&data);
        spawner.Initialize(g.save, g.Player().GetTrashStorage(), g.experience, pool);
        // The lambdas copy this pointer. Capturing the local by reference would leave them with a
        // dead variable once the constructor ends, while the controller still calls them later.
        engine::World* w = &g.world;
        popUps.SetTemplates([w](engine::Transform* p) { return TimerTemplate(*w, p); },
                            [w](engine::Transform* p) { return ConditionTemplate(*w, p); });
        popUps.Attach(spawner, g.Player().GetTrashStorage(), g.experience, &pool);
        g.Seconds(0.5f);
    }
};

// Walks one visit from entering to leaving and back. The counts are checked straight after each
// call, without a frame between, so showing and releasing must register at once; just the end of
// the hiding is given time.
TEST(SpawnerPopUps, EnteringShowsATimerPerOpenUnitAndTheConditionOfTheFirstLockedOne) {
    SpawnerRig r;
    r.spawner.OnTruckEnter();
    EXPECT_EQ(r.popUps.InUse(PopUpSpawnerController::Kind::Timer, SpawnerType::POLYGON_1), 2);
    EXPECT_EQ(r.popUps.InUse(PopUpSpawnerController::Kind::Condition, SpawnerType::POLYGON_1), 1);
    // Instances returns the common pop-up type. The cast holds because instances of this kind come
    // from ConditionTemplate, which adds a SpawnerCondition.
    auto* condition = static_cast<SpawnerCondition*>(r.popUps.Instances(PopUpSpawnerController::Kind::Condition).front());
    EXPECT_EQ(condition->SliderText(), "1 / 5");
    // The slider is the current level over the needed one: 1 / 5 = 0.2.
    EXPECT_FLOAT_EQ(condition->SliderValue(), 0.2f);
    // The level rises while the pop-up is open: its slider follows.
    r.g.experience.AppendExperience(ExperienceAppendedData(r.g.experience.GetTotalExperienceForLevel(3), ExpSupplierType::Debug),
                                    true);
    // The expected text is built from CurrentLevel, so the check is that the open pop-up follows
    // the service, whatever level the experience led to.
    EXPECT_EQ(condition->SliderText(), std::to_string(r.g.experience.CurrentLevel()) + " / 5");

    // Leaving hides every pop-up of the spawner, even the ones hidden in the same frame.
    r.spawner.OnTruckExit();
    // A pop-up stops counting as in use when its hiding begins. Being free and inactive comes
    // later, which is why those checks wait half a second.
    EXPECT_EQ(r.popUps.InUse(PopUpSpawnerController::Kind::Timer, SpawnerType::POLYGON_1), 0);
    r.g.Seconds(0.5f);
    for (auto* p : r.popUps.Instances(PopUpSpawnerController::Kind::Timer)) {
        EXPECT_TRUE(p->IsFree());
        EXPECT_FALSE(p->gameObject().ActiveSelf());
    }
    // Coming back reuses the same instances.
    r.spawner.OnTruckEnter();
    // Still two timers and one condition after the second visit: the freed instances were taken
    // again and the template was not called for more.
    EXPECT_EQ(r.popUps.Instances(PopUpSpawnerController::Kind::Timer).size(), 2u);
    EXPECT_EQ(r.popUps.Instances(PopUpSpawnerController::Kind::Condition).size(), 1u);
}

// Hide answers whether it found a shown pop-up of that kind and spawner type. With two timers
// open, the calls must give true, true, then false.
TEST(SpawnerPopUps, AHideRequestHidesOnePopUpAndSkipsOnesAlreadyFading) {
    SpawnerRig r;
    r.spawner.OnTruckEnter();
    using K = PopUpSpawnerController::Kind;
    EXPECT_TRUE(r.popUps.Hide(K::Timer, SpawnerType::POLYGON_1));
    EXPECT_EQ(r.popUps.InUse(K::Timer, SpawnerType::POLYGON_1), 1);
    EXPECT_TRUE(r.popUps.Hide(K::Timer, SpawnerType::POLYGON_1));  // the other one, not the fading one again
    EXPECT_FALSE(r.popUps.Hide(K::Timer, SpawnerType::POLYGON_1));
    // No spawner of this type is attached in the rig, so there is nothing to hide and the call
    // reports false without disturbing the others.
    EXPECT_FALSE(r.popUps.Hide(K::Timer, SpawnerType::BEACH_1));
    r.g.Seconds(0.3f);
    for (auto* p : r.popUps.Instances(K::Timer)) EXPECT_TRUE(p->IsFree());
}

TEST(SpawnerPopUps, AFullUnitsTimerIsInvisibleUntilAPieceIsCollectedThenCountsTheDelay) {
    SpawnerRig r;
    // Each open unit holds 2 pieces with a delay of 10 s, so even two full delays, 20 s, end
    // within this run.
    r.g.Seconds(25.0f);  // both open units fill up
    CompositeSpawnerUnit& unit = *r.spawner.Units().front();
    // A full unit has no spawn to wait for. The test stops here if that is not so, as the scale
    // checks below would then mean nothing.
    ASSERT_LE(unit.GetSecondsBeforeSpawn(), 0);
    r.spawner.OnTruckEnter();
    // Pairs the first timer with the first unit, so the fill check below relies on pop-ups being
    // created in unit order.
    auto* timer = static_cast<UnitTimerPopUp*>(r.popUps.Instances(PopUpSpawnerController::Kind::Timer).front());
    r.g.Seconds(0.3f);
    // The timer is hidden by a zero scale while its pop-up stays taken, so it can come back
    // without another OnTruckEnter.
    EXPECT_FLOAT_EQ(timer->transform().LocalScale().x, 0.0f);
    EXPECT_TRUE(timer->IsWaitingForCollect());

    // Plays a finished collection by hand, without a collector: the piece first enters the
    // awaiting state, then its own event reports completion. That frees a place in the unit and
    // starts its delay.
    Trash* piece = unit.InternalTrash().front();
    piece->SwitchState(TrashStateKind::AwaitingSetupTrashState);
    piece->CollectingStopped.Invoke({ReasonStoppingCollecting::COLLECTING_COMPLETED, piece, piece->TrashConfig(), nullptr});
    r.g.Seconds(0.3f);
    EXPECT_FLOAT_EQ(timer->transform().LocalScale().x, 1.0f);
    // The delay is 10 s, under a minute, so the minutes part must read 00 whatever the exact
    // second.
    EXPECT_EQ(timer->TimerShown().substr(0, 3), "00:");
    const float early = timer->CircleFill();
    r.g.Seconds(3.0f);
    EXPECT_GT(timer->CircleFill(), early);
    // The circle fills as the delay runs out: with 6 of 10 s left it is 1 - 6/10 = 0.4. The
    // tolerance of 0.02 stands for 0.2 s of this delay.
    EXPECT_NEAR(timer->CircleFill(), 1.0f - static_cast<float>(unit.GetSecondsBeforeSpawn()) / unit.UnitData().SpawnDelay, 0.02f);
}

// One piece of trash with its bar and a pool of views, where Start and Stop raise the piece's
// events directly. The pool's lambda and the bar refer to other members, so the order of
// declaration must stay: scene, holder, pool, trash, bar. The lambda also captures this, so the
// rig has to stay where it was built.
struct BarRig {
    HudScene g;
    engine::GameObject& holder = g.world.CreateObject("Bars");
    TrashBarViewPool pool{[this](engine::Transform* p) {
                              auto& o = g.world.CreateObject("Bar", p);
                              auto& fill = g.world.CreateObject("Fill", &o.transform()).AddComponent<engine::Image>();
                              fill.SetType(engine::ImageType::Filled);
                              auto& view = o.AddComponent<TrashBarView>();
                              view.SetParts(&fill, nullptr, nullptr);
                              view.SetMarkers(&g.world.CreateObject("PlayerMarker", &o.transform()),
                                              &g.world.CreateObject("RivalMarker", &o.transform()));
                              return &o;
                          },
                          &holder.transform()};
    Trash& trash = TrashObjectPool::Build(g.world, g.catalog.FindPair("pair_polygon_s1_1")->ModelRef, nullptr);
    TrashBar bar{trash, pool, holder};
    BarRig() {
        trash.Initialize(nullptr);
        // Setup gives the piece its pair before any event is raised, since Start and Stop pass on
        // the config the piece reports.
        trash.Setup(*g.catalog.FindPair("pair_polygon_s1_1"));
        // Tells the pool which collector is the player's; a different collector in
        // CollectingStarted gets the rival look.
        pool.SetPlayerCollector(&g.Player().GetTrashCollector());
        g.Seconds(0.05f);
    }
    void Start(ITrashCollector* collector) { trash.CollectingStarted.Invoke({trash.TrashConfig(), collector}); }
    void Stop(ReasonStoppingCollecting reason) { trash.CollectingStopped.Invoke({reason, &trash, trash.TrashConfig(), nullptr}); }
};

TEST(TrashBarView, ShowsResistanceLeftAndWorthInThePlayersOrTheRivalsColour) {
    BarRig r;
    r.Start(&r.g.Player().GetTrashCollector());
    TrashBarView* view = r.bar.CurrentView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->FillingColor(), (engine::Color{0.36f, 0.8f, 0.35f, 1}));
    // Looks through the view's direct children and reports whether the named one is active. A name
    // that isn't there also gives false.
    auto marker = [view](const char* name) {
        for (engine::Transform* t : view->transform().Children())
            if (t->gameObject().Name() == name) return t->gameObject().ActiveSelf();
        return false;
    };
    // Told apart by shape too, not by colour alone.
    EXPECT_TRUE(marker("PlayerMarker"));
    EXPECT_FALSE(marker("RivalMarker"));
    EXPECT_EQ(view->ProgressShown(), "100%");
    EXPECT_EQ(view->CostShown(), ValueText::Of(r.trash.TrashConfig()->BaseCost));
    struct Case {
        float remaining, max;
        const char* text;
        float value;
    };
    // The cases cover a plain share, 12.5 / 50 = 25%; rounding, where 0.125 shows as "12%" though
    // the value keeps 0.125; an overshoot below zero, held at 0; and the full bar.
    for (const Case& c :
         {Case{12.5f, 50, "25%", 0.25f}, Case{0.125f, 1, "12%", 0.125f}, Case{-3, 50, "0%", 0.0f}, Case{50, 50, "100%", 1.0f}}) {
        // The event takes the maximum first and then what remains, the reverse of the order in
        // Case.
        r.trash.CollectingInProcess.Invoke({c.max, c.remaining, nullptr});
        EXPECT_EQ(view->ProgressShown(), c.text) << c.remaining << " of " << c.max;
        EXPECT_FLOAT_EQ(view->Value(), c.value);
    }
    // An interrupted collection hides the bar like a finished one; the view goes back to the pool.
    r.Stop(ReasonStoppingCollecting::COLLECTING_INTERRUPTED);
    // The bar lets go of its view, but the pool keeps the object alive, so the local pointer can
    // still be used below.
    EXPECT_EQ(r.bar.CurrentView(), nullptr);
    EXPECT_FALSE(view->gameObject().ActiveSelf());

    // Any other collector (a rival's) gets the alternative colour, on the same pooled view.
    ITrashCollector& rival = *new TrashCollector(r.g.Player().GetTrashStorage());
    // This collector shares the player's storage and differs just in identity, so the colour must
    // depend on which collector it is, not on where the trash goes.
    r.Start(&rival);
    EXPECT_EQ(r.bar.CurrentView(), view);
    EXPECT_EQ(view->FillingColor(), (engine::Color{0.9f, 0.3f, 0.25f, 1}));
    EXPECT_FALSE(marker("PlayerMarker"));
    EXPECT_TRUE(marker("RivalMarker"));
    // The collection ends before the collector is deleted, so the bar is no longer showing it by
    // then.
    r.Stop(ReasonStoppingCollecting::COLLECTING_COMPLETED);
    EXPECT_EQ(r.pool.Created(), 1u);
    delete &rival;
}

// Feeds the experience service from three kinds of supplier and counts the views. A view must
// appear for collected trash alone, and a finished one must serve the next gain.
TEST(TrashExpView, OnlyExperienceFromCollectedTrashPopsUpWhereThePieceStood) {
    HudScene g;
    auto& controller = g.world.CreateObject("Exp").AddComponent<TrashExpViewController>();
    engine::World* w = &g.world;
    controller.SetTemplate([w](engine::Transform* p) {
        auto& o = w->CreateObject("View", p);
        o.AddComponent<TrashExpView>();
        return &o;
    });
    // A duration of 1 s lets the 1.2 s run further down outlast the animation, after which the
    // view has to be free.
    controller.SetAnimDuration(1.0f);
    controller.Initialize(g.experience);
    Trash& trash = TrashObjectPool::Build(g.world, g.catalog.FindPair("pair_polygon_s1_1")->ModelRef, nullptr);
    g.experience.AppendExperience(ExperienceAppendedData(15, ExpSupplierType::TrashCollecting, &trash), false);
    ASSERT_EQ(controller.Views().size(), 1u);
    EXPECT_EQ(controller.Views().front()->Shown(), "+15 exp");
    EXPECT_FALSE(controller.Views().front()->IsFree());
    g.experience.AppendExperience(ExperienceAppendedData(40, ExpSupplierType::TaskReward), false);
    g.experience.AppendExperience(ExperienceAppendedData(40, ExpSupplierType::Debug), false);
    // The task reward and the debug gain added no view; the count is still the one from the trash.
    EXPECT_EQ(controller.Views().size(), 1u);
    g.Seconds(1.2f);
    EXPECT_TRUE(controller.Views().front()->IsFree());
    g.experience.AppendExperience(ExperienceAppendedData(15, ExpSupplierType::TrashCollecting, &trash), false);
    EXPECT_EQ(controller.Views().size(), 1u);  // reused
}

// A camera, one location with a movable target and the pointer controller. The members are built
// in order, so the tagged camera exists before the controller is added.
struct PointerRig {
    HudScene g;
    // Standing 30 up and 30 back and tilted down by 45 degrees, the camera looks straight at the
    // origin. A target there is in the middle of the screen.
    engine::Camera& camera = [this]() -> engine::Camera& {
        auto& c = g.world.CreateObject("Main Camera");
        c.SetTag("MainCamera");
        c.transform().SetPosition({0, 30, -30});
        c.transform().SetEulerAngles({45, 0, 0});
        return c.AddComponent<engine::Camera>();
    }();
    engine::GameObject& pointers = g.Ui("Pointers", nullptr, {720, 1280});
    UiPointerController& controller = pointers.AddComponent<UiPointerController>();
    LocationController& locations = g.world.CreateObject("Locations").AddComponent<LocationController>();
    GameLocation& location = g.world.CreateObject("Canyon").AddComponent<GameLocation>();
    engine::GameObject& target = g.world.CreateObject("Target");
    PointerRig() {
        location.SetType(LocationType::CANYON);
        location.Initialize(g.experience, g.save);
        // The target is set before the controller is initialized, and tests move that same object
        // to steer the pointer.
        location.SetPointerTarget(&target.transform());
        engine::World* w = &g.world;
        controller.SetTemplate([w](engine::Transform* p) {
            auto& o = w->CreateObject("Pointer", p);
            o.AddComponent<engine::RectTransform>().SetSizeDelta({60, 60});
            auto& group = o.AddComponent<engine::CanvasGroup>();
            o.AddComponent<UIPointer>().SetParts(nullptr, &group);
            return &o;
        });
        controller.Initialize(locations, &g.Player());
        g.Seconds(0.05f);
    }
};

// Takes one pointer through its life: off screen, on screen, behind the camera, visited. Each move
// is followed by 0.4 s of frames, so the fade has ended when alpha is compared with exactly 0 or
// 1.
TEST(ScreenPointers, OnePointerPerLocationUntilItsFirstVisitFadingWhileTheTargetIsOnScreen) {
    PointerRig r;
    r.target.transform().SetPosition({300, 0, 300});                                     // far off screen
    for (int i = 0; i < 3; ++i) r.locations.LocationBecameAvailable.Invoke(r.location);  // announced at each level
    // The three announcements of the same location must share one pointer.
    EXPECT_EQ(r.controller.PointerCount(), 1u);
    UIPointer* pointer = r.controller.PointerOf(r.location);
    ASSERT_NE(pointer, nullptr);
    r.g.Seconds(0.4f);
    EXPECT_TRUE(pointer->IsVisible());
    auto* group = pointer->gameObject().GetComponent<engine::CanvasGroup>();
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
    const engine::Vec2 atBorder = pointer->gameObject().GetComponent<engine::RectTransform>()->CanvasPosition();
    const engine::UiRect space = r.controller.AvailableSpaceRect();
    EXPECT_NEAR(atBorder.x, space.x + space.width, 1.0f);  // right edge, towards the target

    // On screen: it fades out but stays for the location.
    r.target.transform().SetPosition({0, 0, 0});
    r.g.Seconds(0.4f);
    EXPECT_FALSE(pointer->IsVisible());
    EXPECT_FLOAT_EQ(group->Alpha(), 0.0f);

    // Behind the camera and to the left: still a border pointer on the left.
    r.target.transform().SetPosition({-40, 0, -80});
    r.g.Seconds(0.4f);
    EXPECT_TRUE(pointer->IsVisible());
    // The target is behind the view: from the camera it lies at (-40, -30, -50), and along the
    // view direction that is about -14. A plain perspective divide by a negative depth would
    // mirror it to the right, so the left edge proves the side is kept.
    EXPECT_NEAR(pointer->gameObject().GetComponent<engine::RectTransform>()->CanvasPosition().x, space.x, 1.0f);

    // The first visit ends it.
    r.location.SetVisitsAmount(1);
    r.g.Seconds(0.5f);
    EXPECT_EQ(r.controller.PointerCount(), 0u);
    // Announcing a visited location again must not bring its pointer back.
    r.locations.LocationBecameAvailable.Invoke(r.location);
    EXPECT_EQ(r.controller.PointerCount(), 0u);
}

// Follows one spawner's marker through enabling, disabling, manual removal and tracking. Marker
// counts are read with no frame run after SetActive, so registering and removing must happen
// inside that call.
TEST(Minimap, SpawnerMarkersFollowEnablingWithoutDuplicatesAndTheMapRefusesBadInput) {
    HudScene g;
    auto& mapObject = g.Ui("Map", nullptr, {200, 200});
    auto& wrapper = g.Ui("Wrapper", &mapObject, {200, 200});
    auto& map = mapObject.AddComponent<Map>();
    // The wrapper serves as both of the first two parts here, so markers sit directly in the
    // object that tracking moves and scales.
    map.SetParts(wrapper.GetComponent<engine::RectTransform>(), wrapper.GetComponent<engine::RectTransform>(), nullptr);
    // The anchors span 200 world units around the origin on a 200 wide map, so one unit maps to
    // one. World x and z become map x and y: (30, 0, -20) lands at (30, -20).
    map.Params().BottomLeftWorldAnchor = {-100, 0, -100};
    map.Params().TopRightWorldAnchor = {100, 0, 100};
    engine::World* w = &g.world;
    map.SetMarkerTemplate([w](engine::Transform* p) {
        auto& o = w->CreateObject("Marker", p);
        o.AddComponent<engine::RectTransform>();
        o.AddComponent<engine::Image>();
        return &o;
    });
    auto& spawnerObject = g.world.CreateObject("Spawner");
    spawnerObject.transform().SetPosition({30, 0, -20});
    auto& spawner = spawnerObject.AddComponent<ObservableMapSpawner>();
    spawner.Initialize(map);
    g.Seconds(0.05f);
    ASSERT_NE(map.MarkerOf(spawner), nullptr);
    EXPECT_EQ(map.MarkerOf(spawner)->gameObject().GetComponent<engine::RectTransform>()->AnchoredPosition(),
              engine::Vec2(30, -20));

    spawnerObject.SetActive(false);
    EXPECT_EQ(map.MarkerCount(), 0u);
    spawnerObject.SetActive(true);
    EXPECT_EQ(map.MarkerCount(), 1u);
    // The spawner is already registered from being enabled, so adding it by hand is a duplicate
    // and throws.
    EXPECT_THROW(map.AddObservableObject(spawner), std::invalid_argument);
    EXPECT_THROW(map.SetZoom(0), std::out_of_range);
    EXPECT_TRUE(map.RemoveObservableObject(spawner));
    EXPECT_FALSE(map.RemoveObservableObject(spawner));

    // A tracked object stays at the centre: the wrapper moves against it, scaled by the zoom.
    spawnerObject.SetActive(false);
    // The spawner was just removed by hand. Enabling it afresh registers it again before it is
    // tracked.
    spawnerObject.SetActive(true);
    map.SetTrackingObject(spawner);
    map.SetZoom(2);
    g.Seconds(0.05f);
    // The offset is the marker's position negated and multiplied by the zoom: -(30, -20) * 2 =
    // (-60, 40).
    EXPECT_EQ(wrapper.GetComponent<engine::RectTransform>()->AnchoredPosition(), engine::Vec2(-60, 40));
    EXPECT_FLOAT_EQ(wrapper.transform().LocalScale().x, 2.0f);
}

}  // namespace

// The minimap draws the place from the world: each location's ground and roads where they lie,
// in their colours (the ground darkened), under the markers; nothing else of the scene.
TEST(Minimap, DrawsTheGroundAndRoadsOfTheLocationsUnderTheMarkers) {
    // Uses separate wrapper and marker objects, unlike the test above, so the terrain's place
    // among the wrapper's children can be compared with the markers'.
    HudScene g;
    auto& mapObject = g.Ui("Map", nullptr, {200, 200});
    auto& wrapper = g.Ui("Wrapper", &mapObject, {200, 200});
    auto& markers = g.Ui("Markers", &wrapper, {200, 200});
    auto& map = mapObject.AddComponent<Map>();
    map.SetParts(wrapper.GetComponent<engine::RectTransform>(), markers.GetComponent<engine::RectTransform>(), nullptr);
    map.Params().Type = MapType::Map3D;
    map.Params().BottomLeftWorldAnchor = {-100, 0, -100};
    map.Params().TopRightWorldAnchor = {100, 0, 100};
    // Two world units per map unit halve both positions and sizes, which the expected numbers
    // below rely on.
    map.Params().WorldUnitsPerMapUnit = 2;
    g.Seconds(0.05f);
    EXPECT_EQ(map.TerrainPieces(), 0u);  // no world yet: it looks again later

    auto& locations = g.world.CreateObject("Locations");
    auto& yard = g.world.CreateObject("POLYGON", &locations.transform());
    // Makes a coloured box under the given parent. The name matters, as it decides whether the map
    // draws the piece.
    auto box = [&](const char* name, engine::GameObject& parent, engine::Vec3 at, engine::Vec3 scale, engine::Color color) {
        auto& o = g.world.CreateObject(name, &parent.transform());
        o.transform().SetPosition(at);
        o.transform().SetLocalScale(scale);
        o.AddComponent<engine::MeshRenderer>(engine::PrimitiveType::Box).GetMaterial().SetColor(color);
        return &o;
    };
    box("Ground", yard, {10, 0, 20}, {60, 0.1f, 40}, engine::Color(0.5f, 0.5f, 0.5f, 1));
    box("Road1", yard, {10, 0, 20}, {8, 0.1f, 40}, engine::Color(0.4f, 0.4f, 0.4f, 1));
    box("Rock", yard, {0, 0, 0}, {3, 3, 3}, engine::Color::White());  // decor: not drawn
    // The locations appeared after the map's first look, so this run has to be long enough for it
    // to look again.
    g.Seconds(1.2f);
    engine::Transform* terrain = wrapper.transform().FindDeep("Terrain");
    ASSERT_NE(terrain, nullptr);
    std::vector<std::string> drawn;
    for (engine::Transform* piece : terrain->Children()) drawn.push_back(piece->gameObject().Name());
    // "Road1" is drawn under the plain name "Road" and "Rock" is left out. The list also fixes the
    // order, with the ground ahead of the road that lies on it.
    EXPECT_EQ(drawn, (std::vector<std::string>{"Ground", "Road", "Exchanger"}));  // the scene's home area has one
    EXPECT_LT(terrain->SiblingIndex(), markers.transform().SiblingIndex());
    auto* ground = terrain->Find("Ground")->gameObject().GetComponent<engine::RectTransform>();
    // The ground at (10, 20) with a size of 60 by 40 becomes (5, 10) and 30 by 20.
    EXPECT_EQ(ground->AnchoredPosition(), engine::Vec2(5, 10));
    EXPECT_EQ(ground->SizeDelta(), engine::Vec2(30, 20));
    // Darkening takes the red channel from 0.5 to 0.3, three fifths of the material's colour.
    EXPECT_FLOAT_EQ(ground->gameObject().GetComponent<engine::Image>()->GetColor().r, 0.3f);
}
