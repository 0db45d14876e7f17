// The test executables' main: GoogleTest and GoogleMock as usual, plus a listener that fails a
// test which logged an error it did not announce with jh::test::ExpectLoggedErrors().
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "support/ExpectedErrors.h"

namespace {

// Shared by ExpectLoggedErrors() and the listener below; it is cleared at each test start, so an
// announcement covers one test only.
bool g_expected = false;

class UnexpectedErrorListener : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo&) override {
        g_expected = false;
        _errorsAtStart = engine::Log::ErrorCount();
    }
    void OnTestEnd(const ::testing::TestInfo& info) override {
        // ErrorCount() is a running count, so only the difference belongs to this test: 3 at the
        // start and 5 at the end give 2. A count that dropped meanwhile gives a negative number
        // and passes like zero.
        const int logged = engine::Log::ErrorCount() - _errorsAtStart;
        if (logged <= 0 || g_expected || info.result()->Skipped()) return;
        std::string name = std::string(info.test_suite_name()) + "." + info.name();
        std::fprintf(stderr, "[  ERROR   ] %s logged %d error(s) it did not expect; the last: %s\n", name.c_str(), logged,
                     engine::Log::LastError().c_str());
        _offenders.push_back(std::move(name));
    }
    const std::vector<std::string>& Offenders() const { return _offenders; }

private:
    int _errorsAtStart = 0;
    std::vector<std::string> _offenders;
};

}  // namespace

namespace jh::test {
void ExpectLoggedErrors() { g_expected = true; }
}  // namespace jh::test

int main(int argc, char** argv) {
    ::testing::InitGoogleMock(&argc, argv);
    // Kept as a raw pointer because main still reads Offenders() after the run; GoogleTest holds
    // its listeners until the process ends.
    auto* listener = new UnexpectedErrorListener;
    ::testing::UnitTest::GetInstance()->listeners().Append(listener);  // owned by GoogleTest
    int status = RUN_ALL_TESTS();
    if (!listener->Offenders().empty()) {
        std::fprintf(
            stderr,
            "%zu test(s) logged errors they did not expect (call jh::test::ExpectLoggedErrors() where an error is the point)\n",
            listener->Offenders().size());
        // RUN_ALL_TESTS() does not count offenders, so the exit code has to carry them; a failure
        // status it already returned is kept.
        if (status == 0) status = 1;
    }
    return status;
}
