#pragma once
// TavikController: the publisher services glue: asks for the privacy agreement first; only once
// it is accepted starts the services, identifies the player ("PLAYER_ID", made once) and starts
// the purchase controller. Declining leaves purchases unstarted; the game plays on without them.
#include "platform/IPublisherServices.h"

#include <map>
#include <string>

namespace game {

class IDataProvider;
class PremPurchaseController;

class TavikController final : public platform::IConsentReceiver, public platform::IAttributionReceiver {
public:
    static constexpr const char* PlayerIdKey = "PLAYER_ID";

    TavikController(platform::IPublisherServices& services, platform::PublisherStartParameters parameters);
    TavikController(const TavikController&) = delete;
    TavikController& operator=(const TavikController&) = delete;

    // Stores both and asks for consent at once.
    void Initialize(IDataProvider& dataProvider, PremPurchaseController& purchaseController);

    void OnUserHasAcceptedGDPR(bool withAdvertising) override;
    void OnUserHasDeclinedGDPR() override;
    void OnGDPRError() override;
    void OnConversionDataSuccess(const std::map<std::string, std::string>& data) override;
    void OnAppOpenAttribution(const std::map<std::string, std::string>& data) override;

    bool ServicesStarted() const { return _servicesStarted; }
    // The player said no to the privacy agreement (purchases and videos are off until they agree).
    bool ConsentDeclined() const { return _declined && !_servicesStarted; }
    // Shows the agreement again, so the player may change their mind (the shop's REVIEW).
    void ReviewConsent() { ShowGdpr(); }

private:
    void ShowGdpr();
    void InitializeServices();
    void AuthorizeUser();

    platform::IPublisherServices& _services;
    platform::PublisherStartParameters _parameters;
    IDataProvider* _dataProvider = nullptr;
    PremPurchaseController* _premPurchaseControllerController = nullptr;
    bool _servicesStarted = false;
    bool _declined = false;
};

}  // namespace game
