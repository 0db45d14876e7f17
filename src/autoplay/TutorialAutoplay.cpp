/*
 * Plays the tutorial by pressing the buttons its steps and hints ask for. Step() runs on each
 * Update, takes a turn once per ActionInterval and tries its cases in order: the two shop steps, a
 * window that blocks a queued hint, the hint's pointer target, then a tap on the hint itself. A
 * case that acts ends the turn, so the later ones wait. AllowsOwnUpgrades() and Describe() only
 * read the tutorial's state and press nothing.
 */
#include "autoplay/TutorialAutoplay.h"

#include "economy/TruckCharacteristicType.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "tutorial/CanvasCharacterView.h"
#include "tutorial/CanvasCharactersController.h"
#include "tutorial/DialogBubbleView.h"
#include "tutorial/TutorController.h"
#include "tutorial/TutorLauncher.h"
#include "tutorial/UiTutorTarget.h"
#include "ui/TruckUpgradeDialog.h"
#include "ui/TruckUpgradeDialogItem.h"
#include "uikit/Dialog.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace game {

TutorialAutoplay::TutorialAutoplay(engine::World& world) : _world(world) {
    // Can be null when the object is built without Create(); Step() looks again until a launcher
    // turns up.
    _launcher = world.FindObjectOfType<TutorLauncher>();
    _hook = world.ConnectHook(engine::LoopPhase::Update, [this] { Step(); });
}

TutorialAutoplay::~TutorialAutoplay() = default;

std::unique_ptr<TutorialAutoplay> TutorialAutoplay::Create(engine::World& world) {
    if (!world.FindObjectOfType<TutorLauncher>()) return nullptr;
    return std::make_unique<TutorialAutoplay>(world);
}

// The ids come as plain ints because the header does not declare the tutorial's enums. A missing
// or finished sequence, an index outside its steps (such as -1) and a step already completed all
// give false.
bool TutorialAutoplay::IsCurrent(int sequence, int step) const {
    TutorController* controller = _launcher ? _launcher->Controller() : nullptr;
    if (!controller || !controller->HasSequence(static_cast<TutorSequenceId>(sequence))) return false;
    TutorSequence& s = controller->GetSequence(static_cast<TutorSequenceId>(sequence));
    if (s.IsSequenceCompleted()) return false;
    const int index = s.CurrentlyActiveStep();
    if (index < 0 || index >= static_cast<int>(s.Steps().size())) return false;
    const TutorStep& current = *s.Steps()[static_cast<std::size_t>(index)];
    return static_cast<int>(current.Id()) == step && !current.IsCompleted();
}

// Either completion flag is enough to release a sequence's hold, and a sequence the controller
// lacks does not hold at all. Both sequences must be clear for true; without a controller the
// answer is true at once.
bool TutorialAutoplay::AllowsOwnUpgrades() const {
    TutorController* controller = _launcher ? _launcher->Controller() : nullptr;
    if (!controller) return true;
    for (TutorSequenceId id : {TutorSequenceId::TutorUpgrades, TutorSequenceId::TutorFastUpgradeBtn})
        if (controller->HasSequence(id) && !controller->GetSequence(id).IsSequenceCompleted() &&
            !controller->GetSequence(id).IsSequenceCompletedDb())
            return false;
    return true;
}

// False means nothing was pressed, because the target, its button or the button's interactable
// state was missing. Step() relies on that to go on to its next case.
bool TutorialAutoplay::PressTarget(int targetType) {
    UiTutorTarget* target = CanvasCharactersController::FindUiTutorTarget(static_cast<UiTutorTargetType>(targetType));
    if (!target) return false;
    auto* button = target->gameObject().GetComponentInChildren<engine::Button>();
    if (!button || !button->IsInteractable()) return false;
    button->onClick.Invoke();
    ++_presses;
    return true;
}

void TutorialAutoplay::Step() {
    if (!_launcher) _launcher = _world.FindObjectOfType<TutorLauncher>();
    if (!_launcher || !_launcher->Controller()) return;
    // Real time: several lessons are answered inside a dialog, which holds play.
    const double now = _world.GetTime().unscaledTime;
    if (now < _nextAction) return;
    _nextAction = now + ActionInterval;
    CanvasCharactersController* characters = _launcher->Characters();
    const CharacterRequest* hint = characters ? characters->CurrentRequest() : nullptr;

    // The shop step: buy what the hint asks for (the storage row), then close the shop.
    if (IsCurrent(static_cast<int>(TutorSequenceId::TutorUpgrades), static_cast<int>(TutorStepId::TutorUpgradesStep2))) {
        for (TruckUpgradeDialog* dialog : _world.FindObjectsOfType<TruckUpgradeDialog>()) {
            if (dialog->IsClosed()) continue;
            if (TruckUpgradeDialogItem* row = dialog->Item(TruckCharacteristicType::STORAGE_VOLUME))
                if (row->BuyButton()) {
                    row->BuyButton()->onClick.Invoke();
                    ++_presses;
                }
            // An open shop ends the turn even when the row had no button to press, so the hint's
            // own cases wait. With no shop open the loop runs out and the hint is followed
            // instead.
            return;
        }
    }
    if (IsCurrent(static_cast<int>(TutorSequenceId::TutorUpgrades), static_cast<int>(TutorStepId::TutorUpgradesStep3))) {
        // The marked close button is tried first. Closing the dialog directly is the fallback when
        // that button cannot be pressed, and it does not count as a press.
        if (PressTarget(static_cast<int>(UiTutorTargetType::DialogCloseButton))) return;
        for (Dialog* dialog : _world.FindObjectsOfType<Dialog>())
            if (!dialog->IsClosed() && dialog->Type() == DialogType::TRUCK_UPGRADE) {
                dialog->Close();
                return;
            }
    }
    if (!hint) {
        // Clearing the number makes the next hint start its own reading time.
        _hintSeen = 0;
        // A hint waiting behind a window (an offer, a level-up): the player closes the window.
        if (characters && characters->QueuedRequests() > 0)
            for (Dialog* dialog : _world.FindObjectsOfType<Dialog>())
                if (!dialog->IsClosed()) {
                    dialog->Close();
                    ++_presses;
                    // One window per turn: the next turn decides afresh whether a hint is still
                    // blocked.
                    return;
                }
        return;
    }
    // Follow the hand: press what the hint points at.
    if (hint->NeedToShowPointer && hint->PointerTargetType != UiTutorTargetType::UpgradeDialogItemBuyBtn &&
        hint->PointerTargetType != UiTutorTargetType::DialogCloseButton && PressTarget(static_cast<int>(hint->PointerTargetType)))
        return;
    // A hint waiting for a tap is read, then tapped away.
    if (characters->CurrentRequestNumber() != _hintSeen) {
        // Reached only when no pointer target was pressed this turn, so the reading time starts
        // here. A hint first noted at 20.0 is tapped away from 21.5 on.
        _hintSeen = characters->CurrentRequestNumber();
        _hintSince = now;
    }
    if (hint->HideByClick && now - _hintSince >= ReadDelay && hint->DisplayedCharacterView) {
        CanvasCharacterView& view = *hint->DisplayedCharacterView;
        view.CharacterButton().onClick.Invoke();  // completes the typing first
        // The first tap may already have dismissed the view, so the second goes out only while it
        // is still showing. The pair counts as one press.
        if (view.IsShowing()) view.CharacterButton().onClick.Invoke();
        ++_presses;
    }
}

std::string TutorialAutoplay::Summary() const {
    std::vector<std::string> done = _launcher ? _launcher->CompletedSequences() : std::vector<std::string>{};
    std::string summary = fmt::format("tutorial completed={} ({})", done.size(), fmt::join(done, ", "));
    if (std::string state = Describe(); !state.empty()) summary += " " + state;
    return summary;
}

// Builds up to two parts with a space between them: the waiting steps, then the current hint or,
// without one, the queued count and the open dialogs. The result is empty when there is nothing to
// tell, and Summary() then adds nothing.
std::string TutorialAutoplay::Describe() const {
    std::string out;
    // The current step of every sequence still running.
    std::vector<std::string> waiting;
    if (TutorController* controller = _launcher ? _launcher->Controller() : nullptr)
        for (auto& s : controller->Sequences()) {
            const int i = s->CurrentlyActiveStep();
            // An index below 0 means no step is active, and it must not reach Steps() as a
            // subscript.
            if (s->IsSequenceCompleted() || s->IsSequenceCompletedDb() || i < 0) continue;
            waiting.emplace_back(ToString(s->Steps()[static_cast<std::size_t>(i)]->Id()));
        }
    if (!waiting.empty()) out += fmt::format("waiting at {}", fmt::join(waiting, ", "));
    const CharacterRequest* hint = _launcher && _launcher->Characters() ? _launcher->Characters()->CurrentRequest() : nullptr;
    if (hint) {
        out += fmt::format("{}hint={}", out.empty() ? "" : " ", hint->TextKey);
        if (hint->NeedToShowPointer) {
            // The same lookup as in PressTarget(), so "(not found)" tells why the pointer could
            // not be followed.
            const bool found = CanvasCharactersController::FindUiTutorTarget(hint->PointerTargetType) != nullptr;
            out +=
                fmt::format(" pointing at target {}{}", static_cast<int>(hint->PointerTargetType), found ? "" : " (not found)");
        }
    } else if (_launcher && _launcher->Characters() && _launcher->Characters()->QueuedRequests() > 0) {
        out += fmt::format("{}hints queued={}", out.empty() ? "" : " ", _launcher->Characters()->QueuedRequests());
        for (Dialog* d : _world.FindObjectsOfType<Dialog>())
            if (!d->IsClosed()) out += fmt::format(" behind {}", DialogTypeName(d->Type()));
    }
    return out;
}

}  // namespace game
