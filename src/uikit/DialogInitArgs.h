#pragma once
// DialogInitArgs: what a dialog is given when it opens (the appear animation and its start point);
// typed dialogs get subclasses with their payloads.
#include "engine/base/Math.h"

#include <memory>

namespace game {

enum class DialogAnimationType : std::int32_t { Fade = 0, ScalingFromPoint = 1 };

class DialogInitArgs {
public:
    virtual ~DialogInitArgs() = default;
    DialogAnimationType AnimationType = DialogAnimationType::Fade;
    engine::Vec2 StartAnimatingPosition{0, 0};  // world x, y the body starts from (ScalingFromPoint)

    // A fresh instance with the defaults.
    static std::unique_ptr<DialogInitArgs> Empty() { return std::make_unique<DialogInitArgs>(); }
};

class PremShopDialogInitArgs final : public DialogInitArgs {};

// A dialog that takes a typed payload implements this for its argument type.
template <typename T>
class IReceivingArgs {
public:
    virtual ~IReceivingArgs() = default;
    virtual void SetArgs(T& args) = 0;
};

}  // namespace game
