#pragma once
// RateUsShower: asks for a rating once per save, when the truck model with number SKIN_NUMBER is
// applied, or the last authored model when there are fewer (the question belongs to a player who
// has come far; "RATE_APP" remembers that it was asked).
#include "engine/base/Event.h"
#include "engine/scene/Component.h"

#include <functional>

namespace game {

class IDataProvider;
class IDialogController;
class TruckModelController;

class RateUsShower final : public engine::Component {
public:
    static constexpr const char* RateAppKey = "RATE_APP";
    static constexpr int SKIN_NUMBER = 3;

    void Initialize(TruckModelController& models, IDataProvider& data, IDialogController& dialogs);
    // The same over the things it reads of the model controller (`isLastModel` may be empty).
    void Initialize(engine::Event<>& skinApplied, std::function<int()> currentModelNumber, IDataProvider& data,
                    IDialogController& dialogs, std::function<bool()> isLastModel = {});
    void OnDestroy() override { _applied = {}; }

private:
    void OnSkinApplied();

    std::function<int()> _modelNumber;
    std::function<bool()> _isLastModel;
    IDataProvider* _data = nullptr;
    IDialogController* _dialogs = nullptr;
    engine::ScopedConnection _applied;
};

}  // namespace game
