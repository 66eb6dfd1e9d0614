#include "support/Stops.h"

#include <csetjmp>
#include <cstdlib>
#include <dlfcn.h>

namespace {
thread_local std::jmp_buf* landing = nullptr;
thread_local Stop caught;
}  // namespace

// The program's definition takes the place of the C library's, also for the shared libraries.
// NOLINTNEXTLINE(bugprone-reserved-identifier)
extern "C" [[noreturn]] void __assert_fail(const char* expression, const char* source, unsigned line,
                                           const char* function) noexcept {
    if (landing != nullptr) {
        caught = {expression, source, function};
        std::longjmp(*landing, 1);
    }
    using AssertFail = void (*)(const char*, const char*, unsigned, const char*);
    reinterpret_cast<AssertFail>(dlsym(RTLD_NEXT, "__assert_fail"))(expression, source, line, function);
    std::abort();
}

std::optional<Stop> stopOf(const std::function<void()>& action) {
    struct Landing {
        Landing() { landing = &place; }
        ~Landing() { landing = nullptr; }
        std::jmp_buf place;
    } here;

    if (setjmp(here.place) != 0) return caught;
    action();
    return std::nullopt;
}
