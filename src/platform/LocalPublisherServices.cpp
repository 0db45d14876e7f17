/*
 * Answers consent, start-up and attribution requests locally and reports back through callbacks.
 * ShowConsent and Start only leave pending state behind; Tick, hooked into the world's Update
 * phase, delivers it, so a receiver is not called from inside the request itself. An answer,
 * whether from the mode, the stored preference or a sheet button, passes through Answer.
 * Registration and login events carry the user id held at that moment, so SetUserId has to come
 * before them.
 */
#include "platform/LocalPublisherServices.h"

#include "engine/base/Log.h"
#include "engine/base/Preferences.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "platform/OverlayWidgets.h"

#include <fmt/format.h>
#include <random>

namespace platform {

// The match is exact and case-sensitive: "ask" gives Ask, while "Ask" or an empty text gives
// nullopt and leaves the fallback to the caller.
std::optional<ConsentMode> ParseConsentMode(std::string_view text) {
    if (text == "ask") return ConsentMode::Ask;
    if (text == "accept") return ConsentMode::Accept;
    if (text == "decline") return ConsentMode::Decline;
    return std::nullopt;
}

LocalPublisherServices::LocalPublisherServices(engine::World& world, engine::Preferences& preferences, IEventDestination& tracker,
                                               ConsentMode mode)
    : _world(world), _preferences(preferences), _tracker(tracker), _mode(mode) {
    _hook = _world.AddHook(engine::LoopPhase::Update, [this] { Tick(); });
    // Clearing the flag and the sheet pointer here keeps the destructor and later calls from
    // reaching into objects the world has torn down.
    _worldDestroying = _world.Destroying.Connect([this] {
        _worldAlive = false;
        _sheet = nullptr;
    });
}

LocalPublisherServices::~LocalPublisherServices() {
    // The click handlers capture this, so they are cut before anything else goes, even when the
    // world is already gone.
    _acceptClick.Disconnect();
    _declineClick.Disconnect();
    if (!_worldAlive) return;
    _world.RemoveHook(_hook);
    if (_sheet && _world.IsAlive(_sheet)) _world.DestroyImmediate(*_sheet);
}

void LocalPublisherServices::ShowConsent(IConsentReceiver& receiver, const std::string& languageCode,
                                         const std::string& documentName) {
    // Only the address is kept, so the receiver must outlive the delivery of the answer in Tick.
    _consentReceiver = &receiver;
    engine::Log::Info("[Publisher] Privacy agreement \"{}\" in \"{}\"", documentName, languageCode);
    // Decline mode is tested before the stored answer, so it wins over an earlier acceptance and
    // overwrites it with 0.
    if (_mode == ConsentMode::Decline) {
        Answer(false);
        return;
    }
    // An earlier acceptance stands; a decline is asked again, so the player may change their mind.
    if (_mode == ConsentMode::Accept || _preferences.GetInt(ConsentPreference, -1) == 1) {
        Answer(true);
        return;
    }
    BuildSheet();
}

// Saves the answer and queues it for Tick. The sheet is hidden, not destroyed, so that BuildSheet
// can show it again. Two answers before the next tick leave only the later one to deliver.
void LocalPublisherServices::Answer(bool accepted) {
    _preferences.SetInt(ConsentPreference, accepted ? 1 : 0);
    if (_sheet && _world.IsAlive(_sheet)) _sheet->SetActive(false);
    _pendingAnswer = accepted;
}

bool LocalPublisherServices::IsConsentShown() const { return _sheet && _world.IsAlive(_sheet) && _sheet->ActiveSelf(); }

void LocalPublisherServices::Tick() {
    // An answer given before ShowConsent has supplied a receiver stays queued until there is one.
    if (_pendingAnswer && _consentReceiver) {
        bool accepted = *_pendingAnswer;
        // Cleared before the callback, so an answer queued from inside the callback is kept for
        // the next tick.
        _pendingAnswer.reset();
        engine::Log::Info("[Publisher] Privacy agreement {}", accepted ? "accepted" : "declined");
        if (accepted)
            _consentReceiver->OnUserHasAcceptedGDPR(false);
        else
            _consentReceiver->OnUserHasDeclinedGDPR();
    }
    // Checked after the consent callback: if that callback calls Start, the attribution data goes
    // out in this same tick. Without a receiver the flag stays set and the data waits.
    if (_attributionDue && _attribution) {
        _attributionDue = false;
        _attribution->OnConversionDataSuccess(
            {{"af_status", "Organic"}, {"media_source", "local"}, {"is_first_launch", _firstLaunch ? "true" : "false"}});
        _attribution->OnAppOpenAttribution({{"link", ""}, {"media_source", "local"}});
    }
}

void LocalPublisherServices::Start(const PublisherStartParameters& p) {
    // A second call is ignored, so attribution data falls due once per instance.
    if (_started) return;
    _started = true;
    // Keys stay out of the log: only whether they were set.
    engine::Log::Info(
        "[Publisher] Started (publisher id {}, secret key {}, tracker key {}, attribution key {}; "
        "crash reports {}, location tracking {}, tracking authorisation wait {} s)",
        p.publisherId.empty() ? "unset" : p.publisherId, p.secretKey.empty() ? "unset" : "set",
        p.trackerSdkKey.empty() ? "unset" : "set", p.attributionDevKey.empty() ? "unset" : "set", p.crashReports ? "on" : "off",
        p.locationTracking ? "on" : "off", p.trackingAuthorisationWait);
    _attributionDue = true;
}

std::string LocalPublisherServices::GenerateUserId() {
    std::random_device rd;
    // Each half joins two 32-bit draws, the first shifted into the upper bits. Zero padding keeps
    // the id at 32 hex digits: a half of 1 prints as 0000000000000001.
    std::uint64_t a = (static_cast<std::uint64_t>(rd()) << 32) ^ rd();
    std::uint64_t b = (static_cast<std::uint64_t>(rd()) << 32) ^ rd();
    // Making an id marks this run as the first launch, which Tick reports in the attribution data.
    _firstLaunch = true;
    return fmt::format("{:016x}{:016x}", a, b);
}

void LocalPublisherServices::ReportRegistration() { _tracker.LogEvent("registration", {{"user_id", _userId}}); }
void LocalPublisherServices::ReportLogin() { _tracker.LogEvent("login", {{"user_id", _userId}}); }
void LocalPublisherServices::Log(const std::string& text) { engine::Log::Info("[Publisher] {}", text); }

void LocalPublisherServices::BuildSheet() {
    // A sheet hidden by an earlier answer is reused with its button connections intact; building
    // another would leave two in the world.
    if (_sheet && _world.IsAlive(_sheet)) {
        _sheet->SetActive(true);
        return;
    }
    engine::GameObject& root = MakeOverlayCanvas(_world, "ConsentSheet", 900);
    _sheet = &root;
    engine::GameObject& shade = MakeRect(_world, root, "Shade", {0, 0}, {1, 1}, {0, 0}, {0, 0});
    AddImage(shade, {0, 0, 0, 0.6f});
    engine::GameObject& panel = MakeRect(_world, root, "Panel", {0.5f, 0.5f}, {0.5f, 0.5f}, {640, 620}, {0, 0});
    AddImage(panel, {0.97f, 0.97f, 0.95f, 1}, 32);
    engine::GameObject& title = MakeRect(_world, panel, "Title", {0, 1}, {1, 1}, {0, 100}, {0, -70});
    AddText(title, "Your privacy", 48, {0.1f, 0.12f, 0.16f, 1}).SetBold(true);
    engine::GameObject& body = MakeRect(_world, panel, "Body", {0.5f, 0.5f}, {0.5f, 0.5f}, {560, 300}, {0, 30});
    auto& text = AddText(body,
                         "We use your data to keep your progress, measure how the game is played and show "
                         "adverts. You can play either way; purchases and boosts need your consent.",
                         28, {0.2f, 0.22f, 0.26f, 1});
    text.SetWordWrap(true);
    // The button centres lie 290 apart and each is 270 wide, which leaves a gap of 20 and a row of
    // 560, the width of the body text.
    engine::Button& accept =
        MakeButton(_world, panel, "AcceptButton", {0.5f, 0}, {270, 90}, {-145, 90}, "Accept", {0.2f, 0.65f, 0.3f, 1});
    engine::Button& decline =
        MakeButton(_world, panel, "DeclineButton", {0.5f, 0}, {270, 90}, {145, 90}, "Decline", {0.55f, 0.55f, 0.6f, 1});
    _acceptClick = accept.onClick.Connect([this] { Answer(true); });
    _declineClick = decline.onClick.Connect([this] { Answer(false); });
}

}  // namespace platform
