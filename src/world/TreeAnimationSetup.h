#pragma once
// TreeAnimationSetup: gives every tree of the authored decor its sway and leaves: each child of
// the listed decor objects whose name starts with one of the prefixes gets a
// TreeAnimationController on the part carrying its collider (its crown: the first child named in
// the crown names). The leaves take the crown's colour.
#include "engine/base/Math.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace game {

class TreeAnimationSetup final : public engine::Component {
public:
    struct Settings {
        std::vector<engine::GameObject*> Decor;
        std::vector<std::string> NamePrefixes{"Tree", "Palm"};
        std::vector<std::string> CrownNames{"Crown", "Top"};
        engine::Vec3 OffsetEulerAngles{0, 0, 2};
        float Duration = 0.5f;
        engine::ParticleSettings Leaves;  // colours are the crown's
    };
    void Configure(Settings settings) { _settings = std::move(settings); }

    // After the layout is built (components added then wake at once).
    void Start() override;
    int TreesAnimated() const { return _trees; }

private:
    Settings _settings;
    int _trees = 0;
};

}  // namespace game
