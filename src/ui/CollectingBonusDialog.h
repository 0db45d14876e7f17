#pragma once
// CollectingBonusDialog: the reward of a collected bonus: take it, or watch a video for twice as
// much. When no video can be shown or it fails, the plain reward is paid all the same and the
// dialog says why before it closes. A collected bonus is never lost: closing the dialog any other
// way pays the plain reward, and while the purchases have not started (no consent given) an
// authored amount of money is paid instead.
#include "engine/base/Event.h"
#include "engine/tweens/TweenHandle.h"
#include "monetization/PurchaseId.h"
#include "uikit/Dialog.h"

#include <vector>

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

class AudioController;
class IDialogPurchases;
class IPlayerResourceService;
class Localization;

class CollectingBonusDialog final : public Dialog {
public:
    static constexpr float MessageDuration = 2.0f;  // seconds the reason stays before closing
    enum class X2State { None, WaitingForVideo, PaidSingle, PaidDouble };

    struct Parts {
        engine::Button* takeBtn = nullptr;
        engine::Button* takeX2Btn = nullptr;
        PurchaseId bonusPurchaseData = PurchaseId::LOCATION_BONUS_REWARD_DEFAULT;
        PurchaseId x2BonusPurchaseData = PurchaseId::LOCATION_BONUS_REWARD_X2;
        engine::Text* amountText = nullptr;
        engine::Text* messageText = nullptr;  // the reason a doubled reward was paid single
        double fallbackMoney = 0;             // paid when the bonus purchase is not there
    };
    void SetParts(const Parts& parts) { _parts = parts; }
    void Initialize(IDialogPurchases* purchases, AudioController* audio, Localization* localization,
                    IPlayerResourceService* resources = nullptr);
    void Close() override;
    void OnDestroy() override;

    void Take();
    void TakeX2();
    X2State State() const { return _state; }

private:
    void PaySingleBecause(const char* reasonTerm);
    void PaySingle();
    bool HasBonusPurchase() const;
    void SetButtonsInteractable(bool on);

    Parts _parts;
    IDialogPurchases* _purchases = nullptr;
    AudioController* _audio = nullptr;
    Localization* _localization = nullptr;
    IPlayerResourceService* _resources = nullptr;
    X2State _state = X2State::None;
    std::vector<engine::ScopedConnection> _connections;
    engine::TweenHandle _closeLater;
    bool _initialized = false;
};

}  // namespace game
