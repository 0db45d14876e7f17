#pragma once
// BootComponents: registers the component types that scene and prefab documents of the boot, the
// dialogs and the empty game scene use, with the readers of their authored fields.
namespace engine {
class ComponentRegistry;
}

namespace game {

// Every type below, plus the boot's own (loading curtain, dialogs, UI pieces).
void RegisterBootComponents(engine::ComponentRegistry& registry);
// Mesh renderers, composed models, camera, light.
void RegisterRenderComponents(engine::ComponentRegistry& registry);
// The reusable scene components, switch toggles, scroll views and dialog callers.
void RegisterCommonComponents(engine::ComponentRegistry& registry);
// Sound player, audio sources, their mixer routing and the audio installer.
void RegisterAudioComponents(engine::ComponentRegistry& registry);

}  // namespace game
