#pragma once
// LocalPublisherServices: the publisher's services of this build. The privacy agreement is a
// sheet over the game on the first start in a window (the answer is kept in the preferences);
// headless runs answer from the command line. Start-up only logs its parameters (never the
// keys), user ids are made here, and the tracker's and attribution callbacks carry local data.
#include "engine/base/Event.h"
#include "platform/IPublisherServices.h"

#include <optional>
#include <string>
#include <string_view>

namespace engine {
class GameObject;
class Preferences;
class World;
}  // namespace engine

namespace platform {

// How the agreement is answered: by the player on a sheet, or at once.
enum class ConsentMode { Ask = 0, Accept = 1, Decline = 2 };
std::optional<ConsentMode> ParseConsentMode(std::string_view text);  // "ask", "accept", "decline"

class LocalPublisherServices final : public IPublisherServices {
public:
    // 1 accepted, 0 declined; missing until the player answered.
    static constexpr const char* ConsentPreference = "PublisherConsent";

    LocalPublisherServices(engine::World& world, engine::Preferences& preferences, IEventDestination& tracker, ConsentMode mode);
    ~LocalPublisherServices() override;
    LocalPublisherServices(const LocalPublisherServices&) = delete;
    LocalPublisherServices& operator=(const LocalPublisherServices&) = delete;

    void ShowConsent(IConsentReceiver& receiver, const std::string& languageCode, const std::string& documentName) override;
    void Start(const PublisherStartParameters& parameters) override;
    bool IsStarted() const override { return _started; }
    void SetAttributionReceiver(IAttributionReceiver* receiver) override { _attribution = receiver; }
    std::string GenerateUserId() override;
    void SetUserId(const std::string& id) override { _userId = id; }
    std::string CurrentUserId() const override { return _userId; }
    void ReportRegistration() override;
    void ReportLogin() override;
    void Log(const std::string& text) override;
    IEventDestination& Tracker() override { return _tracker; }

    // The sheet's buttons (and tests).
    void Answer(bool accepted);
    bool IsConsentShown() const;
    engine::GameObject* ConsentSheet() const { return _sheet; }

private:
    void Tick();
    void BuildSheet();

    engine::World& _world;
    engine::Preferences& _preferences;
    IEventDestination& _tracker;
    ConsentMode _mode;
    IConsentReceiver* _consentReceiver = nullptr;
    IAttributionReceiver* _attribution = nullptr;
    std::optional<bool> _pendingAnswer;  // delivered on the next frame, as the SDK calls back
    bool _attributionDue = false;
    bool _started = false;
    bool _firstLaunch = false;
    std::string _userId;
    engine::EventToken _hook = 0;
    engine::GameObject* _sheet = nullptr;
    engine::ScopedConnection _acceptClick, _declineClick;
    bool _worldAlive = true;  // the world may go first
    engine::ScopedConnection _worldDestroying;
};

}  // namespace platform
