// The sprite atlas's icons: the pictures of the "icons" shape list (assets/art/icons.json).
#include "engine/ui/ShapeArt.h"
#include "engine/ui/SpriteAtlas.h"

namespace engine {

std::vector<std::uint8_t> RenderIcon(const std::string& name, int size) {
    const ShapePicture* picture = ShapeArtLibrary::Default().Find(name);
    return picture ? Rasterise(*picture, size) : std::vector<std::uint8_t>{};
}

void AddIcons(SpriteAtlas& atlas, const ShapeArtLibrary& art, int size) {
    for (const std::string& name : art.NamesIn(IconSet))
        if (const ShapePicture* picture = art.Find(name))
            atlas.AddDrawn(name, size, size, [layers = *picture, size] { return Rasterise(layers, size); });
}

}  // namespace engine
