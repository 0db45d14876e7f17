#pragma once
// ExchangerInteractiveObject: where loads are sold: the player's for money, a bot's for nothing
// but the show. Raises TrashSold for each sale (the effects and views listen to it), and
// PlayerTrashSold on the game events for the player's (the sale sound listens there).
#include "engine/base/Event.h"
#include "trash/TrashContent.h"
#include "world/InteractiveObject.h"

namespace game {

class IPlayerResourceService;
class PlayerInstanceController;

// One sale: who sold (the player's truck or a bot), how many pieces, and the money paid.
struct TrashSoldEventArgs {
    engine::Transform* Seller = nullptr;
    int TrashCount = 0;
    double Money = 0;
    bool ByPlayer = false;
};

class ExchangerInteractiveObject final : public InteractiveObject {
public:
    void Initialize(PlayerInstanceController& playerInstanceController);

    engine::Event<const TrashSoldEventArgs&> TrashSold;

    void OnTriggerEnter(engine::Collider& other) override;

    void SetExchangeAreaCenter(engine::Transform* center) { _exchangeAreaCenter = center; }
    engine::Vec3 ExchangeAreaCenter() const;
    int SalesCount() const { return _salesCount; }

    // Sum of BaseCost x count; also the money the player is paid before modifiers.
    static double MoneyFor(const TrashContent& content);

protected:
    void OnTruckEnter(Zorbel& truck) override;

private:
    engine::Transform* _exchangeAreaCenter = nullptr;
    IPlayerResourceService* _playerResourceService = nullptr;
    PlayerInstanceController* _player = nullptr;
    int _salesCount = 0;
};

}  // namespace game
