#pragma once
// BoostIndicator: one running boost on the HUD's boost panel: its icon and the time it has left
// ("mm:ss"), read from the purchase every frame so it agrees with the boost's own UTC end. Hidden
// (and free for the next boost) when the boost is withdrawn or its time is up.
#include "engine/base/Event.h"
#include "engine/scene/Component.h"

#include <string>

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class IPurchaseData;
class PurchaseHandler;

class BoostIndicator final : public engine::Component {
public:
    void SetParts(engine::Text* timerText, engine::Image* icon) {
        _timerText = timerText;
        _icon = icon;
    }
    void Show(IPurchaseData& purchase, PurchaseHandler& handler, const std::string& sprite);
    void Hide();
    bool IsFree() const { return _isFree; }
    const IPurchaseData* Shown() const { return _purchase; }

    // Whole seconds as "mm:ss" (minutes past 99 keep counting).
    static std::string Format(double seconds);

    void Update() override;
    void OnDestroy() override;

private:
    engine::Text* _timerText = nullptr;
    engine::Image* _icon = nullptr;
    IPurchaseData* _purchase = nullptr;
    engine::ScopedConnection _withdrawn;
    bool _isFree = true;
};

}  // namespace game
