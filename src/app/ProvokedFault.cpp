#include "app/ProvokedFault.h"

#include <sys/mman.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace app {

namespace {

// Each a real fault of its kind, not a signal sent: the handlers meet what a bug would give them.
[[noreturn]] void Segv() {
    void* page = ::mmap(nullptr, 4096, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (page != MAP_FAILED) *static_cast<volatile int*>(page) = 1;
    std::raise(SIGSEGV);
    std::abort();
}

[[noreturn]] void Bus() {
    // A mapping past the end of its file: reading it is a bus error.
    if (std::FILE* f = std::tmpfile()) {
        void* page = ::mmap(nullptr, 4096, PROT_READ, MAP_SHARED, ::fileno(f), 0);
        if (page != MAP_FAILED) (void)*static_cast<volatile const int*>(page);
    }
    std::raise(SIGBUS);
    std::abort();
}

[[noreturn]] void Fpe() {
#if defined(__x86_64__)
    // An integer division by zero, out of the compiler's sight (in C++ it would be undefined).
    int value = 1;
    const int zero = 0;
    asm volatile("cltd\n\tidivl %1" : "+a"(value) : "r"(zero) : "edx");
#endif
    std::raise(SIGFPE);
    std::abort();
}

[[noreturn]] void Ill() { __builtin_trap(); }

}  // namespace

const char* ProvokedFault::Kinds() { return "segv, bus, fpe, ill, abort, exception or error"; }

std::optional<ProvokedFault> ProvokedFault::Parse(const std::string& text, std::string& error) {
    static const char* const kinds[] = {"segv", "bus", "fpe", "ill", "abort", "exception", "error"};
    const auto at = text.find('@');
    const std::string kind = text.substr(0, at);
    const std::string frame = at == std::string::npos ? std::string() : text.substr(at + 1);
    bool known = false;
    for (const char* k : kinds) known = known || kind == k;
    bool digits = !frame.empty() && frame.size() <= 12 && frame[0] != '0';
    for (char c : frame) digits = digits && c >= '0' && c <= '9';
    if (!known || !digits) {
        error = std::string("--provoke-fault needs KIND@FRAME with KIND ") + Kinds() + " and FRAME from 1, got '" + text + "'";
        return std::nullopt;
    }
    ProvokedFault f;
    f._kind = kind;
    f._frame = std::stoll(frame);
    return f;
}

std::string ProvokedFault::Text() const { return _kind + "@" + std::to_string(_frame); }

void ProvokedFault::BeforeFrame(long long frame) const {
    if (frame != _frame) return;
    if (_kind == "segv") Segv();
    if (_kind == "bus") Bus();
    if (_kind == "fpe") Fpe();
    if (_kind == "ill") Ill();
    if (_kind == "abort") std::abort();
    if (_kind == "exception") throw std::runtime_error("provoked exception in frame " + std::to_string(frame));
}

void ProvokedFault::InLoop(long long frame) const {
    if (_kind == "error" && frame >= _frame) throw std::runtime_error("provoked error, first in frame " + std::to_string(_frame));
}

}  // namespace app
