#pragma once
// Map: the minimap: a background scaled to a world rectangle with a marker per observed world
// object, an optional zoom and an optional tracked object kept at the centre. Under the markers it
// draws the place itself, read from the world once it is built: each location's ground and roads
// in their own colours, the exchanger, and the gates (closed ones bright, open ones faint).
#include "engine/scene/Component.h"
#include "hud/MapMarkerPreset.h"
#include "hud/ViewFactory.h"

#include <functional>
#include <unordered_map>
#include <vector>

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace game {

class ObservableMapObject;

// MapMarker: one observed object's icon on the map, updated every frame.
class MapMarker final : public engine::Component {
public:
    void Setup(ObservableMapObject& observed, const MapParams& params);
    void Refresh();
    ObservableMapObject* Observed() const { return _observed; }

private:
    ObservableMapObject* _observed = nullptr;
    const MapParams* _params = nullptr;
    std::vector<std::function<void()>> _updates;
};

class Map final : public engine::Component {
public:
    void SetParts(engine::RectTransform* wrapper, engine::RectTransform* markersParent, engine::Image* background) {
        _mapWrapperTransform = wrapper;
        _markersParent = markersParent;
        _background = background;
    }
    void SetMarkerTemplate(ViewFactory factory) { _markerTemplate = std::move(factory); }
    MapParams& Params() { return _mapParams; }
    void AddInitialObject(ObservableMapObject& o) { _observableObjects.push_back(&o); }

    // Errors: std::invalid_argument "This object already added".
    void AddObservableObject(ObservableMapObject& o);
    bool RemoveObservableObject(ObservableMapObject& o);
    void SetTrackingObject(ObservableMapObject& o);
    // Errors: std::out_of_range "Zoom can`t be less or equals zero".
    void SetZoom(float zoom);

    MapMarker* MarkerOf(const ObservableMapObject& o) const;
    // Pieces of the drawn place (grounds, roads, the exchanger, gates); 0 until the world is there.
    std::size_t TerrainPieces() const { return _terrainPieces; }
    std::size_t MarkerCount() const { return _markers.size(); }

    void Start() override;
    void LateUpdate() override;

private:
    MapMarker* CreateMarker(ObservableMapObject& o);
    // Draws the place under the markers; false while the world has no locations yet.
    bool BuildTerrain();
    engine::Image& TerrainPiece(const char* name, engine::Vec3 center, engine::Vec2 size, float yawDegrees, engine::Color color);
    void RefreshGates();

    engine::RectTransform* _mapWrapperTransform = nullptr;
    engine::RectTransform* _markersParent = nullptr;
    engine::Image* _background = nullptr;
    ViewFactory _markerTemplate;
    MapParams _mapParams;
    std::vector<ObservableMapObject*> _observableObjects;
    std::unordered_map<const ObservableMapObject*, MapMarker*> _markers;
    const ObservableMapObject* _trackingObject = nullptr;
    engine::RectTransform* _terrain = nullptr;
    std::size_t _terrainPieces = 0;
    bool _terrainBuilt = false;
    float _terrainRetry = 0;                                                  // real seconds until the next look for the world
    std::vector<std::pair<const engine::Component*, engine::Image*>> _gates;  // gate, its bar
};

}  // namespace game
