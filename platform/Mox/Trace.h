// Named trace facilities: each counts the trace steps that pass it and decides which become lines.
#pragma once

#include <atomic>
#include <iosfwd>
#include <string_view>

#include "Mox/Basics.h"
#include "Mox/Statistic.h"
#include "Mox/String8.h"

namespace Mox {

/// Takes the lines of enabled levels; initially std::clog. Change it only while no other thread traces.
extern std::ostream* traceStream_;

/// Takes every line, enabled or not; initially null. Change it only while no other thread traces.
extern std::ostream* coverageStream_;

class TraceFacility {
public:
    static constexpr unsigned levels = 32;

    explicit TraceFacility(std::string_view name) : name_(name) {}

    std::string_view name() const { return name_; }

    /// The general switch. While it is off, no level is enabled.
    bool enabled() const { return enabled_.load(std::memory_order_relaxed); }
    void enabledIs(bool enabled) { enabled_.store(enabled, std::memory_order_relaxed); }

    void levelIs(unsigned level, bool enabled);
    bool levelEnabled(unsigned level) const {
        return enabled() && level < levels && level_[level].load(std::memory_order_relaxed);
    }

    /// Grows by 1 for each trace step, or by 2 while the general switch is on.
    U64 counter() const { return counter_.value(); }

    /// Counts one step, and tells whether its line would go anywhere and so is worth building.
    bool step(unsigned level) {
        counter_.add(enabled() ? 2 : 1);
        return levelEnabled(level) || coverageStream_ != nullptr;
    }

    /// Counts steps that were made while the general switch was off and there was no coverage stream.
    void countSilentSteps(U32 steps) { counter_.add(steps); }

private:
    std::string_view name_;
    Statistic counter_;
    std::atomic<bool> enabled_ = false;
    std::atomic<bool> level_[levels] = {};
};

/// The facility of that name, made on first use. It outlives every static destructor.
TraceFacility& traceFacility(std::string_view name);

/// Remembers a facility, so that a trace step need not look its name up.
class TraceHandle {
public:
    TraceHandle(std::string_view name, bool switchOn) : facility_(&traceFacility(name)) {
        if (switchOn) facility_->enabledIs(true);
    }

    TraceFacility& facility() const { return *facility_; }

private:
    TraceFacility* facility_;
};

/// Writes "<facility> <level> <context> <source>:<line> <operation>: <text>" and a newline to the coverage
/// stream and, if `enabled`, to the trace stream.
void traceHelper(const TraceFacility& facility, const String8& context, const std::stringstream& text,
                 unsigned level, bool enabled, const char* source, unsigned line, const char* operation);

}  // namespace Mox
