/*
 * Stores images as RGBA, four bytes per pixel, row by row. The bytes are either given up front or
 * made by a callback the first time Pixels or Sample reads them. Both constructors throw on a size
 * that is not positive and take a fresh id.
 */
#include "engine/render/Texture.h"

#include <atomic>
#include <stdexcept>

namespace engine {

namespace {
std::uint64_t NextTextureId() {
    static std::atomic<std::uint64_t> next{1};
    return next++;
}
// Adding 0.5 rounds to the nearest step: 0.5 becomes 128, and 1 stays 255.
std::uint8_t Byte(float v) { return static_cast<std::uint8_t>(Clamp01(v) * 255.0f + 0.5f); }
void Put(std::vector<std::uint8_t>& px, std::size_t i, const Color& c) {
    px[i * 4 + 0] = Byte(c.r);
    px[i * 4 + 1] = Byte(c.g);
    px[i * 4 + 2] = Byte(c.b);
    px[i * 4 + 3] = Byte(c.a);
}
}  // namespace

Texture::Texture(int width, int height, std::vector<std::uint8_t> rgba)
    : _width(width), _height(height), _rgba(std::move(rgba)), _id(NextTextureId()) {
    // Checks the member, because the parameter has already been moved from.
    if (width <= 0 || height <= 0 || _rgba.size() != static_cast<std::size_t>(width) * height * 4)
        throw std::invalid_argument("Texture pixels do not match its size");
}

Texture::Texture(int width, int height, std::function<std::vector<std::uint8_t>()> make)
    : _width(width), _height(height), _make(std::move(make)), _id(NextTextureId()) {
    if (width <= 0 || height <= 0 || !_make) throw std::invalid_argument("Texture has a bad size or no pixels");
}

const std::vector<std::uint8_t>& Texture::Pixels() const {
    if (_make) {
        // If the callback throws, it stays set and the next read tries again.
        _rgba = _make();
        _make = nullptr;
        // Whatever was made, the size promised holds.
        _rgba.resize(static_cast<std::size_t>(_width) * _height * 4, 255);
    }
    return _rgba;
}

Color Texture::Sample(Vec2 uv) const {
    float u = Repeat(uv.x, 1.0f), v = Repeat(uv.y, 1.0f);
    // Picks a single texel without blending. The min keeps a product that rounds up to the full
    // width inside the row.
    int x = std::min(static_cast<int>(u * _width), _width - 1);
    int y = std::min(static_cast<int>(v * _height), _height - 1);
    const std::uint8_t* p = &Pixels()[(static_cast<std::size_t>(y) * _width + x) * 4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

Texture Texture::Checker(int size, int cells, Color a, Color b) {
    std::vector<std::uint8_t> px(static_cast<std::size_t>(size) * size * 4);
    // Whole pixels only: size 10 with 4 cells gives 2-pixel cells, so 5 fit. The inner max
    // prevents a division by zero, the outer one a cell of 0 pixels.
    int cell = std::max(size / std::max(cells, 1), 1);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) Put(px, static_cast<std::size_t>(y) * size + x, ((x / cell + y / cell) % 2) ? b : a);
    return Texture(size, size, std::move(px));
}

Texture Texture::Stripes(int size, int bands, Color a, Color b) {
    std::vector<std::uint8_t> px(static_cast<std::size_t>(size) * size * 4);
    int band = std::max(size / std::max(bands, 1), 1);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) Put(px, static_cast<std::size_t>(y) * size + x, ((y / band) % 2) ? b : a);
    return Texture(size, size, std::move(px));
}

}  // namespace engine
