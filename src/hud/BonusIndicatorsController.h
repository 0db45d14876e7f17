#pragma once
// BonusIndicatorsController: the HUD's boost panel: shows an indicator for every running boost
// whose purchase asks for one, stacked from the top, reusing indicators that were freed (the pool
// grows on demand and never shrinks). Boosts already running when it starts (restored at start-up)
// are shown too.
#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "hud/ViewFactory.h"
#include "monetization/PurchaseId.h"

#include <map>
#include <string>
#include <vector>

namespace game {

class BoostIndicator;
class IPurchaseData;
class PremPurchaseController;
class PurchaseHandler;

class BonusIndicatorsController final : public engine::Component {
public:
    // Authored: the icon of each boost (the atlas has no picture per purchase) and the stacking step.
    void SetIcons(std::map<PurchaseId, std::string> icons) { _icons = std::move(icons); }
    void SetStep(float step) { _step = step; }
    // A row centred on the panel instead of a column down from its top.
    void SetHorizontal(bool horizontal) { _horizontal = horizontal; }
    void SetTemplate(ViewFactory factory) { _template = std::move(factory); }
    void Initialize(PurchaseHandler& handler, PremPurchaseController* purchases);

    const std::vector<BoostIndicator*>& Pool() const { return _pool; }
    int ShownCount() const;

    void LateUpdate() override;
    void OnDestroy() override;

private:
    void OnPurchaseApplied(IPurchaseData& purchase);
    BoostIndicator* TakeFree();
    void Arrange();

    std::map<PurchaseId, std::string> _icons;
    float _step = 96.0f;  // canvas units between indicators
    bool _horizontal = false;
    ViewFactory _template;
    PurchaseHandler* _handler = nullptr;
    std::vector<BoostIndicator*> _pool;
    engine::ScopedConnection _applied;
};

}  // namespace game
