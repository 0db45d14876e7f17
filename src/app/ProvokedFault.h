#pragma once
// ProvokedFault: the developer aid that makes a run fail at a chosen frame, one way per kind of
// fault a crash report covers (a fatal signal of each kind, an exception that escapes to main, an
// error the loop catches and logs). It is part of a recording's header, so a replay meets it too.
#include <optional>
#include <string>

namespace app {

class ProvokedFault {
public:
    // "KIND@FRAME" with KIND one of Kinds(); none (and `error` set) when the text is not one.
    static std::optional<ProvokedFault> Parse(const std::string& text, std::string& error);
    static const char* Kinds();

    // Called as frame `frame` (from 1) begins, after its input is recorded: the signals and the
    // exception, outside the loop's guard.
    void BeforeFrame(long long frame) const;
    // Called from a hook inside the loop during frame `frame`: the error, every frame from its
    // frame on (the loop catches and logs each; one report is written).
    void InLoop(long long frame) const;
    std::string Text() const;

private:
    std::string _kind;
    long long _frame = 0;
};

}  // namespace app
