#pragma once
// TutorPortraits: the tutorial's art in the UI atlas, drawn from the shape lists (assets/art/
// portraits.json): a face for every character and the pointing hand.
#include "bonuses/CharacterId.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class ShapeArtLibrary;
class SpriteAtlas;
}  // namespace engine

namespace game {

inline constexpr const char* TutorHandSprite = "tutor_hand";

std::string PortraitSpriteName(CharacterId id);
// Every character with a portrait (all but None).
const std::vector<CharacterId>& PortraitCharacters();
// RGBA8, size x size, top row first; empty when the shape lists lack the picture.
std::vector<std::uint8_t> RenderPortrait(const engine::ShapeArtLibrary& art, CharacterId id, int size);
std::vector<std::uint8_t> RenderHand(const engine::ShapeArtLibrary& art, int size);
// Adds every portrait and "tutor_hand" (idempotent).
void AddTutorSprites(engine::SpriteAtlas& atlas, const engine::ShapeArtLibrary& art);
// A picture for every portrait and the hand.
void CheckTutorArt(const engine::ShapeArtLibrary& art, std::vector<std::string>& problems);

}  // namespace game
