/*
 * Turns game signals into short captions that fade out by themselves. Initialize subscribes to
 * damage, full storage, pad changes and ended purchases, and those handlers all end in Show, which
 * stores the term, restarts the countdown in _left and fills the label. Update runs that countdown
 * down and derives the group's opacity from it. The handlers capture this, so their scoped
 * connections are cleared in OnDestroy.
 */
#include "ui/CaptionsView.h"

#include "core/components/LocalizedText.h"
#include "core/utils/Localization.h"
#include "engine/base/Log.h"
#include "engine/scene/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/InputSystem.h"
#include "engine/ui/Text.h"
#include "monetization/IPurchaseData.h"
#include "monetization/PurchaseHandler.h"
#include "monetization/PurchaseId.h"
#include "truck/HealthController.h"
#include "truck/PlayerInstanceController.h"
#include "truck/TrashStorage.h"
#include "ui/DesktopSettings.h"

#include <algorithm>

namespace game {

void CaptionsView::Initialize(DesktopSettings& settings, Localization& localization, PlayerInstanceController* player,
                              PurchaseHandler* purchases) {
    // The pad connection is added on any first call, so a non-empty list means the wiring is done.
    if (!_connections.empty()) return;
    _settings = &settings;
    _localization = &localization;
    if (player) {
        _connections.push_back(player->GetHealthController().HealthChanged.Connect([this](HealthChangedEventArgs e) {
            if (e.IsDamage()) Show("CAPTION_HIT");
        }));
        _connections.push_back(player->GetTrashStorage().StorageIsFull.Connect([this] { Show("CAPTION_STORAGE_FULL"); }));
    }
    _connections.push_back(engine::InputSystem::Of(GetWorld()).PadConnectionChanged.Connect([this](bool connected) {
        Show(connected ? "CAPTION_PAD_CONNECTED" : "CAPTION_PAD_DISCONNECTED");
    }));
    if (purchases)
        _connections.push_back(purchases->PurchaseWithdrawn.Connect([this](IPurchaseData& p) {
            if (p.IsPurchaseTemporary()) Show("CAPTION_BOOST_ENDED", {std::string(ToString(p.Id()))});
        }));
}

void CaptionsView::Start() {
    if (_group) _group->SetAlpha(0);
}

void CaptionsView::Show(const std::string& term, std::vector<std::string> args) {
    // Without settings (before Initialize) captions count as on.
    if (_settings && !_settings->Captions()) return;
    // Logs a new term or one whose predecessor has run out, so a burst of hits writes one line.
    if (_left <= 0 || term != _term) engine::Log::Info("[Captions] {}", term);
    _term = term;
    _left = ShowSeconds;
    if (_label) {
        auto& label = LocalizedText::Of(*_label);
        if (_localization) label.Initialize(_localization);
        // A named argument is a term itself (a boost's name): its text goes in.
        for (auto& a : args)
            if (_localization) a = _localization->Translate(a);
        label.SetTerm(term, std::move(args));
    }
    if (_group) _group->SetAlpha(1);
}

void CaptionsView::Update() {
    if (_left <= 0) return;
    _left -= GetWorld().GetTime().unscaledDeltaTime;
    // Opacity stays at 1 until the last FadeSeconds: with 0.2 s left, 0.2 / 0.4 gives 0.5.
    if (_group) _group->SetAlpha(std::clamp(_left / FadeSeconds, 0.0f, 1.0f));
}

}  // namespace game
