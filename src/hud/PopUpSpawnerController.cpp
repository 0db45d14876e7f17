/*
 * Turns a spawner's show and hide hooks into calls on two pools, one per pop-up kind. A request
 * takes the first free pop-up or makes one from the template, and instances are kept, so a pool
 * grows only when none of its pop-ups is free. Kind values index both the templates and the pools.
 */
#include "hud/PopUpSpawnerController.h"

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "hud/SpawnerCondition.h"
#include "hud/UnitTimerPopUp.h"
#include "trash/CompositeSpawner.h"

namespace game {

void PopUpSpawnerController::Attach(CompositeSpawner& spawner, TrashStorage& storage, IExperienceService& experience,
                                    ITrashPool* pool) {
    // storage and experience are captured by reference and the controller by pointer, so they must
    // outlive the hooks. Only a condition pop-up gets the storage.
    spawner.ShowPopUp = [this, &storage, &experience, pool](CompositeSpawnerUnit& unit, bool isCondition) {
        SpawnerPopUpArgs args;
        args.TrashStorage = isCondition ? &storage : nullptr;
        args.DisplayPosition = unit.ViewItems().PopUpPosition;
        args.SpawnerType = unit.ParentSpawner().GetSpawnerType();
        args.Unit = &unit;
        args.TrashPool = pool;
        args.ExperienceService = &experience;
        Show(isCondition ? Kind::Condition : Kind::Timer, args);
    };
    spawner.HidePopUps = [this](SpawnerType type) { HideAll(type); };
}

SpawnerPopUp* PopUpSpawnerController::TakeFree(Kind kind) {
    auto& list = _instances[static_cast<int>(kind)];
    for (SpawnerPopUp* p : list)
        if (p->IsFree()) return p;
    const ViewFactory& make = _templates[static_cast<int>(kind)];
    engine::GameObject* o = make ? make(&transform()) : nullptr;
    SpawnerPopUp* popUp = nullptr;
    if (o)
        popUp = kind == Kind::Timer ? static_cast<SpawnerPopUp*>(o->GetComponent<UnitTimerPopUp>())
                                    : static_cast<SpawnerPopUp*>(o->GetComponent<SpawnerCondition>());
    if (!popUp) {
        engine::Log::Error("[PopUpSpawnerController] The pop-up template of kind {} makes no pop-up", static_cast<int>(kind));
        return nullptr;
    }
    // Audio is handed over once, at creation, so Initialize has to come before the first pop-up is
    // shown.
    popUp->SetAudioController(_audio);
    list.push_back(popUp);
    return popUp;
}

SpawnerPopUp* PopUpSpawnerController::Show(Kind kind, const SpawnerPopUpArgs& args) {
    SpawnerPopUp* p = TakeFree(kind);
    if (p) p->Show(args);
    return p;
}

bool PopUpSpawnerController::Hide(Kind kind, SpawnerType spawnerType) {
    for (SpawnerPopUp* p : _instances[static_cast<int>(kind)])
        if (!p->IsFree() && !p->IsHiding() && p->GetSpawnerType() == spawnerType) {
            p->Hide();
            return true;
        }
    return false;
}

void PopUpSpawnerController::HideAll(SpawnerType spawnerType) {
    // Each Hide call takes one pop-up, and the loop ends because a pop-up being hidden no longer
    // matches; SpawnerPopUp::Hide must therefore leave it hiding or free at once.
    while (Hide(Kind::Timer, spawnerType)) {
    }
    while (Hide(Kind::Condition, spawnerType)) {
    }
}

int PopUpSpawnerController::InUse(Kind kind, SpawnerType spawnerType) const {
    int n = 0;
    for (SpawnerPopUp* p : _instances[static_cast<int>(kind)])
        if (!p->IsFree() && !p->IsHiding() && p->GetSpawnerType() == spawnerType) ++n;
    return n;
}

}  // namespace game
