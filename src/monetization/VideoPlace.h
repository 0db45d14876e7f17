#pragma once
// VideoPlace: where a rewarded video was asked for (kept for the network's reports).
namespace game {

enum class VideoPlace { NONE = 0 };

}  // namespace game
