#pragma once
// PurchaseActionArgs: what a purchase's contents work with when applied or withdrawn. Any
// service may be missing (a content that needs it then says so and does nothing).
#include <map>

namespace game {

class IBotsFreezeService;
class IExperienceService;
class IPlayerResourceService;
class IPurchaseData;
class ITrashSellingButton;
class Modifier;
class PlayerInstanceController;
class SpawnerCleaner;

struct PurchaseActionArgs {
    IPurchaseData* Purchase = nullptr;
    // The modifier each content installed, by content; one map shared by every purchase.
    std::map<const void*, Modifier*>* ActiveModifiers = nullptr;
    game::IExperienceService* ExperienceService = nullptr;
    game::IPlayerResourceService* PlayerResourceService = nullptr;
    game::PlayerInstanceController* PlayerInstanceController = nullptr;
    ITrashSellingButton* TrashSellingButton = nullptr;
    SpawnerCleaner* Cleaner = nullptr;
    IBotsFreezeService* BotsFreezer = nullptr;
};

}  // namespace game
