#pragma once
// Texture: an RGBA8 image in memory (procedural, no files), wrapped and filtered by the renderer.
#include "engine/base/Math.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

class Texture {
public:
    Texture(int width, int height, std::vector<std::uint8_t> rgba);
    // Pixels made when first asked for (by the window's upload or a look-up): a run without a
    // window never makes them. `make` gives width × height × 4 bytes.
    Texture(int width, int height, std::function<std::vector<std::uint8_t>()> make);
    int Width() const { return _width; }
    int Height() const { return _height; }
    const std::vector<std::uint8_t>& Pixels() const;
    std::uint64_t Id() const { return _id; }
    // Nearest-texel colour at (u, v), wrapping (for tests and CPU look-ups).
    Color Sample(Vec2 uv) const;

    // Two-colour checkerboard of `cells` × `cells` squares.
    static Texture Checker(int size, int cells, Color a, Color b);
    // Horizontal bands (arrows, road markings) of `bands` alternating colours.
    static Texture Stripes(int size, int bands, Color a, Color b);

private:
    int _width;
    int _height;
    mutable std::vector<std::uint8_t> _rgba;
    mutable std::function<std::vector<std::uint8_t>()> _make;
    std::uint64_t _id;
};

}  // namespace engine
