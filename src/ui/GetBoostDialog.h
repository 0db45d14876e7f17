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

class IAdsService;
class Localization;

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
    void SetFlights(AnimationSource* flights) { _flights = flights; }
    // The adverts (to show GET as unavailable while no video is there) and the term tables; optional.
    void SetServices(IAdsService* ads, Localization* texts) {
        _ads = ads;
        _texts = texts;
    }
    // GET needs a video that is not there: drawn as unavailable and tapping it only says so.
    bool IsGetUnavailable() const;
    // Opened by the player's press on a boost's button, not offered unasked.
    bool AskedByPlayer() const { return _askedByPlayer; }
    void OnArgsSet(DialogInitArgs& args) override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    // Declined: closes and asks for the deny advert.
    void Close() override;
    // Taken (the get button's action).
    void Take() { OnGet(); }

private:
    void OnGet();

    Parts _parts;
    GetBoostDialogArgs* _args = nullptr;
    bool _askedByPlayer = false;
    AnimationSource* _flights = nullptr;
    IAdsService* _ads = nullptr;
    Localization* _texts = nullptr;
    bool _shownUnavailable = false;
    std::map<PurchaseId, std::string> _icons;
    engine::ScopedConnection _get;
    bool _taken = false;
};

}  // namespace game
