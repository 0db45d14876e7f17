/*
 * Binds one injector per component type, each passing a service from the container to that
 * component's Initialize.
 */
#include "core/components/ComponentsInstaller.h"

#include "core/components/AtlasImageSetter.h"
#include "core/components/LocalizedText.h"
#include "core/utils/Localization.h"
#include "engine/assets/AssetStore.h"
#include "engine/scene/Container.h"

namespace game {

void ComponentsInstaller::BindInjectors(engine::Container& container) {
    // TryResolve's result goes on as a pointer, and LocalizedText falls back to FormatPositional
    // when it is null.
    container.BindInjector<LocalizedText>(
        [](engine::Container& c, LocalizedText& label) { label.Initialize(c.TryResolve<Localization>()); });
    container.BindInjector<AtlasImageSetter>(
        [](engine::Container& c, AtlasImageSetter& image) { image.Initialize(c.Resolve<engine::AssetStore>()); });
}

}  // namespace game
