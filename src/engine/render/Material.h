#pragma once
// Material: how a surface looks: colour and alpha, emission, an optional texture with a scrolling
// offset, and named float properties for effects. Shared by renderers or copied per renderer.
#include "engine/base/Math.h"

#include <map>
#include <string>

namespace engine {

class Texture;

enum class BlendMode { Opaque = 0, Transparent = 1, Additive = 2 };

class Material {
public:
    Material() = default;
    explicit Material(std::string name, Color color = Color::White()) : _name(std::move(name)), _color(color) {}

    const std::string& Name() const { return _name; }
    void SetName(std::string n) { _name = std::move(n); }

    const Color& GetColor() const { return _color; }
    void SetColor(const Color& c) { _color = c; }
    float Alpha() const { return _color.a; }
    void SetAlpha(float a) { _color.a = Clamp01(a); }
    // Light the surface gives off on its own (added after lighting, not fogged away entirely).
    const Color& Emission() const { return _emission; }
    void SetEmission(const Color& c) { _emission = c; }

    // Transparent and additive surfaces are drawn after the opaque ones, back to front.
    BlendMode Blend() const { return _blend; }
    void SetBlend(BlendMode m) { _blend = m; }
    bool IsTransparent() const { return _blend != BlendMode::Opaque; }
    // Transparent surfaces cast no shadow, except a see-through copy of a solid (faded decor):
    // the thing is still there, so its shadow stays.
    bool KeepsShadow() const { return _keepsShadow; }
    void SetKeepsShadow(bool v) { _keepsShadow = v; }
    bool CastsShadow() const { return !IsTransparent() || _keepsShadow; }

    // The main texture is not owned; it must outlive the material (the render scene keeps textures).
    const Texture* MainTexture() const { return _texture; }
    void SetMainTexture(const Texture* t) { _texture = t; }
    const Vec2& TextureOffset() const { return _offset; }
    void SetTextureOffset(const Vec2& o) { _offset = o; }
    const Vec2& TextureScale() const { return _scale; }
    void SetTextureScale(const Vec2& s) { _scale = s; }

    // Named numbers effects read (e.g. a fill value); an unknown name reads as `fallback`.
    void SetFloat(const std::string& name, float v) { _floats[name] = v; }
    float GetFloat(const std::string& name, float fallback = 0.0f) const;
    bool HasProperty(const std::string& name) const { return _floats.count(name) != 0; }
    const std::map<std::string, float>& Floats() const { return _floats; }

private:
    std::string _name;
    Color _color = Color::White();
    Color _emission = Color::Black();
    BlendMode _blend = BlendMode::Opaque;
    bool _keepsShadow = false;
    const Texture* _texture = nullptr;
    Vec2 _offset{0, 0};
    Vec2 _scale{1, 1};
    std::map<std::string, float> _floats;
};

}  // namespace engine
