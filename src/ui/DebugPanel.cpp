/*
 * Lets a developer change the running game: resources, upgrades, purchases, spawners, tutorial,
 * HUD and camera. Start fills the drop-downs, connects the buttons and opens the first page, while
 * Update shows or hides the whole frame on the developer key. A click reads the chosen entry and
 * the text field, acts on the services given to Initialize or on a hook, and often reports to the
 * on-panel console. Some handlers turn a list position back into an enum value and others parse
 * the caption, so the lists and their handlers must change together. Services, hooks and widgets
 * may be absent, so handlers test for them.
 */
#include "ui/DebugPanel.h"

#include "camera/CameraController.h"
#include "core/save/IDataProvider.h"
#include "economy/ExperienceAppendedData.h"
#include "economy/GameResourcesType.h"
#include "economy/IExperienceService.h"
#include "economy/IPlayerResourceService.h"
#include "economy/TruckCharacteristicType.h"
#include "economy/TruckCharacteristicsManager.h"
#include "engine/base/Log.h"
#include "engine/render/VirtualCamera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "monetization/IDialogPurchases.h"
#include "trash/CompositeSpawner.h"
#include "trash/CompositeSpawnerUnit.h"
#include "trash/SpawnerType.h"
#include "truck/MovementCore.h"
#include "truck/PlayerInstanceController.h"
#include "ui/DebugWidgets.h"
#include "ui/UITouchPad.h"
#include "world/GameLocation.h"
#include "world/LocationController.h"

#include <charconv>
#include <limits>

namespace game {

namespace {
// Succeeds only when the whole text is one number: "12" passes, while "12a" stops at the letter
// and fails. Empty text, a leading space or plus sign, and values too large for 64 bits fail as
// well.
bool ParseInt64(const std::string& text, std::int64_t& out) {
    const char* b = text.data();
    const char* e = b + text.size();
    auto [p, ec] = std::from_chars(b, e, out);
    return ec == std::errc() && p == e && !text.empty();
}
// The same whole-text rule for fractions. The decimal separator is a point whatever the locale, so
// "1.5" passes and "1,5" fails.
bool ParseFloat(const std::string& text, float& out) {
    const char* b = text.data();
    const char* e = b + text.size();
    auto [p, ec] = std::from_chars(b, e, out);
    return ec == std::errc() && p == e && !text.empty();
}
}  // namespace

// Entry 0 stands for the experience service; the entries after it follow the enum's order.
// HandleAddingResource casts the chosen position straight to GameResourcesType, so adding,
// removing or sorting entries here would change which resource is paid.
std::vector<std::string> DebugPanel::ResourceEntries() {
    std::vector<std::string> entries{"EXP"};
    for (int v = static_cast<int>(GameResourcesType::MONEY); v <= static_cast<int>(GameResourcesType::EXP); ++v)
        entries.emplace_back(ToString(static_cast<GameResourcesType>(v)));
    return entries;
}

// Counting from 0 makes the list position equal to the enum value, which GetUpgrade and
// ResetUpgrade cast back. They treat position 0 as nothing chosen.
std::vector<std::string> DebugPanel::UpgradeEntries() {
    std::vector<std::string> entries;
    for (int v = 0; v <= static_cast<int>(TruckCharacteristicType::COLLECTING_TIME); ++v)
        entries.emplace_back(ToString(static_cast<TruckCharacteristicType>(v)));
    return entries;
}

// GetPurchase looks the id up by its name, so here the order of entries does not matter.
std::vector<std::string> DebugPanel::PurchaseEntries() {
    std::vector<std::string> entries;
    for (const auto& [id, name] : PurchaseIdNames) entries.emplace_back(name);
    return entries;
}

// Probes the values 0 to 1023 and keeps those that have a name, so gaps in the enum are skipped. A
// type numbered 1024 or higher would not be listed. Value 0 is included only on request; the
// captions are parsed back by name, so the shift this causes in the positions does no harm.
std::vector<std::string> DebugPanel::SpawnerEntries(bool withNone) {
    std::vector<std::string> entries;
    for (int v = 0; v < 1024; ++v) {
        auto name = ToString(static_cast<SpawnerType>(v));
        if (name.empty() || (!withNone && v == 0)) continue;
        entries.emplace_back(name);
    }
    return entries;
}

// Only stores the pointers. The handlers read them at the moment of a click, so the buttons can be
// connected before or after this call.
void DebugPanel::Initialize(PlayerInstanceController* player, IDialogPurchases* purchases, IDataProvider* dataProvider,
                            CameraController* camera, LocationController* locations) {
    _player = player;
    _purchases = purchases;
    _data = dataProvider;
    _camera = camera;
    _locations = locations;
}

void DebugPanel::Awake() {
    // Hidden from players: only the developer key shows it.
    SetFrameVisible(false);
}

// A frame that the developer key has already opened stays open. The lists, the connections and the
// first page are then set up whether or not the frame is visible.
void DebugPanel::Start() {
    // Parts handed over after creation (not read from the layout) are hidden here.
    if (!_keyUsed) SetFrameVisible(false);
    FillLists();
    Wire();
    ShowPage(0);
}

void DebugPanel::Update() {
    if (!engine::InputSystem::Of(GetWorld()).GetKeyDown(DeveloperKey)) return;
    // Remembered so that Start does not hide a frame the developer has just opened.
    _keyUsed = true;
    SetFrameVisible(!IsFrameVisible());
}

void DebugPanel::SetFrameVisible(bool visible) {
    if (_parts.frame) _parts.frame->SetActive(visible);
}

bool DebugPanel::IsFrameVisible() const { return _parts.frame && _parts.frame->ActiveSelf(); }

// The open and close buttons both come here; the body folds while the frame itself stays.
void DebugPanel::ToggleBody() {
    if (_parts.body) _parts.body->SetActive(!_parts.body->ActiveSelf());
}

// The shown page's own button is disabled, which marks it as current and prevents choosing it
// again. An index past the end would hide all the panels and enable all their buttons.
void DebugPanel::ShowPage(std::size_t page) {
    for (std::size_t i = 0; i < _parts.panels.size(); ++i) {
        const auto& part = _parts.panels[i];
        if (part.Panel) part.Panel->SetActive(i == page);
        if (part.Button) part.Button->SetInteractable(i != page);
    }
}

void DebugPanel::AddConsoleString(const std::string& text) {
    // New text goes in front, so cutting the tail at 4000 bytes drops the oldest lines first.
    _consoleText = _consoleText.empty() ? text : text + "\n" + _consoleText;
    // The label shows the newest lines; the text behind it keeps everything.
    if (_consoleText.size() > 4000) _consoleText.resize(4000);
    if (_parts.console) _parts.console->SetText(_consoleText);
}

// The tutorial and HUD lists are copied from their hooks as they stand now, while the others come
// from the enums and the purchase name table.
void DebugPanel::FillLists() {
    if (_parts.resourceType) _parts.resourceType->SetOptions(ResourceEntries());
    if (_parts.upgradeType) _parts.upgradeType->SetOptions(UpgradeEntries());
    if (_parts.purchaseType) _parts.purchaseType->SetOptions(PurchaseEntries());
    if (_parts.tutorSequenceType) _parts.tutorSequenceType->SetOptions(_tutor.Sequences);
    if (_parts.openSpawners) _parts.openSpawners->SetOptions(SpawnerEntries(false));
    if (_parts.spawnerType) _parts.spawnerType->SetOptions(SpawnerEntries(true));
    if (_parts.interfaceType) _parts.interfaceType->SetOptions(_hud.Items);
}

void DebugPanel::SetHudItem(bool show) {
    const std::string item = _parts.interfaceType ? _parts.interfaceType->Caption() : std::string();
    // A missing drop-down, an empty caption and a missing hook all end in the same message.
    if (!_hud.Set || item.empty()) {
        AddConsoleString("No HUD in this scene");
        return;
    }
    // The hook may throw for an item; the catch puts the reason on the console instead of letting
    // it escape from the click.
    try {
        _hud.Set(item, show);
        AddConsoleString((show ? "Shown " : "Hidden ") + item);
    } catch (const std::exception& e) {
        AddConsoleString(item + ": " + e.what());
    }
}

void DebugPanel::SetAllHudItems(bool show) {
    if (!_hud.SetAll) {
        AddConsoleString("No HUD in this scene");
        return;
    }
    _hud.SetAll(show);
    AddConsoleString(show ? "All HUD items shown" : "All HUD items hidden");
}

// Absent buttons are skipped, so a layout may leave some out. The kept connection holds the
// handler alive until OnDestroy.
void DebugPanel::Bind(engine::Button* button, std::function<void()> action) {
    if (button) _connections.push_back(button->onClick.Connect(std::move(action)));
}

void DebugPanel::Wire() {
    // A second pass would connect each handler again, and one click would then add an amount twice
    // or toggle the body open and shut.
    if (_wired) return;
    _wired = true;
    Bind(_parts.openBtn, [this] { ToggleBody(); });
    Bind(_parts.enableInterfaceBtn, [this] { SetHudItem(true); });
    Bind(_parts.disableInterfaceBtn, [this] { SetHudItem(false); });
    Bind(_parts.enableAllInterfaceBtn, [this] { SetAllHudItems(true); });
    Bind(_parts.disableAllInterfaceBtn, [this] { SetAllHudItems(false); });
    Bind(_parts.closeBtn, [this] { ToggleBody(); });
    Bind(_parts.clearDbBtn, [this] {
        if (_data) _data->AllClear();
    });
    Bind(_parts.reportBtn, [this] {
        if (!_report.Write) {
            AddConsoleString("Reports are off in this run");
            return;
        }
        _report.Write();
        AddConsoleString("Writing a report...");
    });
    // The index is captured by value, as the loop variable is gone by the time of the click.
    for (std::size_t i = 0; i < _parts.panels.size(); ++i) Bind(_parts.panels[i].Button, [this, i] { ShowPage(i); });
    // An empty optional asks for a reset, while the amount buttons below pass a number to add.
    Bind(_parts.resetBtn, [this] { HandleAddingResource(std::nullopt); });
    for (const auto& [button, amount] : _parts.amountButtons) Bind(button, [this, a = amount] { HandleAddingResource(a); });
    Bind(_parts.btnInputField, [this] { AddFromInputField(); });
    Bind(_parts.btnGetUpgrade, [this] { GetUpgrade(); });
    Bind(_parts.btnResetUpgrade, [this] { ResetUpgrade(); });
    Bind(_parts.openCurrentSpawner, [this] { OpenCurrentSpawner(); });
    Bind(_parts.openAllSpawners, [this] { OpenAllSpawners(); });
    Bind(_parts.getPurchaseBtn, [this] { GetPurchase(); });
    Bind(_parts.enableTutorBtn, [this] { SetTutorCompleting(true); });
    Bind(_parts.disableTutorBtn, [this] { SetTutorCompleting(false); });
    Bind(_parts.resetTutorBtn, [this] { ResetTutor(); });
    Bind(_parts.baseViewButton, [this] { BaseView(); });
    Bind(_parts.thirdPersonView, [this] { ThirdPersonView(); });
    // Both apply buttons share one handler; they differ only in the field they read and the
    // multiplier they set on each unit.
    Bind(_parts.spawnerApplyDelayButton, [this] {
        OnApplySpawnerButtonClick(_parts.spawnDelay,
                                  [](CompositeSpawnerUnit& u, float v) { return u.SetSpawnDelayMultiplier(v); });
    });
    Bind(_parts.spawnerApplyAmountButton, [this] {
        OnApplySpawnerButtonClick(_parts.spawnerMaxObjectsAmount,
                                  [](CompositeSpawnerUnit& u, float v) { return u.SetMaxObjectsMultiplier(v); });
    });
    if (_parts.touchPad) {
        _connections.push_back(_parts.touchPad->SimpleDrag.Connect([this](engine::Vec2 d) { OnSimpleDrag(d); }));
        _connections.push_back(_parts.touchPad->DelayedDrag.Connect([this](engine::Vec2 d) { OnDelayedDrag(d); }));
    }
}

// With a number it adds, without one it resets. Zero and negative numbers are refused before any
// service is touched, so removing a resource is possible only through the reset.
void DebugPanel::HandleAddingResource(std::optional<std::int64_t> amount) {
    if (amount && *amount <= 0) {
        AddConsoleString("Value can`t be less zero");
        return;
    }
    if (!_player) return;
    const int entry = _parts.resourceType ? _parts.resourceType->Value() : 0;
    // Entry 0, which is also the result when there is no drop-down, goes to the experience
    // service, since experience has its own append and reset calls.
    if (entry == 0) {
        IExperienceService& exp = _player->ExperienceService();
        if (amount)
            exp.AppendExperience(ExperienceAppendedData(*amount, ExpSupplierType::Debug, this), true);
        else
            exp.ResetExperience();
    } else {
        // The position is the enum value here. A reset asks to spend the whole current amount:
        // with 250 held, it requests spending 250.
        const auto type = static_cast<GameResourcesType>(entry);
        IPlayerResourceService& res = _player->PlayerResourceService();
        if (amount)
            res.AppendResource(type, static_cast<double>(*amount), ResourceSupplierType::DEBUG, true);
        else
            res.TrySpendResource(type, res.GetResourceAmount(type), true);
    }
    AddConsoleString(amount ? "Resource added!" : "Resource is reset");
}

// Only checks that the text is a whole number; its sign is judged by HandleAddingResource, so "-5"
// parses here and is refused there.
void DebugPanel::AddFromInputField() {
    std::int64_t value = 0;
    if (!_parts.inputField || !ParseInt64(_parts.inputField->GetText(), value)) {
        AddConsoleString("Incorrect value in the text field!");
        return;
    }
    HandleAddingResource(value);
}

void DebugPanel::GetUpgrade() {
    const int entry = _parts.upgradeType ? _parts.upgradeType->Value() : 0;
    // Position 0, or no drop-down at all, counts as no choice, and the message appears even when
    // there is no player.
    if (entry == 0) {
        AddConsoleString("Choose upgrade type");
        return;
    }
    if (!_player) return;
    _player->TruckCharacteristicManager().AppendUpgrade(static_cast<TruckCharacteristicType>(entry),
                                                        TruckUpgradePlacement::DEBUG);
    AddConsoleString("Upgrade added");
}

void DebugPanel::ResetUpgrade() {
    const int entry = _parts.upgradeType ? _parts.upgradeType->Value() : 0;
    if (entry == 0) {
        AddConsoleString("Choose upgrade type");
        return;
    }
    if (!_player) return;
    _player->TruckCharacteristicManager().ResetUpgrade(static_cast<TruckCharacteristicType>(entry));
    AddConsoleString("Upgrade added");
}

// Opens the first spawner of the named type found in the world and stops there, so a second one of
// the same type stays as it was. A name that does not parse is ignored without a message.
void DebugPanel::OpenSpawner(const std::string& name) {
    auto type = ParseSpawnerType(name);
    if (!type) return;
    for (auto* spawner : GetWorld().FindObjectsOfType<CompositeSpawner>())
        if (spawner->GetSpawnerType() == *type) {
            spawner->ForceOpen();
            return;
        }
}

void DebugPanel::OpenCurrentSpawner() {
    if (_parts.openSpawners) OpenSpawner(_parts.openSpawners->Caption());
}

// Walks the drop-down's own options, so exactly the listed types are tried, each with its own
// search through the world.
void DebugPanel::OpenAllSpawners() {
    if (!_parts.openSpawners) return;
    for (const auto& name : _parts.openSpawners->Options()) OpenSpawner(name);
}

void DebugPanel::GetPurchase() {
    if (!_parts.purchaseType || !_purchases) return;
    auto id = PurchaseIdFromName(_parts.purchaseType->Caption());
    // A caption that matches no purchase name ends here, before anything is bought.
    if (!id) return;
    _purchases->BuyAsDebug(*id);
    AddConsoleString("Added " + std::string(ToString(*id)));
}

// Passes the chosen sequence by its caption, which is the same string the hook supplied for the
// list.
void DebugPanel::SetTutorCompleting(bool complete) {
    if (!_tutor.SetCompleting || !_parts.tutorSequenceType) return;
    _tutor.SetCompleting(_parts.tutorSequenceType->Caption(), complete);
}

void DebugPanel::ResetTutor() {
    if (_tutor.Reset) _tutor.Reset();
}

// Camera mode and rotation method change as a pair, here and in ThirdPersonView, so the steering
// fits the view. Without a camera neither changes; without a player, or with another movement
// core, only the camera does.
void DebugPanel::BaseView() {
    if (!_camera) return;
    _camera->SwitchCameraMode(CameraController::Mode::Default);
    // The hover core always glides along the stick; only the arcade core has rotation methods.
    if (auto* core = _player ? dynamic_cast<MovementCore*>(&_player->GetMovementCore()) : nullptr)
        core->SetRotationMethod(MovementCore::RotationMethod::Default);
}

void DebugPanel::ThirdPersonView() {
    if (!_camera) return;
    _camera->SwitchCameraMode(CameraController::Mode::ThirdPerson);
    // The hover core always glides along the stick; only the arcade core has rotation methods.
    if (auto* core = _player ? dynamic_cast<MovementCore*>(&_player->GetMovementCore()) : nullptr)
        core->SetRotationMethod(MovementCore::RotationMethod::ThirdPerson);
}

void DebugPanel::OnDelayedDrag(engine::Vec2 delta) {
    engine::VirtualCamera* cam = _camera ? _camera->GetCamera() : nullptr;
    // Distance is adjusted only for a framing camera body. The vertical drag is added unscaled, so
    // a delta of 3 moves the camera 3 units further away.
    if (cam && cam->Body() == engine::CameraBody::Framing) cam->SetCameraDistance(cam->CameraDistance() + delta.y);
}

void DebugPanel::OnSimpleDrag(engine::Vec2 delta) {
    engine::VirtualCamera* cam = _camera ? _camera->GetCamera() : nullptr;
    if (!cam) return;
    // A tenth of the drag is used: (20, 10) becomes (2, 1). In the default view that lowers the
    // pitch by 1 and raises the yaw by 2; in third person it raises the follow offset's y by 1 and
    // its z by 2.
    const engine::Vec2 d = delta / 10.0f;
    switch (_camera->CurrentMode()) {
        case CameraController::Mode::Default: {
            const engine::Vec3 e = cam->FramingEuler();
            cam->SetFramingEuler({e.x - d.y, e.y + d.x, e.z});
            break;
        }
        case CameraController::Mode::ThirdPerson: {
            const engine::Vec3 o = cam->FollowOffset();
            cam->SetFollowOffset({o.x, o.y + d.y, o.z + d.x});
            break;
        }
    }
}

// Looks for the first spawner of the chosen type, location by location, and applies the field's
// number to all its units. The spawner is looked up before the number is parsed, so a missing
// spawner is reported first and nothing changes unless both are found. A missing list or unknown
// caption is searched for as NONE.
void DebugPanel::OnApplySpawnerButtonClick(DebugTextField* field,
                                           const std::function<bool(CompositeSpawnerUnit&, float)>& action) {
    const SpawnerType type =
        _parts.spawnerType ? ParseSpawnerType(_parts.spawnerType->Caption()).value_or(SpawnerType::NONE) : SpawnerType::NONE;
    CompositeSpawner* found = nullptr;
    if (_locations)
        for (GameLocation* location : _locations->GetLocations({})) {
            for (CompositeSpawner* s : location->Spawners())
                if (s->GetSpawnerType() == type) {
                    found = s;
                    break;
                }
            // The break above leaves only the inner loop; this one stops the search through the
            // locations, so the first match is kept.
            if (found) break;
        }
    if (!found) {
        AddConsoleString("Spawner is did not found");
        return;
    }
    float value = 0;
    if (!field || !ParseFloat(field->GetText(), value)) {
        AddConsoleString("Entered incorrect delay value");
        return;
    }
    for (const auto& unit : found->Units()) action(*unit, value);
}

// The button and touch pad handlers capture this, so they are disconnected before the panel goes.
void DebugPanel::OnDestroy() { _connections.clear(); }

}  // namespace game
