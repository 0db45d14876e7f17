#pragma once
// UiDrawList: the canvas painted as flat draw commands in screen pixels (origin top-left, y
// down, as the window's UI library expects); built headless, drawn by the window.
#include "engine/base/Math.h"

#include <array>
#include <string>
#include <vector>

namespace engine {

enum class UiDrawKind {
    Quad = 0,         // four corners, textured from the sprite atlas (white region when plain)
    RoundedRect = 1,  // axis-aligned, corners[0] = min, corners[2] = max, radius
    Ellipse = 2,      // axis-aligned bounds as for RoundedRect
    Polygon = 3,      // convex fan: points [first, first + count) with uvs
    Text = 4          // one line: corners[0] = top-left, fontSize, text index
};

struct UiDrawCommand {
    UiDrawKind kind = UiDrawKind::Quad;
    Color color = Color::White();
    std::array<Vec2, 4> corners{};  // top-left, top-right, bottom-right, bottom-left (Quad)
    Vec4 uv{0, 0, 1, 1};            // Quad: u0 v0 u1 v1 mapped to the corners
    bool textured = false;          // Quad/Polygon sample a sprite (else the white region)
    float radius = 0;               // RoundedRect corner radius, pixels
    int first = 0, count = 0;       // Polygon points
    int text = -1;                  // Text: index into strings
    float fontSize = 0;             // Text: pixels
    bool bold = false;
    bool clipped = false;
    Vec4 clip{0, 0, 0, 0};  // min x, min y, max x, max y in pixels
};

struct UiDrawList {
    std::vector<UiDrawCommand> commands;
    std::vector<Vec2> points;
    std::vector<Vec2> uvs;
    std::vector<std::string> strings;
    void Clear() {
        commands.clear();
        points.clear();
        uvs.clear();
        strings.clear();
    }
};

}  // namespace engine
