#pragma once
// MapMarkerPreset and MapParams: how a minimap marker looks, and which world rectangle the
// minimap shows.
#include "engine/base/Math.h"

#include <cstdint>
#include <string>

namespace engine {
class Transform;
}

namespace game {

struct MapMarkerPreset {
    std::string Icon;  // sprite name
    engine::Color Tint{1, 1, 1, 1};
    float Size = 20;  // canvas units
    bool SaveRatio = true;
    bool AllowRotation = false;
    bool SaveScaleWhenZooming = false;
};

enum class MapType : std::int32_t { Map3D = 0, Map2D = 1 };

struct MapParams {
    MapType Type = MapType::Map3D;
    float Zoom = 1;
    engine::Vec3 BottomLeftWorldAnchor{0, 0, 0};
    engine::Vec3 TopRightWorldAnchor{0, 0, 0};
    // World units per map unit: the background is the world rectangle scaled by it.
    float WorldUnitsPerMapUnit = 1;
    engine::Vec3 WorldCenterPosition() const { return (BottomLeftWorldAnchor + TopRightWorldAnchor) * 0.5f; }
};

}  // namespace game
