#pragma once
// IDialogController: the dialog service: requests to open dialogs, callers that announce they may
// open one (so it is loaded before the first press), and open/close notifications.
#include "engine/base/Event.h"
#include "uikit/DialogInitArgs.h"
#include "uikit/DialogType.h"

#include <functional>
#include <memory>

namespace game {

class IDialogController {
public:
    virtual ~IDialogController() = default;
    engine::Event<DialogType> DialogOpened;
    engine::Event<DialogType> DialogClosed;

    // Throws "Called dialog was not added to config" for a type outside the table and
    // "{type} receive args, but args is null" for missing arguments.
    virtual void OpenDialog(DialogType type, std::unique_ptr<DialogInitArgs> args) = 0;
    void OpenDialog(DialogType type) { OpenDialog(type, DialogInitArgs::Empty()); }
    // `caller` is an identity only; onDialogReady (optional) runs once the dialog is loaded.
    virtual void AddCaller(const void* caller, DialogType type, std::function<void()> onDialogReady) = 0;
    virtual void RemoveCaller(const void* caller, DialogType type) = 0;
    virtual bool IsDialogOpened(DialogType type) const = 0;
    virtual bool IsAnyDialogOpened() const = 0;
    // An open request waits (loading or behind the open dialog).
    virtual bool IsAnyDialogQueued() const { return false; }
};

}  // namespace game
