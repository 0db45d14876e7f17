/*
 * Puts a real home area and a bare canvas into one world, so a test can hang widgets on the canvas
 * and drive them with the player's own services. The constructor builds the area first, from the
 * world and catalog of the base, and the storage and money helpers then read what it set up. Time
 * moves in whole frames through Seconds, so effects that need frames show after a test calls it.
 */
#pragma once
// HudScene: a headless player (home area, real economy) with helpers that build HUD widgets in
// code, for the HUD and world-view tests.
#include "support/FakeDialogs.h"
#include "support/PlayerGame.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "trash/TrashCatalog.h"
#include "truck/PlayerInstanceController.h"
#include "uikit/IDialogController.h"
#include "world/HomeArea.h"

#include <vector>

namespace hud_test {

// The HUD tests decide themselves which dialogs are open.
struct FakeDialogs : test_support::FakeDialogs {
    // The flag belongs to the base struct, so it is set in the body; a member initializer could
    // not reach it.
    FakeDialogs() { opensDialogs = false; }
};

struct HudScene : test_support::PlayerGame {
    game::HomeArea area;
    engine::GameObject* canvas = nullptr;

    HudScene() {
        game::HomeAreaLayout layout;
        layout.GroundSize = {80, 1, 80};
        layout.Exchanger = {{0, 0, -30}, {8, 4, 8}};
        layout.RepairZone = {{30, 0, 30}, {4, 3, 4}};
        area = game::HomeArea::Build(world, layout, catalog, Services());
        canvas = &world.CreateObject("HudCanvas");
        canvas->AddComponent<engine::RectTransform>().SetAnchors({0, 0}, {1, 1});
        canvas->GetComponent<engine::RectTransform>()->SetSizeDelta({0, 0});
        canvas->AddComponent<engine::Canvas>();
    }
    game::PlayerInstanceController& Player() { return *area.Player; }
    double Money() { return resources.GetResourceAmount(game::GameResourcesType::MONEY); }
    void Seconds(float s) {
        // Adding 0.5 rounds to the nearest frame, since a float product just under a whole number
        // would otherwise lose one: 0.05 s gives 3 frames, 0.5 s gives 30. Zero or negative time
        // runs none.
        for (int i = 0, n = static_cast<int>(s * 60 + 0.5f); i < n; ++i) {
            // The clock moves before the frame, so code that reads it during the frame sees the
            // new time.
            clock.AdvanceSeconds(1.0 / 60);
            world.Frame(1.0 / 60.0);
        }
    }
    // A UI object under `parent` (the canvas when null).
    engine::GameObject& Ui(const char* name, engine::GameObject* parent = nullptr, engine::Vec2 size = {100, 40}) {
        engine::GameObject& o = world.CreateObject(name, &(parent ? parent : canvas)->transform());
        auto& rt = o.AddComponent<engine::RectTransform>();
        rt.SetSizeDelta(size);
        return o;
    }
    engine::Text& Label(engine::GameObject* parent = nullptr) { return Ui("Label", parent).AddComponent<engine::Text>(); }
    engine::Image& Fill(engine::GameObject* parent = nullptr) {
        auto& i = Ui("Fill", parent).AddComponent<engine::Image>();
        i.SetType(engine::ImageType::Filled);
        return i;
    }
    // Pieces straight into the storage, as the collector would put them.
    void Load(int pieces, const char* pair = "pair_polygon_s1_1") {
        const game::TrashConfig& config = *catalog.FindPair(pair)->Config;
        for (int i = 0; i < pieces; ++i) {
            game::TrashCollectingStoppedEventArgs e;
            e.Reason = game::ReasonStoppingCollecting::COLLECTING_COMPLETED;
            e.TrashConfig = &config;
            // The result is dropped, so a test that depends on how many pieces fitted has to ask
            // the storage.
            Player().GetTrashStorage().TryAddTrash(e);
        }
    }
    const game::TrashConfig& Config(const char* pair = "pair_polygon_s1_1") { return *catalog.FindPair(pair)->Config; }
};

}  // namespace hud_test
