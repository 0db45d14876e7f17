/*
 * Plays the tutorial through the input system, as taps and joystick drags, until the upgrades
 * lesson is over and a first upgrade is bought. Each frame Step finds what it needs, connects once
 * to the tutorial's events, then either taps something on screen or drives the truck. Events add
 * milestones and queue screenshots in _shots, which the owner must collect through
 * TakeShotRequest: while any is queued, no tap is made and the run cannot finish. Taps and drags
 * share one pointer, so a held drag is let go before a tap.
 */
#include "autoplay/PlaytestPlayer.h"

#include "economy/ITruckCharacteristicManager.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputSystem.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "trash/Trash.h"
#include "trash/TrashConfig.h"
#include "truck/PlayerInstanceController.h"
#include "truck/TrashCollector.h"
#include "truck/TrashStorage.h"
#include "truck/Zorbel.h"
#include "tutorial/CanvasCharacterView.h"
#include "tutorial/CanvasCharactersController.h"
#include "tutorial/TutorController.h"
#include "tutorial/TutorLauncher.h"
#include "tutorial/TutorSequence.h"
#include "tutorial/TutorStep.h"
#include "tutorial/UiTutorTarget.h"
#include "uikit/Dialog.h"
#include "world/ExchangerInteractiveObject.h"

#include <fmt/format.h>

#include <limits>

namespace game {

namespace {

// The step of the tutorial now under way, or None.
TutorStepId CurrentStep(TutorController& controller) {
    // Takes the first sequence, in the controller's order, that is unfinished both in this session
    // and in the save and whose active step is not completed.
    for (auto& s : controller.Sequences()) {
        if (s->IsSequenceCompleted() || s->IsSequenceCompletedDb()) continue;
        const int index = s->CurrentlyActiveStep();
        // A sequence with no step under way can give an index outside its list, and is passed
        // over.
        if (index < 0 || index >= static_cast<int>(s->Steps().size())) continue;
        const TutorStep& step = *s->Steps()[static_cast<std::size_t>(index)];
        if (!step.IsCompleted()) return step.Id();
    }
    return TutorStepId::None;
}

// Distance on the ground, so a difference in height does not count.
float Flat(engine::Vec3 a, engine::Vec3 b) {
    engine::Vec3 d = a - b;
    d.y = 0;
    return glm::length(d);
}

}  // namespace

PlaytestPlayer::PlaytestPlayer(engine::World& world) : _world(world), _input(engine::InputSystem::Of(world)) {
    _hook = world.ConnectHook(engine::LoopPhase::Update, [this] { Step(); });
}

PlaytestPlayer::~PlaytestPlayer() = default;

// Unscaled, so delays and timeouts here go on running while the game is paused.
double PlaytestPlayer::Now() const { return _world.GetTime().unscaledTime; }

void PlaytestPlayer::Mark(const std::string& name) { _milestones.push_back({name, Now()}); }

// Hands out at most one due request per call and removes it, which in turn lets Step tap again.
// With the count at 3, a request called first-upgrade becomes "03-first-upgrade".
std::optional<std::string> PlaytestPlayer::TakeShotRequest() {
    for (auto it = _shots.begin(); it != _shots.end(); ++it)
        if (it->first <= Now()) {
            std::string name = fmt::format("{:02}-{}", _shotCount++, it->second);
            _shots.erase(it);
            return name;
        }
    return std::nullopt;
}

// Until an upgrade has been bought, the time shown is the present one.
std::string PlaytestPlayer::Summary() const {
    std::string out = fmt::format("playtest: {} after {:.0f} s, {} screenshots",
                                  ReachedFirstUpgrade() ? "first upgrade bought" : "first upgrade NOT reached",
                                  _upgradeAt >= 0 ? _upgradeAt : Now(), _shotCount);
    for (const auto& m : _milestones) out += fmt::format("\nplaytest: {:6.1f} s {}", m.seconds, m.name);
    return out;
}

void PlaytestPlayer::Step() {
    // Looked up again each frame until found, since the scene's objects may appear after this
    // player.
    if (!_launcher) _launcher = _world.FindObjectOfType<TutorLauncher>();
    if (!_player) _player = _world.FindObjectOfType<PlayerInstanceController>();
    if (!_launcher || !_player || !_launcher->Controller()) return;
    TutorController& controller = *_launcher->Controller();
    // An empty list means the events are not connected yet, so this block runs once; running it
    // again would record each milestone twice.
    if (_connections.empty()) {
        // The first lesson began with the scene, before this player was there.
        const TutorStepId first = CurrentStep(controller);
        _shots.emplace_back(Now() + ShotDelay, first == TutorStepId::None ? std::string("start") : std::string(ToString(first)));
        if (first != TutorStepId::None) Mark(std::string(ToString(first)));
        _connections.push_back(controller.StepTriggered.Connect([this](TutorStepId id) {
            Mark(std::string(ToString(id)));
            _shots.emplace_back(Now() + ShotDelay, std::string(ToString(id)));
        }));
        _connections.push_back(controller.SequenceCompleted.Connect([this](TutorSequenceId id) {
            Mark(std::string(ToString(id)) + " completed");
            if (id == TutorSequenceId::TutorUpgrades) _shots.emplace_back(Now() + ShotDelay, "upgrades-lesson-done");
        }));
        _connections.push_back(_player->TruckCharacteristicManager().TruckUpgraded.Connect([this](TruckCharacteristicType) {
            // Later upgrades must not move the recorded time or add another milestone.
            if (_upgradeAt >= 0) return;
            _upgradeAt = Now();
            Mark("first upgrade bought");
            _shots.emplace_back(Now() + 0.3, "first-upgrade");
        }));
    }
    // Over once its last step (closing the upgrades) is done, not when the save already counts it.
    const bool lessonOver = controller.HasSequence(TutorSequenceId::TutorUpgrades) &&
                            controller.GetSequence(TutorSequenceId::TutorUpgrades).IsSequenceCompleted();
    // Waiting for _shots to empty lets the last pictures be collected before the run is declared
    // done.
    if (lessonOver && ReachedFirstUpgrade() && _shots.empty()) {
        Release();
        _done = true;
        return;
    }
    // Nothing is driven in the pause after a tap either; Tap has already let go of the stick.
    if (Now() < _nextTap) return;
    // Taps wait for the screenshot of what is on screen now, and for the hint to be read.
    CanvasCharactersController* characters = _launcher->Characters();
    const CharacterRequest* hint = characters ? characters->CurrentRequest() : nullptr;
    const std::uint64_t hintNumber = hint ? characters->CurrentRequestNumber() : 0;
    // Requests are told apart by number, with 0 for no hint. Any change, including a hint going
    // away, starts the reading time again.
    if (hintNumber != _hintSeen) {
        _hintSeen = hintNumber;
        _hintSince = Now();
    }
    const bool mayTap = _shots.empty() && Now() - _hintSince >= ReadTime;
    // The calls stop at the first that taps, so there is one tap at most: the control pointed at
    // comes first, then the bubble, then a window foreign to the lesson.
    if (mayTap && (TapUiTarget() || TapBubble() || CloseForeignDialog())) {
        _nextTap = Now() + TapInterval;
        return;
    }
    bool dialogOpen = false;
    for (Dialog* d : _world.FindObjectsOfType<Dialog>()) dialogOpen = dialogOpen || !d->IsClosed();
    // The first lesson's picture is taken before the first drag ends it.
    const bool firstShotDue = !_shots.empty() && CurrentStep(controller) == TutorStepId::TutorControlsStep1;
    // The stick is let go so that a drag begun earlier does not go on behind a window or spoil the
    // first picture.
    if (dialogOpen || firstShotDue)
        Release();
    else
        Drive();
}

// Corners 0 and 2 lie diagonally opposite, so their mean is the centre. px is written even when
// the point is off screen and the result is false.
bool PlaytestPlayer::CenterOnScreen(const engine::RectTransform& rect, engine::Vec2& px) const {
    const engine::Canvas* canvas = rect.RootCanvas();
    if (!canvas || !rect.gameObject().ActiveInHierarchy()) return false;
    auto corners = rect.CanvasCorners();
    engine::Vec2 c = (corners[0] + corners[2]) * 0.5f;
    px = canvas->CanvasToScreen(c);
    engine::Vec2 screen = engine::UiSystem::Of(_world).ScreenSize();
    return px.x >= 0 && px.y >= 0 && px.x <= screen.x && px.y <= screen.y;
}

// The drag is ended first, as a press sent while the button is still down would not be a new tap.
// Press and release land on the same point, with no movement between them.
void PlaytestPlayer::Tap(engine::Vec2 px) {
    Release();
    _input.Apply({engine::InputEventKind::MouseDown, 0, 0, px, false});
    _input.Apply({engine::InputEventKind::MouseUp, 0, 0, px, false});
}

// The control the hand points at, pressed where it is drawn.
bool PlaytestPlayer::TapUiTarget() {
    CanvasCharactersController* characters = _launcher->Characters();
    const CharacterRequest* hint = characters ? characters->CurrentRequest() : nullptr;
    if (!hint || !hint->NeedToShowPointer) return false;
    UiTutorTarget* target = CanvasCharactersController::FindUiTutorTarget(hint->PointerTargetType);
    if (!target) return false;
    auto* button = target->gameObject().GetComponentInChildren<engine::Button>();
    // The button inside the target is preferred, as the target may be a larger frame around it;
    // without one the target's own rectangle is used.
    auto* rect = (button ? &button->gameObject() : &target->gameObject())->GetComponent<engine::RectTransform>();
    engine::Vec2 px;
    // Returning false lets Step try the bubble or a foreign window in the same frame.
    if (!rect || !CenterOnScreen(*rect, px)) return false;
    Tap(px);
    return true;
}

// A bubble that waits for a tap is read, then tapped away (the first tap completes the typing).
bool PlaytestPlayer::TapBubble() {
    CanvasCharactersController* characters = _launcher->Characters();
    const CharacterRequest* hint = characters ? characters->CurrentRequest() : nullptr;
    // The view is needed for its button, so a request not yet on display is left for a later
    // frame.
    if (!hint || !hint->HideByClick || !hint->DisplayedCharacterView) return false;
    auto* rect = hint->DisplayedCharacterView->CharacterButton().gameObject().GetComponent<engine::RectTransform>();
    engine::Vec2 px;
    if (!rect || !CenterOnScreen(*rect, px)) return false;
    Tap(px);
    return true;
}

// A window the lesson is not about (a level-up, an offer, a reward) is closed as a player would.
bool PlaytestPlayer::CloseForeignDialog() {
    CanvasCharactersController* characters = _launcher->Characters();
    // A hint shown inside a dialog means that dialog belongs to the lesson, and closing it would
    // cut the lesson short.
    if (characters && characters->IsShownInsideDialog()) return false;
    for (Dialog* d : _world.FindObjectsOfType<Dialog>()) {
        if (d->IsClosed()) continue;
        // Names are tried in this order and the first that can be tapped wins. One that is absent,
        // has no Button or lies off screen falls through to the next name, then to the next
        // dialog.
        for (const char* name : {"CloseButton", "TakeButton", "OkButton", "NotNowButton"}) {
            engine::Transform* t = d->transform().FindDeep(name);
            engine::GameObject* o = t ? &t->gameObject() : nullptr;
            if (!o || !o->GetComponent<engine::Button>()) continue;
            auto* rect = o->GetComponent<engine::RectTransform>();
            engine::Vec2 px;
            if (rect && CenterOnScreen(*rect, px)) {
                Tap(px);
                Mark(fmt::format("closed {}", d->gameObject().Name()));
                return true;
            }
        }
    }
    return false;
}

// Drags the joystick from the middle of the screen towards the goal as the truck sees it on
// screen: the trash of the lesson, else the exchanger with a load, else the nearest trash.
void PlaytestPlayer::Drive() {
    Zorbel* truck = _player->Instance();
    engine::Camera* camera = engine::Camera::Main(_world);
    if (!truck || !camera) return;
    const engine::Vec3 pos = truck->transform().Position();
    TrashStorage& storage = _player->GetTrashStorage();
    const TutorStepId step = CurrentStep(*_launcher->Controller());
    std::optional<engine::Vec3> goal;
    bool stopThere = false;
    // Three cases lead to the exchanger: the third sell step, a storage with no room left, or no
    // lesson step under way and at least one piece aboard. So outside the lessons a single piece
    // is enough to go and sell.
    const bool sell = step == TutorStepId::TutorSellStep3 || storage.FreeVolume() <= 0 ||
                      (step != TutorStepId::TutorSellStep2 && step != TutorStepId::TutorSellStep1 && storage.PiecesCount() > 0 &&
                       step == TutorStepId::None);
    if (sell) {
        // Without an exchanger the goal stays empty, and the truck stops below.
        if (auto* exchanger = _world.FindObjectOfType<ExchangerInteractiveObject>()) goal = exchanger->ExchangeAreaCenter();
    } else {
        // The collect lesson counts the yard's boxes: those first, as its arrow says.
        const bool lesson = step == TutorStepId::TutorSellStep2 || step == TutorStepId::TutorSellStep1;
        float best = std::numeric_limits<float>::max();
        for (Trash* t : _world.FindObjectsOfType<Trash>()) {
            if (t->CurrentState() == TrashStateKind::AwaitingSetupTrashState || !t->CanCollectByLayer(CollectingLayer::PLAYER))
                continue;
            float d = Flat(t->Transform().Position(), pos);
            // A penalty rather than a filter: other trash 5 m away ranks as 1005 m, behind a
            // lesson box at 300 m, yet is still chosen when no such box is left.
            if (lesson && (!t->TrashConfig() || t->TrashConfig()->Type != TrashType::Polygon_S1_1)) d += 1000.0f;
            if (d < best) {
                best = d;
                goal = t->Transform().Position();
            }
        }
        // Stops well inside the collecting radius rather than at its edge: with a radius of 5 m
        // the truck halts under 3 m from the piece.
        stopThere = goal && best < _player->GetTrashCollector().Radius() * 0.6f;
    }
    // The first controls step needs some movement even when there is nothing to collect, so the
    // truck heads 5 m along z.
    if (step == TutorStepId::TutorControlsStep1 && !goal) goal = pos + engine::Vec3(0, 0, 5);
    if (!goal || stopThere) {
        Release();
        // Standing still on purpose must not count as being stuck once driving resumes.
        _movedAt = Now();
        return;
    }
    engine::Vec2 from, to;
    // A point that cannot be projected leaves the stick as it was for this frame.
    if (!camera->WorldToScreen(pos, from) || !camera->WorldToScreen(*goal, to)) return;
    engine::Vec2 dir = to - from;
    // Under one pixel there is no usable direction, and normalizing a zero vector would divide by
    // zero.
    if (glm::length(dir) < 1.0f) return;
    dir = glm::normalize(dir);
    // Stuck against something: back off to one side for a moment.
    if (Flat(pos, _lastPosition) > 0.5f) {
        // The reference point moves only after more than half a metre, so slow progress adds up
        // over several frames instead of passing for a standstill.
        _lastPosition = pos;
        _movedAt = Now();
    } else if (Now() - _movedAt > StuckAfter && _backOffUntil < Now()) {
        _backOffUntil = Now() + 1.0;
        // Set a second ahead, to the end of the backing off, so the stuck clock starts afresh from
        // there and does not fire again at once.
        _movedAt = Now() + 1.0;
    }
    // Mixes a quarter turn with a reverse and keeps unit length: (0, 1) becomes (-0.8, -0.6),
    // mostly sideways and partly back.
    if (_backOffUntil > Now()) dir = engine::Vec2(-dir.y, dir.x) * 0.8f - dir * 0.6f;
    Hold(dir);
}

// Starts a drag if none is held, then moves it. It is called again on each driving frame, so a
// press that could not be made now is retried on the next.
void PlaytestPlayer::Hold(engine::Vec2 towards) {
    auto& ui = engine::UiSystem::Of(_world);
    const engine::Vec2 screen = ui.ScreenSize();
    // A press that some panel took (the loading curtain, a hint) is let go and tried again.
    auto* stick = _world.FindObjectOfType<engine::Joystick>();
    // _holding is only this player's belief; the stick's own state tells whether the press reached
    // it.
    if (_holding && stick && !stick->IsHeld()) Release();
    if (!_holding) {
        _holdOrigin = {screen.x * 0.5f, screen.y * 0.42f};
        engine::GameObject* under = ui.Raycast(_holdOrigin);
        // Pressing while something else lies on top would click that instead, so the stick itself
        // must be what the ray hits.
        if (!stick || !under || under != &stick->gameObject()) return;  // covered: a player would wait too
        _input.Apply({engine::InputEventKind::MouseDown, 0, 0, _holdOrigin, false});
        _holding = true;
    }
    // The offset is taken from the fixed origin, not the last position, so the drag stays
    // StickReach long for a unit direction and turns at once with the goal.
    _input.Apply({engine::InputEventKind::MouseMove, 0, 0, _holdOrigin + towards * StickReach, false});
}

// Does nothing when no drag is held, so callers may use it freely without sending a stray
// mouse-up.
void PlaytestPlayer::Release() {
    if (!_holding) return;
    _input.Apply({engine::InputEventKind::MouseUp, 0, 0, _holdOrigin, false});
    _holding = false;
}

}  // namespace game
