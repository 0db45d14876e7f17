#pragma once
// PhysicsLayers: the named physics layers (0..31) and which pairs of layers interact.
#include <array>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

class PhysicsLayers {
public:
    static constexpr int kCount = 32;

    // The built-in table: the same names as assets/physics/layers.json, every pair interacting.
    PhysicsLayers();

    // Reads a layer table (format documented in assets/physics/layers.json).
    // Throws std::runtime_error naming the file and the problem.
    static PhysicsLayers LoadFile(const std::filesystem::path& path);
    static PhysicsLayers Parse(std::string_view json, const std::string& origin);

    // -1 when no layer has that name.
    int NameToLayer(std::string_view name) const;
    // Empty for an unnamed layer.
    const std::string& LayerToName(int layer) const;
    // Mask of the named layers; unknown names are refused with std::out_of_range.
    std::uint32_t GetMask(std::initializer_list<std::string_view> names) const;
    static std::uint32_t Bit(int layer) { return layer >= 0 && layer < kCount ? (1u << layer) : 0u; }

    bool Collides(int a, int b) const;
    void SetCollides(int a, int b, bool collide);
    // Layers that interact with `layer`.
    std::uint32_t CollisionMask(int layer) const;

private:
    std::array<std::string, kCount> _names;
    std::array<std::uint32_t, kCount> _matrix;
};

}  // namespace engine
