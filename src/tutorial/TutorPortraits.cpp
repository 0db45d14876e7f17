/*
 * Turns character ids and the hand's name into pictures from the shape library, either rasterised
 * at once into raw pixels or registered with an atlas to be drawn later. The name built by
 * PortraitSpriteName is the shared key for rendering, registration and the art check, so a picture
 * must carry exactly that name. An absent picture gives an empty buffer or is skipped without a
 * message; CheckTutorArt is where it gets reported.
 */
#include "tutorial/TutorPortraits.h"

#include "engine/ui/ShapeArt.h"
#include "engine/ui/SpriteAtlas.h"

namespace game {

std::string PortraitSpriteName(CharacterId id) { return "portrait_" + std::string(ToString(id)); }

std::vector<std::uint8_t> RenderPortrait(const engine::ShapeArtLibrary& art, CharacterId id, int size) {
    const engine::ShapePicture* picture = art.Find(PortraitSpriteName(id));
    return picture ? engine::Rasterise(*picture, size) : std::vector<std::uint8_t>{};
}

std::vector<std::uint8_t> RenderHand(const engine::ShapeArtLibrary& art, int size) {
    const engine::ShapePicture* picture = art.Find(TutorHandSprite);
    return picture ? engine::Rasterise(*picture, size) : std::vector<std::uint8_t>{};
}

void AddTutorSprites(engine::SpriteAtlas& atlas, const engine::ShapeArtLibrary& art) {
    // The hand is added last, so finding it here shows that an earlier call has already gone
    // through the portraits.
    if (atlas.Find(TutorHandSprite)) return;
    constexpr int kSize = 128;
    for (CharacterId id : PortraitCharacters()) {
        // The drawing function takes its own copy of the layers, so it does not need the library
        // to be alive when the atlas finally calls it.
        const engine::ShapePicture* picture = art.Find(PortraitSpriteName(id));
        // Drawn when the atlas is first uploaded: a run without a window never draws them.
        if (picture)
            atlas.AddDrawn(PortraitSpriteName(id), kSize, kSize,
                           [layers = *picture] { return engine::Rasterise(layers, kSize); });
    }
    if (const engine::ShapePicture* hand = art.Find(TutorHandSprite))
        atlas.AddDrawn(TutorHandSprite, kSize, kSize, [layers = *hand] { return engine::Rasterise(layers, kSize); });
}

const std::vector<CharacterId>& PortraitCharacters() {
    // Built once, on the first call, from the values 1 to 7. A character given the value 8 gets no
    // portrait until the bound is raised.
    static const std::vector<CharacterId> ids = [] {
        std::vector<CharacterId> v;
        for (int i = 1; i <= 7; ++i) v.push_back(static_cast<CharacterId>(i));
        return v;
    }();
    return ids;
}

void CheckTutorArt(const engine::ShapeArtLibrary& art, std::vector<std::string>& problems) {
    const std::string file = std::string(engine::ShapeArtLibrary::Folder) + "/";
    for (CharacterId id : PortraitCharacters())
        if (!art.Find(PortraitSpriteName(id)))
            problems.push_back(file + "portraits.json: no picture \"" + PortraitSpriteName(id) +
                               "\" (the portrait of a character)");
    if (!art.Find(TutorHandSprite))
        problems.push_back(file + "portraits.json: no picture \"" + std::string(TutorHandSprite) +
                           "\" (the tutorial's pointing hand)");
}

}  // namespace game
