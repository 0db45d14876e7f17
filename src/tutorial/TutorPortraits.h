#pragma once
// TutorPortraits: the tutorial's procedural art in the UI atlas: a face for every character
// (skin, hair or hat, beard, eyes and a smile in its own colours) and the pointing hand.
#include "bonuses/CharacterId.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class SpriteAtlas;
}

namespace game {

std::string PortraitSpriteName(CharacterId id);
// RGBA8, size x size, top row first.
std::vector<std::uint8_t> RenderPortrait(CharacterId id, int size);
std::vector<std::uint8_t> RenderHand(int size);
// Adds every portrait and "tutor_hand" (idempotent).
void AddTutorSprites(engine::SpriteAtlas& atlas);

}  // namespace game
