#pragma once
// CaptionsView: on-screen captions for the sounds that carry information: the truck is hit, its
// storage is full, a boost ran out. Shows the latest one for a few seconds (real time, so a
// caption never freezes on screen during a pause); off in the settings hides them. A controller
// plugged in or pulled out is said the same way.
#include "engine/base/Event.h"
#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace engine {
class CanvasGroup;
class Text;
}  // namespace engine

namespace game {

class DesktopSettings;
class Localization;
class PlayerInstanceController;
class PurchaseHandler;

class CaptionsView final : public engine::Component {
public:
    static constexpr float ShowSeconds = 2.5f;
    static constexpr float FadeSeconds = 0.4f;

    void SetParts(engine::Text* label, engine::CanvasGroup* group) {
        _label = label;
        _group = group;
    }
    // The hits and the full storage are captioned when there is a player, the ended boosts when
    // there are purchases; the pad's connection always.
    void Initialize(DesktopSettings& settings, Localization& localization, PlayerInstanceController* player,
                    PurchaseHandler* purchases);
    void Start() override;
    void Update() override;
    void OnDestroy() override { _connections.clear(); }

    // Shows a term's text (with its "{0}" arguments) as the caption now.
    void Show(const std::string& term, std::vector<std::string> args = {});
    const std::string& CurrentTerm() const { return _term; }
    bool IsShowing() const { return _left > 0; }

private:
    engine::Text* _label = nullptr;
    engine::CanvasGroup* _group = nullptr;
    DesktopSettings* _settings = nullptr;
    Localization* _localization = nullptr;
    std::string _term;
    float _left = 0;  // real seconds the caption stays
    std::vector<engine::ScopedConnection> _connections;
};

}  // namespace game
