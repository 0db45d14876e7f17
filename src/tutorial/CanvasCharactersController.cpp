/*
 * Queues tutorial requests and plays them one by one on views pooled per character. Requests,
 * closing dialogs and finished hints all lead to TryShow, which decides whether the head of the
 * queue may start; Display then hands it to a view, and the view's Showed event comes back through
 * OnShowed to start the next. Build must run before Initialize, because Display uses the blackout
 * and pointer it creates. The target registry is static and shared by all controllers in the
 * process.
 */
#include "tutorial/CanvasCharactersController.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "tutorial/BlackoutController.h"
#include "tutorial/CanvasCharacterView.h"
#include "tutorial/TutorPointer.h"
#include "tutorial/UiTutorTarget.h"
#include "uikit/IDialogController.h"

#include <fmt/format.h>
#include <algorithm>
#include <stdexcept>
#include <vector>

namespace game {

namespace {
// Every enabled target of the process, in the order they were enabled.
std::vector<UiTutorTarget*>& Targets() {
    // A function-local static is created on first use, so a target can register before any
    // controller exists.
    static std::vector<UiTutorTarget*> targets;
    return targets;
}

engine::GameObject& FullScreenChild(engine::World& world, engine::Transform& parent, const char* name) {
    engine::GameObject& o = world.CreateObject(name, &parent);
    auto& r = o.AddComponent<engine::RectTransform>();
    r.SetAnchors({0, 0}, {1, 1});
    r.SetSizeDelta({0, 0});
    return o;
}
}  // namespace

void CanvasCharactersController::Build(const Localization* localization) {
    // The blackout pointer doubles as the built flag, so a second call changes nothing and keeps
    // the first localization.
    if (_blackoutController) return;
    _localization = localization;
    engine::World& world = GetWorld();
    // The blackout has a canvas of its own above the HUD and below the dialogs: a window opening
    // over a dimmed screen stays readable, while the characters and the hand stay on top.
    engine::GameObject& blackoutRoot = world.CreateObject("TutorBlackoutCanvas");
    // This root is created without a parent, so it does not go away with this object; OnDestroy
    // removes it.
    auto& rootRect = blackoutRoot.AddComponent<engine::RectTransform>();
    rootRect.SetAnchors({0, 0}, {1, 1});
    rootRect.SetSizeDelta({0, 0});
    if (const engine::Canvas* own = gameObject().GetComponentInParent<engine::Canvas>())
        blackoutRoot.AddComponent<engine::Canvas>().SetReferenceResolution(own->ReferenceResolution());
    else
        blackoutRoot.AddComponent<engine::Canvas>();
    blackoutRoot.GetComponent<engine::Canvas>()->SetSortOrder(BlackoutSortOrder);
    _blackoutRoot = &blackoutRoot;
    _blackoutController = &FullScreenChild(world, blackoutRoot.transform(), "Blackout").AddComponent<BlackoutController>();
    _blackoutController->Build();
    _characterPosition = &FullScreenChild(world, transform(), "Characters").transform();
    engine::GameObject& pointer = world.CreateObject("Pointer", &transform());
    _pointer = &pointer.AddComponent<TutorPointer>();
    _pointer->Build();
}

void CanvasCharactersController::Initialize(IDialogController* dialogs) {
    _dialogController = dialogs;
    if (dialogs) _dialogClosed = dialogs->DialogClosed.Connect([this](DialogType) { TryShow(); });
    _isInitialized = true;
    // Picks up requests queued before initialization, which TryShow has held back until now.
    TryShow();
}

void CanvasCharactersController::OnDestroy() {
    _dialogClosed.Disconnect();
    _showed.Disconnect();
    // The world may already have destroyed the root during teardown, so it is checked before being
    // destroyed here.
    if (_blackoutRoot && GetWorld().IsAlive(_blackoutRoot)) GetWorld().Destroy(*_blackoutRoot);
    _blackoutRoot = nullptr;
}

void CanvasCharactersController::SetCharacterDisplayRequest(Request request) {
    // Each request lives on the heap, so its address stays the same while ownership moves from the
    // queue to the current slot; the view relies on that address. The hint may start before this
    // call returns.
    _characterDisplayRequests.push_back(std::make_unique<Request>(std::move(request)));
    TryShow();
}

void CanvasCharactersController::TryShow() {
    if (!_isInitialized || _isCharacterCurrentlyDisplaying || _characterDisplayRequests.empty()) return;
    const Request& head = *_characterDisplayRequests.front();
    // Only the head is examined. A head waiting for a dialog to close also holds back later
    // requests, even those allowed above dialogs, which keeps the order strict.
    if (!head.CanShowAbovePopUps && _dialogController && _dialogController->IsAnyDialogOpened()) return;
    // Set before Display, so a request added while this one is starting is queued instead of
    // started on top of it.
    _isCharacterCurrentlyDisplaying = true;
    std::unique_ptr<Request> request = std::move(_characterDisplayRequests.front());
    _characterDisplayRequests.pop_front();
    Display(std::move(request));
}

CanvasCharacterView& CanvasCharactersController::ViewFor(CharacterId id) {
    // One view is built per character and then reused, so the pool never grows beyond the number
    // of different characters shown.
    if (auto it = _charactersPool.find(id); it != _charactersPool.end()) return *it->second;
    engine::GameObject& o = GetWorld().CreateObject(fmt::format("Character_{}", ToString(id)), _characterPosition);
    auto& view = o.AddComponent<CanvasCharacterView>();
    view.Build(id, _localization, [](UiTutorTargetType t) -> UiTutorTarget& { return GetUiTutorTarget(t); });
    _charactersPool.emplace(id, &view);
    return view;
}

void CanvasCharactersController::Display(std::unique_ptr<Request> request) {
    // The same character speaking again keeps its view on screen; another one replaces it.
    if (_currentView && _currentView->Id() != request->CharacterId) {
        _currentView->Hide();
        _currentView = nullptr;
    }
    CanvasCharacterView& view = ViewFor(request->CharacterId);
    request->DisplayedCharacterView = &view;
    // Sampled once at the start; a dialog opened or closed later does not change the answer for
    // this hint.
    _shownInsideDialog = _dialogController && _dialogController->IsAnyDialogOpened();
    _currentlyDisplayedRequest = std::move(request);
    ++_requestsShown;
    _currentView = &view;
    // Connected before Show, so a finish cannot be missed.
    _showed = view.Showed.Connect([this] { OnShowed(); });
    view.Show(*_currentlyDisplayedRequest, *_blackoutController, *_pointer);
}

void CanvasCharactersController::OnShowed() {
    _showed.Disconnect();
    // Must be cleared before TryShow, which otherwise returns at once and leaves the queue stuck.
    _isCharacterCurrentlyDisplaying = false;
    CanvasCharacterView* finished = _currentView;
    // Kept alive while the next request may replace it inside TryShow.
    std::unique_ptr<Request> done = std::move(_currentlyDisplayedRequest);
    TryShow();
    // Still false means nothing followed, so the finished view is hidden here. If a request did
    // follow, Display has already kept the view for the same character or hidden it for another,
    // and hiding it here could remove the new hint.
    if (!_isCharacterCurrentlyDisplaying) {
        if (finished) finished->Hide();
        _currentView = nullptr;
        _currentlyDisplayedRequest.reset();
    }
}

void CanvasCharactersController::ForceHideCurrentView() {
    // Goes through Finish, so the hidden callback still runs and the next queued request can
    // start.
    if (_isCharacterCurrentlyDisplaying && _currentView) _currentView->Finish();
}

CanvasCharacterView* CanvasCharactersController::CurrentView() const { return _currentView; }

UiTutorTarget* CanvasCharactersController::FindUiTutorTarget(UiTutorTargetType type) {
    for (UiTutorTarget* t : Targets())
        if (t->Type() == type && t->IsActiveAndEnabled()) return t;
    return nullptr;
}

UiTutorTarget& CanvasCharactersController::GetUiTutorTarget(UiTutorTargetType type) {
    if (UiTutorTarget* t = FindUiTutorTarget(type)) return *t;
    throw std::out_of_range(fmt::format("No enabled tutorial target {}", engine::EnumName(type)));
}

void CanvasCharactersController::AddUiTutorTarget(UiTutorTarget& target) {
    auto& all = Targets();
    // Adding a target twice has no effect, so a single removal is enough.
    if (std::find(all.begin(), all.end(), &target) == all.end()) all.push_back(&target);
}

void CanvasCharactersController::RemoveUiTutorTarget(UiTutorTarget& target) {
    auto& all = Targets();
    // Keeps the order of the remaining targets and does nothing if the target is not listed. The
    // list holds plain pointers, so a target must be removed before it is destroyed.
    all.erase(std::remove(all.begin(), all.end(), &target), all.end());
}

}  // namespace game
