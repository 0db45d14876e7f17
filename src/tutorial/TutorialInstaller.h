#pragma once
// TutorialInstaller: the tutorial's injector, bound by the scene's tutorial launcher: hands the
// launcher the services its lessons drive and read, the term tables and the step data's folder.
namespace engine {
class Container;
}

namespace game {

struct TutorialInstaller {
    // The store and the player's truck are required; the rest (HUD, locations, bots, dialogs,
    // tasks, navigation, bonuses, the task board) is optional, as each lesson checks.
    static void BindInjectors(engine::Container& container);
};

}  // namespace game
