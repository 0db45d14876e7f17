#pragma once
// ObservableMapObject: a world object with a marker on the minimap while it is enabled (a
// spawner's marker comes and goes with the spawner; the truck's goes with the truck).
#include "engine/scene/Component.h"
#include "hud/MapMarkerPreset.h"

namespace game {

class Map;

class ObservableMapObject : public engine::Component {
public:
    const MapMarkerPreset& Preset() const { return _preset; }
    void SetPreset(const MapMarkerPreset& p) { _preset = p; }
    // Registers with the map now (when enabled) and on every later enable.
    void Initialize(Map& map);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    MapMarkerPreset _preset;
    Map* _map = nullptr;
    const engine::GameObject* _mapObject = nullptr;  // checked for life: the map may go first
};

class ObservableMapSpawner final : public ObservableMapObject {};

}  // namespace game
