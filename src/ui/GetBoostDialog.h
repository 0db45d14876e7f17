#pragma once
// GetBoostDialog: offers one boost; taking it buys it (and may fly coins from the button),
// declining it any other way asks the interstitial pacing for a "<id>_deny" advert. The coins fly
// with the scene's reward icons (the HUD's AnimationSource).
#include "engine/base/Event.h"
#include "monetization/GetBoostDialogArgs.h"
#include "monetization/PurchaseId.h"
#include "uikit/Dialog.h"

#include <map>
#include <string>

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace game {

class AnimationSource;

class GetBoostDialog final : public Dialog, public IReceivingArgs<GetBoostDialogArgs> {
public:
    static constexpr int FlyingCoins = 10;
    static constexpr float FlightTime = 0.75f;

    struct Parts {
        engine::Button* getButton = nullptr;
        engine::Image* boostImage = nullptr;
        engine::Text* boostDescription = nullptr;
    };
    void SetParts(const Parts& parts) { _parts = parts; }
    // Authored: the atlas icon of each boost (the purchases' own pictures are not in the atlas).
    void SetIcons(std::map<PurchaseId, std::string> icons) { _icons = std::move(icons); }
    void SetArgs(GetBoostDialogArgs& args) override;
    void Inject(engine::Container& container) override;
    void SetFlights(AnimationSource* flights) { _flights = flights; }
    void OnArgsSet(DialogInitArgs& args) override;
    void OnEnable() override;
    void OnDisable() override;
    // Declined: closes and asks for the deny advert.
    void Close() override;
    // Taken (the get button's action).
    void Take() { OnGet(); }

private:
    void OnGet();

    Parts _parts;
    GetBoostDialogArgs* _args = nullptr;
    AnimationSource* _flights = nullptr;
    std::map<PurchaseId, std::string> _icons;
    engine::ScopedConnection _get;
    bool _taken = false;
};

}  // namespace game
