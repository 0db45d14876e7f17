/*
 * Places icons for world objects on a UI map by turning world positions into offsets from the
 * centre of the configured rectangle. Observed objects add and remove their own markers as they
 * are enabled and disabled, and Map keeps the table from object to marker. Each LateUpdate
 * refreshes the markers first and then zooms and shifts the wrapper, so the shift uses positions
 * from the same frame. Markers read the map's own MapParams through a pointer, so a changed zoom
 * or anchor shows at the next refresh.
 */
#include "hud/Map.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "hud/ObservableMapObject.h"
#include "world/ExchangerInteractiveObject.h"
#include "world/LocationGatesController.h"

#include <cmath>
#include <stdexcept>

namespace game {

// Builds the list of per-frame updates the preset asks for, then runs it once so the marker starts
// in place. The preset is read here only: a later SetPreset does not reach an existing marker.
// params is kept by address and must outlive the marker.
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
        // The floor keeps a zero scale from dividing by zero. With 2 world units per map unit, an
        // object 30 units right of the centre lands at x = 15.
        const float k = 1.0f / std::max(_params->WorldUnitsPerMapUnit, 1e-6f);
        const float y = _params->Type == MapType::Map2D ? p.y - c.y : p.z - c.z;
        rect->SetAnchoredPosition({(p.x - c.x) * k, y * k});
    });
    if (preset.AllowRotation)
        _updates.push_back([this] {
            const engine::Vec3 e = _observed->transform().EulerAngles();
            transform().SetLocalEulerAngles({0, 0, _params->Type == MapType::Map2D ? e.z : -e.y});
        });
    // Cancels the wrapper's zoom for a marker beneath it: at zoom 2 the local scale is 0.5, so the
    // icon keeps its size.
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
        // Absolute differences let the two anchors come in either order: x from -50 to 150 at 2
        // world units per map unit gives a width of 100.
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
    // No template, or one that returns null, leaves the object without a marker and without an
    // error.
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

// _trackingObject is left alone, so a tracked object that is disabled and enabled again is
// followed again through its new marker; in between the wrapper keeps its last position.
bool Map::RemoveObservableObject(ObservableMapObject& o) {
    auto it = _markers.find(&o);
    if (it == _markers.end()) return false;
    if (GetWorld().IsAlive(&it->second->gameObject())) GetWorld().Destroy(it->second->gameObject());
    _markers.erase(it);
    return true;
}

// The previously tracked object loses its marker altogether instead of becoming an ordinary one.
// It is reached through Observed() because _trackingObject is const and removal needs a non-const
// reference.
void Map::SetTrackingObject(ObservableMapObject& o) {
    if (_trackingObject) {
        auto it = _markers.find(_trackingObject);
        if (it != _markers.end()) RemoveObservableObject(*it->second->Observed());
    }
    _trackingObject = &o;
    // An existing marker is removed first, as CreateMarker would overwrite the table entry and
    // leave the old icon on the map.
    if (MarkerOf(o)) RemoveObservableObject(o);
    if (MapMarker* m = CreateMarker(o)) m->transform().SetAsLastSibling();
}

void Map::SetZoom(float zoom) {
    if (zoom <= 0) throw std::out_of_range("Zoom can`t be less or equals zero");
    _mapParams.Zoom = zoom;
}

engine::Image& Map::TerrainPiece(const char* name, engine::Vec3 center, engine::Vec2 size, float yawDegrees,
                                 engine::Color color) {
    const engine::Vec3 c = _mapParams.WorldCenterPosition();
    const float k = 1.0f / std::max(_mapParams.WorldUnitsPerMapUnit, 1e-6f);
    engine::GameObject& o = GetWorld().CreateObject(name, &_terrain->transform());
    auto& rect = o.AddComponent<engine::RectTransform>();
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.SetSizeDelta(size * k);
    rect.SetAnchoredPosition({(center.x - c.x) * k, (center.z - c.z) * k});
    o.transform().SetLocalEulerAngles({0, 0, -yawDegrees});
    auto& image = o.AddComponent<engine::Image>(color);
    image.SetRaycastTarget(false);
    ++_terrainPieces;
    return image;
}

// True means there is nothing left to try, also for a map that draws no terrain; false makes
// LateUpdate ask again. Nothing is created before the check for grounds, so a failed try leaves no
// pieces behind.
bool Map::BuildTerrain() {
    if (_mapParams.Type != MapType::Map3D || !_markersParent) return true;  // a flat map has nothing to read
    engine::World& world = GetWorld();
    std::vector<engine::MeshRenderer*> grounds, roads;
    for (engine::MeshRenderer* r : world.FindObjectsOfType<engine::MeshRenderer>()) {
        const std::string& name = r->gameObject().Name();
        engine::Transform* parent = r->transform().Parent();
        engine::Transform* grand = parent ? parent->Parent() : nullptr;
        if (!grand || grand->gameObject().Name() != "Locations") continue;  // World/Locations/<place>/<piece>
        // Grounds need the exact name while roads match by prefix, so both Road and RoadNorth
        // count.
        if (name == "Ground")
            grounds.push_back(r);
        else if (name.rfind("Road", 0) == 0)
            roads.push_back(r);
    }
    if (grounds.empty()) return false;
    engine::GameObject& terrain = world.CreateObject("Terrain", _markersParent->transform().Parent());
    _terrain = &terrain.AddComponent<engine::RectTransform>();
    _terrain->SetAnchors({0, 0}, {1, 1});
    _terrain->SetSizeDelta({0, 0});
    terrain.transform().SetSiblingIndex(_markersParent->transform().SiblingIndex());  // under the markers
    auto piece = [this](const char* name, engine::MeshRenderer& r, float darken) {
        const engine::Bounds b = r.WorldBounds();
        engine::Color color = r.EffectiveMaterial().GetColor();
        color = {color.r * darken, color.g * darken, color.b * darken, 1};
        TerrainPiece(name, b.Center(), {b.max.x - b.min.x, b.max.z - b.min.z}, 0, color);
    };
    for (engine::MeshRenderer* r : grounds) piece("Ground", *r, 0.6f);  // darker: roads and markers stand out
    for (engine::MeshRenderer* r : roads) piece("Road", *r, 1.0f);
    for (auto* exchanger : world.FindObjectsOfType<ExchangerInteractiveObject>())
        TerrainPiece("Exchanger", exchanger->ExchangeAreaCenter(), {9, 9}, 0, engine::Color::Hex(0xffd23a));
    for (auto* gate : world.FindObjectsOfType<LocationGatesController>()) {
        const engine::Vec3 p = gate->transform().Position();
        auto& bar = TerrainPiece("Gate", p, {16, 3}, gate->transform().EulerAngles().y, engine::Color::Hex(0xf0c43a));
        _gates.emplace_back(gate, &bar);
    }
    RefreshGates();
    return true;
}

void Map::RefreshGates() {
    for (auto& [component, bar] : _gates) {
        const auto* gate = static_cast<const LocationGatesController*>(component);
        if (!GetWorld().IsAlive(&gate->gameObject())) continue;
        engine::Color c = bar->GetColor();
        c.a = gate->IsOpen() ? 0.25f : 1.0f;
        bar->SetColor(c);
    }
}

void Map::LateUpdate() {
    if (!_terrainBuilt) {
        // Unscaled time keeps the search going while game time is stopped. The counter starts at
        // 0, so the first LateUpdate tries at once and later tries are about a second apart.
        _terrainRetry -= GetWorld().GetTime().unscaledDeltaTime;
        if (_terrainRetry <= 0) {
            _terrainRetry = 1.0f;
            _terrainBuilt = BuildTerrain();
        }
    } else {
        RefreshGates();
    }
    for (auto& [o, marker] : _markers) marker->Refresh();
    if (!_mapWrapperTransform) return;
    _mapWrapperTransform->transform().SetLocalScale({_mapParams.Zoom, _mapParams.Zoom, 1});
    MapMarker* tracking = _trackingObject ? MarkerOf(*_trackingObject) : nullptr;
    // The shift is multiplied by the zoom because the wrapper is scaled by it: a marker at (40,
    // 10) at zoom 2 puts the wrapper at (-80, -20).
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

// Repeating the removal is harmless: RemoveObservableObject returns false when the marker is
// already gone.
void ObservableMapObject::OnDestroy() { OnDisable(); }

}  // namespace game
