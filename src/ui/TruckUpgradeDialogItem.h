#pragma once
// TruckUpgradeDialogItem: one row of the truck upgrade dialog: level, description, current and
// next value, and the buy button priced in money; refreshes whenever the money changes.
#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "ui/TruckUpgradeItemModel.h"

#include <functional>
#include <memory>

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class Localization;

class IPlayerResourceService;
class ITruckCharacteristicManager;

class TruckUpgradeDialogItem final : public engine::Component {
public:
    struct Widgets {
        engine::Text* Level = nullptr;
        engine::Text* Description = nullptr;
        engine::Text* CurrentValue = nullptr;
        engine::Text* NextValue = nullptr;
        engine::Button* Buy = nullptr;
        engine::Image* BuyImage = nullptr;
        engine::Text* Price = nullptr;
        engine::GameObject* MoneyIcon = nullptr;
        engine::GameObject* Arrow = nullptr;
        engine::Image* Icon = nullptr;
    };
    static constexpr engine::Color ActivePriceColor{1, 1, 1, 1};
    static constexpr engine::Color InactivePriceColor{0.75f, 0.75f, 0.75f, 1};
    static constexpr engine::Color ActiveButtonColor{0.25f, 0.75f, 0.3f, 1};
    static constexpr engine::Color InactiveButtonColor{0.45f, 0.47f, 0.5f, 1};

    // Builds the row's widgets under `root` (a rect of the dialog's items list).
    static Widgets BuildRow(engine::GameObject& root, float height);
    // The description shown for a characteristic (the text keyed by its enum name).
    static std::string DescriptionOf(TruckCharacteristicType type);

    void SetWidgets(const Widgets& widgets) { _widgets = widgets; }
    // Played on a buy click (CASH_REGISTER at 0.8), before the purchase.
    void SetBuySound(std::function<void()> play) { _playBuySound = std::move(play); }

    void Setup(const TruckUpgradeData& data, ITruckCharacteristicManager& characteristics, IPlayerResourceService& resources);
    void UpdateItem();
    // The buy click: spends the price and appends the upgrade only when the spend succeeded.
    bool OnBuyClicked();

    TruckCharacteristicType Type() const { return _model ? _model->Type() : TruckCharacteristicType{}; }
    engine::Button* BuyButton() const { return _widgets.Buy; }
    const TruckUpgradeItemModel* Model() const { return _model.get(); }

    void OnDestroy() override;

    void SetLocalization(Localization* localization) { _localization = localization; }

private:
    Widgets _widgets;
    std::unique_ptr<TruckUpgradeItemModel> _model;
    std::function<void()> _playBuySound;
    Localization* _localization = nullptr;
    engine::ScopedConnection _appended, _spent, _upgraded, _click;
};

}  // namespace game
