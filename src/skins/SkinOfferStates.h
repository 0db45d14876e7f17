#pragma once
// The shop stand's two states: the offer on show (button, buying, wearing) and the pause after a
// purchase or a skin change before the next offer.
#include "engine/base/Event.h"
#include "engine/scene/StateMachine.h"
#include "engine/time/Routine.h"
#include "skins/SkinOffer.h"

namespace game {

class Zorbel;

class SkinOfferBaseState : public engine::IState {
public:
    explicit SkinOfferBaseState(SkinOffer::FieldsBuffer& buffer) : Buffer(buffer) {}
    void Enter() override {}
    void Exit(std::function<void()> onComplete) override { onComplete(); }
    virtual void OnTruckEnter(Zorbel&) {}
    virtual void OnTruckExit(Zorbel&) {}
    virtual void OnButtonPressed() {}

protected:
    SkinOffer::FieldsBuffer& Buffer;
};

class SkinOfferDisplayedTruckState final : public SkinOfferBaseState {
public:
    using SkinOfferBaseState::SkinOfferBaseState;
    void Enter() override;
    void Exit(std::function<void()> onComplete) override;
    void OnTruckEnter(Zorbel&) override;
    void OnTruckExit(Zorbel&) override;
    void OnButtonPressed() override;

private:
    void Show();
    engine::ScopedConnection _modelNumber, _bought, _skinChanged;
    bool _active = false;
};

class SkinOfferHiddenTruckState final : public SkinOfferBaseState {
public:
    using SkinOfferBaseState::SkinOfferBaseState;
    void Enter() override;
    void Exit(std::function<void()> onComplete) override;

private:
    engine::Routine Wait();
    engine::RoutineHandle _wait;
};

}  // namespace game
