#pragma once
// SpriteAtlas: one RGBA texture holding every UI sprite, laid out at start-up with the icons of the
// "icons" shape list (assets/art/icons.json); sprites are looked up by name. The icons are drawn
// into the pixels when the pixels are first asked for: a run without a window never pays for them.
#include "engine/base/Math.h"

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

class ShapeArtLibrary;

struct Sprite {
    std::string name;
    int x = 0, y = 0, width = 0, height = 0;  // pixels in the atlas (origin top-left)
    Vec4 uv{0, 0, 1, 1};                      // u0, v0 (top-left), u1, v1 (bottom-right)
};

class SpriteAtlas {
public:
    // Icon names the atlas is built with (those of the source tree's shape list).
    static std::vector<std::string> IconNames();

    // Builds the atlas with every icon of `art` (the source tree's shape lists when null) at
    // `iconSize` pixels.
    explicit SpriteAtlas(int iconSize = 96, const ShapeArtLibrary* art = nullptr);
    int IconSize() const { return _iconSize; }

    const Sprite* Find(const std::string& name) const;
    // Adds or replaces a sprite from RGBA8 pixels (row-major, top row first).
    const Sprite& Add(const std::string& name, int width, int height, const std::vector<std::uint8_t>& rgba);
    // The same with pixels drawn when the atlas's pixels are first asked for (`draw` gives
    // width × height × 4 bytes): a run without a window never draws them.
    const Sprite& AddDrawn(const std::string& name, int width, int height, std::function<std::vector<std::uint8_t>()> draw);
    // A fully opaque white region: untextured quads sample it.
    const Sprite& White() const { return *Find("white"); }

    int Width() const { return _width; }
    int Height() const { return _height; }
    const std::vector<std::uint8_t>& Pixels() const;
    // Bumped on every change, so the window re-uploads the texture only when needed.
    unsigned Version() const { return _version; }
    std::size_t Count() const { return _sprites.size(); }

private:
    void Grow(int minHeight);
    void Place(int width, int height, int& x, int& y);
    void UpdateUvs();
    void Copy(const Sprite& s, const std::vector<std::uint8_t>& rgba) const;

    int _iconSize = 96;
    int _width = 1024;
    int _height = 256;
    int _shelfX = 0, _shelfY = 0, _shelfHeight = 0;
    mutable std::vector<std::uint8_t> _pixels;
    // Sprites placed but not drawn yet, with what draws them.
    mutable std::vector<std::pair<std::string, std::function<std::vector<std::uint8_t>()>>> _undrawn;
    std::unordered_map<std::string, Sprite> _sprites;
    unsigned _version = 1;
};

// The shape list the icons come from (assets/art/<IconSet>.json).
inline constexpr const char* IconSet = "icons";
// Rasterises one icon of the source tree's shape list (RGBA8, size x size); unknown names give an
// empty vector.
std::vector<std::uint8_t> RenderIcon(const std::string& name, int size);
// Adds (or replaces) every icon of `art` at `size` pixels, drawn when first needed.
void AddIcons(SpriteAtlas& atlas, const ShapeArtLibrary& art, int size);

}  // namespace engine
