// Anchor of the game library until its first subsystem lands.
namespace game {}
