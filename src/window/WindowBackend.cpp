// Anchor of the window backend library until the renderer lands.
namespace engine::window {}
