#pragma once
// The kinds of shop card: CommonPurchaseView (amount, price, availability and its time-limit
// countdown), ProgressPurchaseView (how many of the allowed purchases were made) and
// SkinPurchaseView (a truck paint: buy, apply or in use).
#include "truck/TruckSkinType.h"
#include "ui/PurchaseView.h"

namespace engine {
class Image;
class Slider;
}  // namespace engine

namespace game {

class TimeLimitTimer;

class CommonPurchaseView final : public PurchaseView {
public:
    void SetParts(engine::Text* amountText, TimeLimitTimer* limitTimer) {
        _amountText = amountText;
        _limitTimer = limitTimer;
    }

protected:
    void SetView() override { UpdateView(); }
    void UpdateView() override;

private:
    engine::Text* _amountText = nullptr;
    TimeLimitTimer* _limitTimer = nullptr;
};

class ProgressPurchaseView final : public PurchaseView {
public:
    void SetParts(engine::Slider* slider, engine::Text* sliderText) {
        _slider = slider;
        _sliderText = sliderText;
    }

protected:
    void SetView() override { UpdateView(); }
    void UpdateView() override;

private:
    engine::Slider* _slider = nullptr;
    engine::Text* _sliderText = nullptr;
};

class SkinPurchaseView final : public PurchaseView {
public:
    static constexpr const char* LOCALIZE_USED = "SKIN_USED";
    static constexpr const char* LOCALIZE_APPLY = "SKIN_APPLY";

    void SetParts(engine::Image* currencyImage) { _currencyImage = currencyImage; }
    TruckSkinType Skin() const { return _skinType; }
    void OnDisable() override { _skinChanged = {}; }

protected:
    void SetView() override;
    void UpdateView() override;
    void OnActionButtonClick() override;

private:
    enum class Mode { Buy, Apply, Used };
    engine::Image* _currencyImage = nullptr;
    TruckSkinType _skinType = TruckSkinType::DEFAULT;
    Mode _mode = Mode::Buy;
    engine::ScopedConnection _skinChanged;
};

}  // namespace game
