#pragma once
// PremShopDialog: the premium shop: one scrolling page of purchase cards in sections under a tab
// bar; every card buys through the purchases.
#include "ui/PurchaseView.h"
#include "uikit/Dialog.h"

#include <vector>

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace game {

class TavikController;

class PremShopDialog final : public Dialog, public IReceivingArgs<PremShopDialogInitArgs> {
public:
    void SetPurchaseViews(std::vector<PurchaseView*> views) { _purchaseViews = std::move(views); }
    const std::vector<PurchaseView*>& PurchaseViews() const { return _purchaseViews; }

    void Initialize(const PurchaseView::Services& services) { _services = services; }
    // Reports the show and sets up every card in order (a card that fails is logged and hidden).
    void SetArgs(PremShopDialogInitArgs& args) override;
    void OnArgsSet(DialogInitArgs& args) override;
    void Update() override;
    void OnDestroy() override;
    // The privacy agreement was declined: the cards have no prices; a panel over the page says
    // why and offers REVIEW (null: no notice).
    void SetConsent(TavikController* consent) { _consent = consent; }
    bool IsConsentNoticeShown() const;
    engine::Button* ReviewButton() const { return _review; }

private:
    void BuildConsentNotice();

    TavikController* _consent = nullptr;
    engine::GameObject* _notice = nullptr;
    engine::Button* _review = nullptr;
    engine::ScopedConnection _reviewClick;
    std::vector<PurchaseView*> _purchaseViews;
    PurchaseView::Services _services;
};

}  // namespace game
