#pragma once
// Map: the minimap: a background scaled to a world rectangle with a marker per observed world
// object, an optional zoom and an optional tracked object kept at the centre.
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
    std::size_t MarkerCount() const { return _markers.size(); }

    void Start() override;
    void LateUpdate() override;

private:
    MapMarker* CreateMarker(ObservableMapObject& o);

    engine::RectTransform* _mapWrapperTransform = nullptr;
    engine::RectTransform* _markersParent = nullptr;
    engine::Image* _background = nullptr;
    ViewFactory _markerTemplate;
    MapParams _mapParams;
    std::vector<ObservableMapObject*> _observableObjects;
    std::unordered_map<const ObservableMapObject*, MapMarker*> _markers;
    const ObservableMapObject* _trackingObject = nullptr;
};

}  // namespace game
