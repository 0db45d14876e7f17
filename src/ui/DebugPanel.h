#pragma once
// DebugPanel: the testers' panel beside the HUD: resources and experience, truck upgrades,
// purchases, the tutorial, the camera, spawners and their tuning, and wiping the save; every
// outcome goes to its on-screen console. Players never see it: the whole frame stays hidden
// until the developer key (F12) is pressed in the window.
#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/InputSystem.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace game {

class CameraController;
class CompositeSpawnerUnit;
class DebugOptionList;
class DebugTextField;
class IDataProvider;
class IDialogPurchases;
class LocationController;
class PlayerInstanceController;
class UITouchPad;

class DebugPanel final : public engine::Component {
public:
    static constexpr engine::KeyCode DeveloperKey = engine::KeyCode::F12;

    // A page: its tab button and the object holding its controls.
    struct DebugPanelPart {
        engine::Button* Button = nullptr;
        engine::GameObject* Panel = nullptr;
    };
    struct Parts {
        engine::GameObject* frame = nullptr;  // everything the developer key shows
        engine::GameObject* switchPanel = nullptr;
        std::vector<DebugPanelPart> panels;
        engine::Button *openBtn = nullptr, *closeBtn = nullptr, *clearDbBtn = nullptr;
        engine::Button* reportBtn = nullptr;  // a crash report of the run so far
        engine::GameObject* body = nullptr;
        engine::Text* console = nullptr;
        // Resources and upgrades.
        DebugOptionList* resourceType = nullptr;
        engine::Button* resetBtn = nullptr;
        std::vector<std::pair<engine::Button*, std::int64_t>> amountButtons;  // _btn_1K ... _btn_longMax
        engine::Button* btnInputField = nullptr;
        DebugTextField* inputField = nullptr;
        DebugOptionList* upgradeType = nullptr;
        engine::Button *btnGetUpgrade = nullptr, *btnResetUpgrade = nullptr;
        DebugOptionList* openSpawners = nullptr;
        engine::Button *openAllSpawners = nullptr, *openCurrentSpawner = nullptr;
        // Purchases.
        DebugOptionList* purchaseType = nullptr;
        engine::Button* getPurchaseBtn = nullptr;
        // Tutorial.
        DebugOptionList* tutorSequenceType = nullptr;
        engine::Button *enableTutorBtn = nullptr, *disableTutorBtn = nullptr, *resetTutorBtn = nullptr;
        // Camera.
        UITouchPad* touchPad = nullptr;
        engine::Button *baseViewButton = nullptr, *thirdPersonView = nullptr;
        // Spawner tuning.
        DebugOptionList* spawnerType = nullptr;
        DebugTextField *spawnDelay = nullptr, *spawnerMaxObjectsAmount = nullptr;
        engine::Button *spawnerApplyDelayButton = nullptr, *spawnerApplyAmountButton = nullptr;
        // HUD items.
        DebugOptionList* interfaceType = nullptr;
        engine::Button *enableInterfaceBtn = nullptr, *disableInterfaceBtn = nullptr;
        engine::Button *enableAllInterfaceBtn = nullptr, *disableAllInterfaceBtn = nullptr;
    };
    void SetParts(Parts parts) { _parts = std::move(parts); }
    const Parts& GetParts() const { return _parts; }

    void Initialize(PlayerInstanceController* player, IDialogPurchases* purchases, IDataProvider* dataProvider,
                    CameraController* camera, LocationController* locations);
    // The tutorial sits above the dialogs, so the composition root hands its debug operations in.
    struct TutorHooks {
        std::vector<std::string> Sequences;  // names, in value order
        std::function<void(const std::string& sequence, bool complete)> SetCompleting;
        std::function<void()> Reset;
    };
    void SetTutorHooks(TutorHooks hooks) { _tutor = std::move(hooks); }
    // The program's crash reporter, when it keeps one: writes a report of the run so far and
    // says on screen where it went.
    struct ReportHook {
        std::function<void()> Write;
    };
    void SetReportHook(ReportHook hook) { _report = std::move(hook); }
    // The HUD sits above the dialogs too: its item fades come in the same way (0.5 s each).
    struct HudHooks {
        std::vector<std::string> Items;                               // item names, in value order
        std::function<void(const std::string& item, bool show)> Set;  // throws for an item the HUD lacks
        std::function<void(bool show)> SetAll;
    };
    void SetHudHooks(HudHooks hooks) { _hud = std::move(hooks); }
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // The developer key's switch.
    void SetFrameVisible(bool visible);
    bool IsFrameVisible() const;
    void ToggleBody();
    void ShowPage(std::size_t page);
    void AddConsoleString(const std::string& text);
    const std::string& ConsoleText() const { return _consoleText; }

    // Handlers (the buttons call these with the lists' current choices).
    void HandleAddingResource(std::optional<std::int64_t> amount);
    void AddFromInputField();
    void GetUpgrade();
    void ResetUpgrade();
    void OpenCurrentSpawner();
    void OpenAllSpawners();
    void GetPurchase();
    void SetTutorCompleting(bool complete);
    void SetHudItem(bool show);
    void SetAllHudItems(bool show);
    void ResetTutor();
    void BaseView();
    void ThirdPersonView();
    void OnSimpleDrag(engine::Vec2 delta);
    void OnDelayedDrag(engine::Vec2 delta);
    void OnApplySpawnerButtonClick(DebugTextField* field, const std::function<bool(CompositeSpawnerUnit&, float)>& action);

    // The entries each list is filled with.
    static std::vector<std::string> ResourceEntries();
    static std::vector<std::string> UpgradeEntries();
    static std::vector<std::string> PurchaseEntries();
    static std::vector<std::string> SpawnerEntries(bool withNone);

private:
    void FillLists();
    void Wire();
    void Bind(engine::Button* button, std::function<void()> action);
    void OpenSpawner(const std::string& name);

    Parts _parts;
    HudHooks _hud;
    PlayerInstanceController* _player = nullptr;
    IDialogPurchases* _purchases = nullptr;
    IDataProvider* _data = nullptr;
    CameraController* _camera = nullptr;
    LocationController* _locations = nullptr;
    TutorHooks _tutor;
    ReportHook _report;
    std::string _consoleText;
    std::vector<engine::ScopedConnection> _connections;
    bool _wired = false;
    bool _keyUsed = false;
};

}  // namespace game
