#include "uikit/UiKitInstaller.h"

#include "audio/AudioController.h"
#include "economy/IExperienceService.h"
#include "economy/IPlayerResourceService.h"
#include "engine/scene/Container.h"
#include "uikit/AnimationSource.h"
#include "uikit/DialogCaller.h"
#include "uikit/IDialogController.h"

namespace game {

void UiKitInstaller::BindInjectors(engine::Container& container) {
    // The click sound belongs to the scene; a scene without one opens its dialogs silently.
    container.BindInjector<DialogCaller>([](engine::Container& c, DialogCaller& caller) {
        caller.Initialize(c.Resolve<IDialogController>(), c.TryResolve<AudioController>());
    });
    container.BindInjector<AnimationSource>([](engine::Container& c, AnimationSource& flights) {
        flights.Initialize(c.Resolve<IPlayerResourceService>(), c.Resolve<IExperienceService>());
    });
}

}  // namespace game
