#pragma once
// TextLabelExtensions: step routines that animate a text label (counter, countdown, typewriter).
// The caller runs the routine on one of its components and may stop it; stopping calls nothing.
// All waits are scaled game time.
#include "engine/time/Routine.h"

#include <functional>
#include <string>

namespace engine {
class Text;
struct Time;
}  // namespace engine

namespace game {

// Where a routine writes its text (usually a label's SetText).
using LabelSetter = std::function<void(const std::string&)>;

class TextLabelExtensions final {
public:
    static LabelSetter Of(engine::Text& label);

    // Counts from `from` to `to` over `duration` seconds, one value a frame; the last value is `to`
    // and the completion runs one frame after it. `valueHandler` turns a value into its text
    // (default: the half-to-even rounded whole number).
    static engine::Routine DOCustomCounter(LabelSetter label, const engine::Time& time, double from, double to, float duration,
                                           std::function<std::string(double)> valueHandler = {},
                                           std::function<void()> completeCallback = {});
    // Shows countDownFromSeconds + updateRate, then one value each updateRate seconds down to 0,
    // and completes one step after showing 0.
    static engine::Routine DOSimpleCountdownTimer(LabelSetter label, double countDownFromSeconds, float updateRate,
                                                  std::string timeFormat,
                                                  std::function<std::string(const std::string&)> stringFormatFunc = {},
                                                  std::function<void()> completeCallback = {},
                                                  std::function<void()> updateCallback = {});
    // Types `text` one character (UTF-8 sequence) at a time.
    static engine::Routine DoPrintAnimation(LabelSetter label, std::string text, float betweenCharacterDelay,
                                            std::function<void()> onTypingStopped = {});
};

}  // namespace game
