/*
 * Holds back the publisher services and the purchases until the privacy agreement is accepted. The
 * answer comes back through the consent callbacks, and acceptance leads to InitializeServices,
 * which starts the services, identifies the player and then starts the purchases. Attribution data
 * is only written to the services' log.
 */
#include "monetization/TavikController.h"

#include "core/save/IDataProvider.h"
#include "engine/base/Log.h"
#include "monetization/PremPurchaseController.h"
#include "monetization/TavikConsts.h"

#include <nlohmann/json.hpp>

namespace game {

TavikController::TavikController(platform::IPublisherServices& services, platform::PublisherStartParameters parameters)
    : _services(services), _parameters(std::move(parameters)) {}

void TavikController::Initialize(IDataProvider& dataProvider, PremPurchaseController& purchaseController) {
    // Both pointers are stored before the agreement is shown, because InitializeServices returns
    // without doing anything while either is null.
    _dataProvider = &dataProvider;
    _premPurchaseControllerController = &purchaseController;
    ShowGdpr();
}

void TavikController::ShowGdpr() { _services.ShowConsent(*this, TavikConsts::LANGUAGE_CODE, TavikConsts::ConsentDocument); }

void TavikController::OnUserHasAcceptedGDPR(bool) {
    _declined = false;
    InitializeServices();
}

void TavikController::OnUserHasDeclinedGDPR() {
    _declined = true;
    engine::Log::Info("[TavikController] The privacy agreement was declined: publisher services and purchases stay off");
}

void TavikController::OnGDPRError() {
    // The game stays playable without the services rather than quitting.
    engine::Log::Error("[TavikController] The privacy agreement could not be shown; publisher services stay off");
}

void TavikController::InitializeServices() {
    // The agreement can be shown again through ReviewConsent, so acceptance may arrive twice; the
    // services and the purchases still start once.
    if (_servicesStarted || !_dataProvider || !_premPurchaseControllerController) return;
    _servicesStarted = true;
    _services.Start(_parameters);
    _services.SetAttributionReceiver(this);
    AuthorizeUser();
    _premPurchaseControllerController->Initialize();
}

void TavikController::AuthorizeUser() {
    std::string id = _dataProvider->GetString(PlayerIdKey);
    if (id.empty()) {
        id = _services.GenerateUserId();
        _services.Log("Generated user identifier: " + id);
        _services.SetUserId(id);
        // Saved under the key so that the next start finds it and takes the other branch, which
        // reports a login but no registration.
        _dataProvider->SetString(PlayerIdKey, id);
        _services.ReportRegistration();
    } else {
        _services.SetUserId(id);
        _services.Log("Current user: " + _services.CurrentUserId() + ", user id: " + id);
    }
    _services.ReportLogin();
}

void TavikController::OnConversionDataSuccess(const std::map<std::string, std::string>& data) {
    _services.Log("onConversionDataSuccess: \n" + nlohmann::json(data).dump());
}

void TavikController::OnAppOpenAttribution(const std::map<std::string, std::string>& data) {
    _services.Log("onAppOpenAttribution: \n" + nlohmann::json(data).dump());
}

}  // namespace game
