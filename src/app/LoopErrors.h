#pragma once
// LoopErrors: the errors the loop caught, one of each kind, heard from the log on any thread and
// taken between frames, for the crash reports and the replay's verdict.
#include <string>
#include <string_view>
#include <vector>

namespace app {

// The log's error listener.
void OnErrorLogged(std::string_view message);
// The kinds first heard since the last call, one message each.
std::vector<std::string> TakeNewErrors();
// Whether an error of this message's kind was heard in this run.
bool ErrorKindSeen(std::string_view message);

}  // namespace app
