#pragma once
// FakeDialogs: a dialog service for tests. It records what was asked to open and which callers
// announced themselves; an opened dialog is open (and announced) until Close. A test that decides
// itself which dialogs are open sets opensDialogs = false and fills `open`.
#include "uikit/IDialogController.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace test_support {

class FakeDialogs : public game::IDialogController {
public:
    using IDialogController::OpenDialog;
    void OpenDialog(game::DialogType type, std::unique_ptr<game::DialogInitArgs>) override {
        opened.push_back(type);
        if (!opensDialogs) return;
        open.push_back(type);
        DialogOpened.Invoke(type);
    }
    void Close(game::DialogType type) {
        if (auto it = std::find(open.begin(), open.end(), type); it != open.end()) open.erase(it);
        DialogClosed.Invoke(type);
    }
    void AddCaller(const void*, game::DialogType type, std::function<void()>) override { callers.push_back(type); }
    void RemoveCaller(const void*, game::DialogType) override {}
    bool IsDialogOpened(game::DialogType type) const override { return std::find(open.begin(), open.end(), type) != open.end(); }
    bool IsAnyDialogOpened() const override { return !open.empty(); }

    bool opensDialogs = true;
    std::vector<game::DialogType> opened, callers, open;
};

}  // namespace test_support
