// Anchor of the platform library until its first service lands.
namespace platform {}
