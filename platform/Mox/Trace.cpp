#include "Mox/Trace.h"

#include <iostream>
#include <list>
#include <memory_resource>
#include <mutex>
#include <sstream>

#include "Mox/Immortal.h"
#include "Mox/Stop.h"

namespace Mox {

std::ostream* traceStream_ = &std::clog;
std::ostream* coverageStream_ = nullptr;

namespace {

struct NamedFacility {
    NamedFacility(std::string_view text, std::pmr::memory_resource* memory) : name(text, memory) {}

    std::pmr::string name;
    TraceFacility facility{name};
};

struct Facilities {
    std::mutex mutex;
    // The first facilities come from here, so that even the first trace step stays off the heap.
    std::byte reserve[2048];
    std::pmr::monotonic_buffer_resource memory{reserve, sizeof reserve};
    std::pmr::list<NamedFacility> all{&memory};
};

/// Keeps the lines of different threads apart. A stream may itself trace while it is written to.
struct LineMutex : std::recursive_mutex {};

}  // namespace

void TraceFacility::levelIs(unsigned level, bool enabled) {
    if (level >= levels) stop("level < levels", "Trace", "void Mox::TraceFacility::levelIs(unsigned, bool)");
    level_[level].store(enabled, std::memory_order_relaxed);
}

TraceFacility& traceFacility(std::string_view name) {
    auto& facilities = immortal<Facilities>();
    const std::scoped_lock lock(facilities.mutex);
    for (NamedFacility& named : facilities.all) {
        if (named.name == name) return named.facility;
    }
    return facilities.all.emplace_back(name, &facilities.memory).facility;
}

void traceHelper(const TraceFacility& facility, const String8& context, const std::stringstream& text,
                 unsigned level, bool enabled, const char* source, unsigned line, const char* operation) {
    const String8 whole = String8(facility.name()) +
                          format(" %u %s %s:%u %s: ", level, context.c_str(), source, line, operation) +
                          text.view() + "\n";
    const std::scoped_lock lock(immortal<LineMutex>());
    if (enabled && traceStream_ != nullptr) *traceStream_ << whole;
    if (coverageStream_ != nullptr) *coverageStream_ << whole;
}

}  // namespace Mox
