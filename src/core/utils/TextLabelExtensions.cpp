/*
 * Drives a label over time with coroutines that write text through a LabelSetter and suspend
 * between writes. The counter advances by frame time, while the countdown and the typewriter wait
 * fixed intervals. Each runs its completion callback, if given, as its last act.
 */
#include "core/utils/TextLabelExtensions.h"

#include "core/utils/MathA.h"
#include "core/utils/TimeSpanFormat.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"

#include <cmath>

namespace game {

// The setter captures the label by reference, so the label must outlive every routine that holds
// the setter.
LabelSetter TextLabelExtensions::Of(engine::Text& label) {
    return [&label](const std::string& s) { label.SetText(s); };
}

engine::Routine TextLabelExtensions::DOCustomCounter(LabelSetter label, const engine::Time& time, double from, double to,
                                                     float duration, std::function<std::string(double)> valueHandler,
                                                     std::function<void()> completeCallback) {
    double t = 0;
    while (true) {
        // Time is added before the first write, so `from` itself is normally not shown: over 1
        // second at 0.25 a frame the progress is 0.25, 0.5, 0.75, 1. `time` is read again after
        // each suspension and must stay alive until the routine ends.
        t += time.deltaTime;
        // A zero duration goes straight to the end value, avoiding a division by zero.
        double value = duration == 0 ? to : MathA::Lerp(from, to, static_cast<float>(t / duration));
        label(valueHandler ? valueHandler(value) : std::to_string(MathA::Round(value)));
        co_await engine::NextFrame{};
        if (t >= duration) break;
    }
    if (completeCallback) completeCallback();
}

engine::Routine TextLabelExtensions::DOSimpleCountdownTimer(LabelSetter label, double countDownFromSeconds, float updateRate,
                                                            std::string timeFormat,
                                                            std::function<std::string(const std::string&)> stringFormatFunc,
                                                            std::function<void()> completeCallback,
                                                            std::function<void()> updateCallback) {
    // Whole milliseconds, like a time span: no drift from repeated subtraction of seconds.
    const long long step = std::llround(static_cast<double>(updateRate) * 1000.0);
    // One step is added up front: 3 seconds at a rate of 1 starts at 4000 ms, shows 4, 3, 2, 1, 0,
    // and completes when the value reaches -1000.
    long long remaining = std::llround(countDownFromSeconds * 1000.0) + step;
    while (true) {
        if (remaining < 0) {
            if (completeCallback) completeCallback();
            co_return;
        }
        std::string text = TimeSpanFormat::Format(static_cast<double>(remaining), timeFormat);
        if (stringFormatFunc) text = stringFormatFunc(text);
        label(text);
        if (updateCallback) updateCallback();
        co_await engine::WaitForSeconds(static_cast<double>(updateRate));
        remaining -= step;
        // A non-positive step would never reach zero; end as if the time ran out.
        if (step <= 0) remaining = -1;
    }
}

engine::Routine TextLabelExtensions::DoPrintAnimation(LabelSetter label, std::string text, float betweenCharacterDelay,
                                                      std::function<void()> onTypingStopped) {
    label(std::string());
    std::string shown;
    for (std::size_t i = 0; i < text.size();) {
        // The lead byte gives the length of the UTF-8 sequence, so a label never shows half a
        // character: 0xC3 starts two bytes, 0xE2 three. If the text ends early, substr returns
        // just the bytes left.
        std::size_t n = 1;
        auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0xF0)
            n = 4;
        else if (c >= 0xE0)
            n = 3;
        else if (c >= 0xC0)
            n = 2;
        shown += text.substr(i, n);
        i += n;
        label(shown);
        co_await engine::WaitForSeconds(static_cast<double>(betweenCharacterDelay));
    }
    if (onTypingStopped) onTypingStopped();
}

}  // namespace game
