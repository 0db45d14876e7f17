/*
 * Packs named sprites into one RGBA buffer of fixed width, reserving their space at once and
 * drawing their pixels later. Adding a sprite leads to AddDrawn, which picks a slot, queues the
 * draw function and bumps the version; Pixels then runs the queue and copies the results in.
 * Growing the buffer changes its height, so the UVs of the sprites already placed are recomputed.
 */
#include "engine/ui/SpriteAtlas.h"

#include "engine/ui/ShapeArt.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

std::vector<std::string> SpriteAtlas::IconNames() { return ShapeArtLibrary::Default().NamesIn(IconSet); }

SpriteAtlas::SpriteAtlas(int iconSize, const ShapeArtLibrary* art) : _iconSize(iconSize) {
    _pixels.assign(static_cast<std::size_t>(_width) * _height * 4, 0);
    Add("white", 4, 4, std::vector<std::uint8_t>(4 * 4 * 4, 255));
    AddIcons(*this, art ? *art : ShapeArtLibrary::Default(), iconSize);
}

const std::vector<std::uint8_t>& SpriteAtlas::Pixels() const {
    // The queue is moved out and cleared first, so each draw function runs once and a second call
    // just returns the buffer.
    auto undrawn = std::move(_undrawn);
    _undrawn.clear();
    for (auto& [name, draw] : undrawn)
        if (auto it = _sprites.find(name); it != _sprites.end()) Copy(it->second, draw());
    return _pixels;
}

void SpriteAtlas::Copy(const Sprite& s, const std::vector<std::uint8_t>& rgba) const {
    // A result of the wrong size is skipped and the slot keeps the pixels it had.
    if (rgba.size() != static_cast<std::size_t>(s.width) * s.height * 4) return;
    for (int row = 0; row < s.height; ++row)
        std::copy_n(rgba.begin() + static_cast<std::ptrdiff_t>(row) * s.width * 4, s.width * 4,
                    _pixels.begin() + (static_cast<std::ptrdiff_t>(s.y + row) * _width + s.x) * 4);
}

const Sprite* SpriteAtlas::Find(const std::string& name) const {
    auto it = _sprites.find(name);
    return it == _sprites.end() ? nullptr : &it->second;
}

void SpriteAtlas::Grow(int minHeight) {
    int h = _height;
    while (h < minHeight) h *= 2;
    if (h == _height) return;
    // Rows keep their offsets because the width is fixed; added rows start fully transparent.
    _pixels.resize(static_cast<std::size_t>(_width) * h * 4, 0);
    _height = h;
    UpdateUvs();
}

void SpriteAtlas::Place(int width, int height, int& x, int& y) {
    // Shelf packing with a one-pixel gutter: enough for a few dozen icons.
    if (_shelfX + width + 1 > _width) {
        // With 96-pixel icons after the 4-pixel white sprite, x runs 5, 102 and so on to 878; the
        // eleventh icon opens a shelf at y = 97.
        _shelfY += _shelfHeight + 1;
        _shelfX = 0;
        _shelfHeight = 0;
    }
    x = _shelfX;
    y = _shelfY;
    _shelfX += width + 1;
    _shelfHeight = std::max(_shelfHeight, height);
    Grow(_shelfY + _shelfHeight);
}

const Sprite& SpriteAtlas::Add(const std::string& name, int width, int height, const std::vector<std::uint8_t>& rgba) {
    // Negative sizes count as 0, so the unsigned product cannot wrap.
    if (rgba.size() != static_cast<std::size_t>(std::max(width, 0)) * std::max(height, 0) * 4)
        throw std::invalid_argument("Sprite '" + name + "' has a bad size");
    auto copy = rgba;
    // Gives its pixels away, which works because Pixels calls it once.
    return AddDrawn(name, width, height, [copy = std::move(copy)]() mutable { return std::move(copy); });
}

const Sprite& SpriteAtlas::AddDrawn(const std::string& name, int width, int height,
                                    std::function<std::vector<std::uint8_t>()> draw) {
    if (width <= 0 || height <= 0 || width > _width || !draw) throw std::invalid_argument("Sprite '" + name + "' has a bad size");
    Sprite s;
    s.name = name;
    s.width = width;
    s.height = height;
    auto existing = _sprites.find(name);
    // The same size reuses the slot; another size takes a new one and leaves the old area unused.
    if (existing != _sprites.end() && existing->second.width == width && existing->second.height == height) {
        s.x = existing->second.x;
        s.y = existing->second.y;
    } else {
        Place(width, height, s.x, s.y);
    }
    std::erase_if(_undrawn, [&](const auto& u) { return u.first == name; });  // replaced before it was drawn
    _undrawn.emplace_back(name, std::move(draw));
    _sprites[name] = s;
    UpdateUvs();
    ++_version;
    return _sprites[name];
}

void SpriteAtlas::UpdateUvs() {
    for (auto& [name, s] : _sprites) {
        // Half-texel insets keep bilinear sampling inside the sprite.
        s.uv = {(s.x + 0.5f) / _width, (s.y + 0.5f) / _height, (s.x + s.width - 0.5f) / _width,
                (s.y + s.height - 0.5f) / _height};
    }
}

}  // namespace engine
