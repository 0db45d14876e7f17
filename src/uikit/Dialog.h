#pragma once
// Dialog: base of every modal window: appears with its animation, closes through its close area
// or its own buttons, and tells the dialog system when it is gone.
#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "uikit/DialogInitArgs.h"
#include "uikit/DialogType.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Button;
class CanvasGroup;
class Transform;
}  // namespace engine

namespace game {

class Dialog : public engine::Component, public IReceivingArgs<DialogInitArgs> {
public:
    using AnimationType = DialogAnimationType;
    // A sprite atlas the dialog's images use: asset identifier and the tag the engine asks for.
    struct Atlas {
        std::string Reference;
        std::string Name;
    };

    DialogType Type() const { return _type; }
    const std::vector<Atlas>& GetUsedSpriteAtlases() const { return _atlases; }
    const DialogInitArgs* InitArgs() const { return _initArgs.get(); }

    // Authored parts.
    void SetCloseArea(engine::Button* closeArea) { _closeArea = closeArea; }
    engine::Button* CloseArea() const { return _closeArea; }
    void SetBodyTransform(engine::Transform* body) { _bodyTransform = body; }
    void SetAtlases(std::vector<Atlas> atlases) { _atlases = std::move(atlases); }

    // Keeps the arguments (the dialog system hands over their ownership first with TakeArgs).
    void SetArgs(DialogInitArgs& args) final;
    void TakeArgs(std::unique_ptr<DialogInitArgs> args);
    // Called by the dialog system once the arguments are set.
    void Setup(DialogType type, std::function<void(DialogType)> onCloseCallback);

    // Typed dialogs override this to take their own payload (IReceivingArgs<T>::SetArgs).
    virtual void OnArgsSet(DialogInitArgs&) {}
    // Destroys the dialog and notifies the system; a second call does nothing.
    virtual void Close();
    void OnEnable() override;
    void OnDisable() override;
    bool IsClosed() const { return _closed; }

private:
    void AnimateAppearing();

    engine::Button* _closeArea = nullptr;
    engine::Transform* _bodyTransform = nullptr;
    std::vector<Atlas> _atlases;
    DialogType _type = DialogType::NONE;
    engine::CanvasGroup* _canvasGroup = nullptr;
    std::function<void(DialogType)> _onCloseCallback;
    std::unique_ptr<DialogInitArgs> _initArgs;
    DialogInitArgs* _args = nullptr;
    bool _closed = false;
    engine::EventToken _closeToken = 0;
};

}  // namespace game
