#include "hud/Map.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "hud/ObservableMapObject.h"

#include <cmath>
#include <stdexcept>

namespace game {

void MapMarker::Setup(ObservableMapObject& observed, const MapParams& params) {
    _observed = &observed;
    _params = &params;
    const MapMarkerPreset& preset = observed.Preset();
    auto* rect = gameObject().GetComponent<engine::RectTransform>();
    if (auto* image = gameObject().GetComponent<engine::Image>()) {
        image->SetSprite(preset.Icon);
        image->SetColor(preset.Tint);
        image->SetPreserveAspect(preset.SaveRatio);
    }
    if (rect) rect->SetSizeDelta({preset.Size, preset.Size});
    _updates.clear();
    _updates.push_back([this, rect] {
        if (!rect) return;
        const engine::Vec3 p = _observed->transform().Position(), c = _params->WorldCenterPosition();
        const float k = 1.0f / std::max(_params->WorldUnitsPerMapUnit, 1e-6f);
        const float y = _params->Type == MapType::Map2D ? p.y - c.y : p.z - c.z;
        rect->SetAnchoredPosition({(p.x - c.x) * k, y * k});
    });
    if (preset.AllowRotation)
        _updates.push_back([this] {
            const engine::Vec3 e = _observed->transform().EulerAngles();
            transform().SetLocalEulerAngles({0, 0, _params->Type == MapType::Map2D ? e.z : -e.y});
        });
    if (preset.SaveScaleWhenZooming)
        _updates.push_back([this] { transform().SetLocalScale(engine::Vec3(1.0f / _params->Zoom)); });
    Refresh();
}

void MapMarker::Refresh() {
    if (!_observed || !GetWorld().IsAlive(&_observed->gameObject())) return;
    for (auto& u : _updates) u();
}

void Map::Start() {
    for (ObservableMapObject* o : _observableObjects)
        if (!MarkerOf(*o)) AddObservableObject(*o);
    if (_background) {
        const engine::Vec3 a = _mapParams.BottomLeftWorldAnchor, b = _mapParams.TopRightWorldAnchor;
        const float k = 1.0f / std::max(_mapParams.WorldUnitsPerMapUnit, 1e-6f);
        const float h = _mapParams.Type == MapType::Map2D ? std::abs(a.y - b.y) : std::abs(a.z - b.z);
        if (auto* rect = _background->gameObject().GetComponent<engine::RectTransform>())
            rect->SetSizeDelta({std::abs(a.x - b.x) * k, h * k});
    }
}

MapMarker* Map::MarkerOf(const ObservableMapObject& o) const {
    auto it = _markers.find(&o);
    return it == _markers.end() ? nullptr : it->second;
}

MapMarker* Map::CreateMarker(ObservableMapObject& o) {
    engine::GameObject* m =
        _markerTemplate ? _markerTemplate(_markersParent ? &_markersParent->transform() : &transform()) : nullptr;
    if (!m) return nullptr;
    MapMarker* marker = m->GetComponent<MapMarker>();
    if (!marker) marker = &m->AddComponent<MapMarker>();
    marker->Setup(o, _mapParams);
    _markers[&o] = marker;
    return marker;
}

void Map::AddObservableObject(ObservableMapObject& o) {
    if (MarkerOf(o)) throw std::invalid_argument("This object already added");
    CreateMarker(o);
    if (_trackingObject)
        if (MapMarker* tracking = MarkerOf(*_trackingObject)) tracking->transform().SetAsLastSibling();
}

bool Map::RemoveObservableObject(ObservableMapObject& o) {
    auto it = _markers.find(&o);
    if (it == _markers.end()) return false;
    if (GetWorld().IsAlive(&it->second->gameObject())) GetWorld().Destroy(it->second->gameObject());
    _markers.erase(it);
    return true;
}

void Map::SetTrackingObject(ObservableMapObject& o) {
    if (_trackingObject) {
        auto it = _markers.find(_trackingObject);
        if (it != _markers.end()) RemoveObservableObject(*it->second->Observed());
    }
    _trackingObject = &o;
    if (MarkerOf(o)) RemoveObservableObject(o);
    if (MapMarker* m = CreateMarker(o)) m->transform().SetAsLastSibling();
}

void Map::SetZoom(float zoom) {
    if (zoom <= 0) throw std::out_of_range("Zoom can`t be less or equals zero");
    _mapParams.Zoom = zoom;
}

void Map::LateUpdate() {
    for (auto& [o, marker] : _markers) marker->Refresh();
    if (!_mapWrapperTransform) return;
    _mapWrapperTransform->transform().SetLocalScale({_mapParams.Zoom, _mapParams.Zoom, 1});
    MapMarker* tracking = _trackingObject ? MarkerOf(*_trackingObject) : nullptr;
    if (auto* rect = tracking ? tracking->gameObject().GetComponent<engine::RectTransform>() : nullptr)
        _mapWrapperTransform->SetAnchoredPosition(-rect->AnchoredPosition() * _mapParams.Zoom);
}

void ObservableMapObject::Initialize(Map& map) {
    _map = &map;
    _mapObject = &map.gameObject();
    if (IsActiveAndEnabled() && !map.MarkerOf(*this)) map.AddObservableObject(*this);
}

void ObservableMapObject::OnEnable() {
    if (_map && GetWorld().IsAlive(_mapObject) && !_map->MarkerOf(*this)) _map->AddObservableObject(*this);
}

void ObservableMapObject::OnDisable() {
    if (_map && GetWorld().IsAlive(_mapObject)) _map->RemoveObservableObject(*this);
}

void ObservableMapObject::OnDestroy() { OnDisable(); }

}  // namespace game
