#pragma once
// A test that logs an error fails unless it says it expects errors: the loop and the boot catch
// and log what goes wrong and carry on, so without this a broken feature passes quietly.
namespace jh::test {

// The current test logs errors on purpose (it checks that bad input is reported).
void ExpectLoggedErrors();

}  // namespace jh::test
