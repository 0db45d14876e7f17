#pragma once
// CanvasCharactersController: shows the tutorial characters one request at a time, first in first
// out; a request that may not show above dialogs waits while one is open. Owns the blackout, the
// pointer hand and the list of UI elements they can aim at.
#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "tutorial/CharacterRequest.h"

#include <cstdint>
#include <deque>
#include <map>
#include <memory>

namespace game {

class BlackoutController;
class CanvasCharacterView;
class IDialogController;
class Localization;
class TutorPointer;
class UiTutorTarget;

class CanvasCharactersController final : public engine::Component {
public:
    using Request = CharacterRequest;
    static constexpr int BlackoutSortOrder = 45;  // above the HUD canvases, below the dialogs (50)

    // Builds the blackout, the pointer and the place the views go, under this object.
    void Build(const Localization* localization);
    // Subscribes to the dialogs (null: no dialog ever holds a request back) and starts showing.
    void Initialize(IDialogController* dialogs);
    void OnDestroy() override;

    void SetCharacterDisplayRequest(Request request);
    void ForceHideCurrentView();
    bool IsCharacterShown() const { return _currentlyDisplayedRequest != nullptr; }
    // The hint on screen appeared while a dialog was open: it teaches that dialog.
    bool IsShownInsideDialog() const { return _currentlyDisplayedRequest != nullptr && _shownInsideDialog; }
    const Request* CurrentRequest() const { return _currentlyDisplayedRequest.get(); }
    // Counts the requests shown so far, so the one on screen has this number. Tells one hint from
    // the next where the address cannot: a new request may be allocated where the last was freed.
    std::uint64_t CurrentRequestNumber() const { return _requestsShown; }
    std::size_t QueuedRequests() const { return _characterDisplayRequests.size(); }
    CanvasCharacterView* CurrentView() const;
    int ViewsCreated() const { return static_cast<int>(_charactersPool.size()); }

    BlackoutController& Blackout() const { return *_blackoutController; }
    TutorPointer& Pointer() const { return *_pointer; }

    // The first enabled target of that type; std::out_of_range when none is enabled.
    static UiTutorTarget& GetUiTutorTarget(UiTutorTargetType type);
    static UiTutorTarget* FindUiTutorTarget(UiTutorTargetType type);
    static void AddUiTutorTarget(UiTutorTarget& target);
    static void RemoveUiTutorTarget(UiTutorTarget& target);

private:
    void TryShow();
    void Display(std::unique_ptr<Request> request);
    void OnShowed();
    CanvasCharacterView& ViewFor(CharacterId id);

    const Localization* _localization = nullptr;
    engine::GameObject* _blackoutRoot = nullptr;
    BlackoutController* _blackoutController = nullptr;
    TutorPointer* _pointer = nullptr;
    engine::Transform* _characterPosition = nullptr;
    std::deque<std::unique_ptr<Request>> _characterDisplayRequests;
    std::map<CharacterId, CanvasCharacterView*> _charactersPool;
    std::unique_ptr<Request> _currentlyDisplayedRequest;
    CanvasCharacterView* _currentView = nullptr;
    bool _isCharacterCurrentlyDisplaying = false;
    IDialogController* _dialogController = nullptr;
    bool _isInitialized = false;
    bool _shownInsideDialog = false;
    std::uint64_t _requestsShown = 0;
    engine::ScopedConnection _dialogClosed, _showed;
};

}  // namespace game
