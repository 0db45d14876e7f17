/*
 * Teaches the component registry to build the task components from authored documents. Each
 * registration pairs a type name with an optional callback that copies fields into the new
 * component through its setters; the real start-up happens later, through the injectors
 * TasksInstaller binds.
 */
#include "tasks/TasksComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "tasks/TaskBoardController.h"
#include "tasks/TasksDialog.h"
#include "tasks/TasksInstaller.h"
#include "uikit/AnimationSource.h"

namespace game {

void RegisterTasksComponents(engine::ComponentRegistry& r) {
    using engine::FieldReader;
    r.Register<TasksInstaller>("TasksInstaller", [](TasksInstaller& i, FieldReader& f) {
        // Without this field the name stays empty, and InstallBindings falls back to
        // GameTasksContainer::FileName.
        if (f.Has("tasksFile")) i.SetTasksFile(f.String("tasksFile"));
    });
    r.Register<TaskBoardController>("TaskBoardController");
    r.Register<AnimationSource>("AnimationSource", [](AnimationSource& a, FieldReader& f) {
        a.SetTargets(f.ComponentRef<engine::RectTransform>("moneyTarget"), f.ComponentRef<engine::RectTransform>("goldTarget"),
                     f.ComponentRef<engine::RectTransform>("expTarget"));
        // Each sprite is optional by itself: a document with only goldSprite sets GOLD and leaves
        // the other two untouched.
        for (auto [name, type] : {std::pair{"moneySprite", RewardType::MONEY}, std::pair{"goldSprite", RewardType::GOLD},
                                  std::pair{"expSprite", RewardType::EXPERIENCE}})
            if (f.Has(name)) a.SetSprite(type, f.String(name));
    });
    r.Register<TasksDialog>("TasksDialog", [](TasksDialog& d, FieldReader& f) {
        d.SetCloseArea(f.ComponentRef<engine::Button>("closeArea"));
        // The setter takes a transform, not an object, so a missing body has to be caught before
        // it is dereferenced.
        if (engine::GameObject* body = f.Object("body")) d.SetBodyTransform(&body->transform());
        d.SetItemsParent(f.ComponentRef<engine::RectTransform>("itemsParent"));
        d.SetCloseButton(f.ComponentRef<engine::Button>("closeButton"));
    });
}

}  // namespace game
