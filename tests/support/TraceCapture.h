// Collects trace lines for as long as it lives, and leaves tracing off afterwards.
#pragma once

#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

#include "Mox/Trace.h"

class TraceCapture {
public:
    /// Switches the facilities on, with the given levels.
    TraceCapture(std::initializer_list<const char*> facilities, std::initializer_list<unsigned> levels) {
        for (const char* name : facilities) {
            Mox::TraceFacility& facility = *facilities_.emplace_back(&Mox::traceFacility(name));
            facility.enabledIs(true);
            for (const unsigned level : levels) facility.levelIs(level, true);
        }
        Mox::traceStream_ = &stream_;
    }

    ~TraceCapture() {
        Mox::traceStream_ = previous_;
        for (Mox::TraceFacility* facility : facilities_) {
            facility->enabledIs(false);
            for (unsigned level = 0; level < Mox::TraceFacility::levels; ++level) {
                facility->levelIs(level, false);
            }
        }
    }

    /// The whole lines since the last call.
    std::vector<std::string> takeLines() {
        std::vector<std::string> lines;
        for (std::string line; std::getline(stream_, line);) lines.push_back(line);
        stream_ = {};
        return lines;
    }

    /// The same without what precedes the traced text.
    std::vector<std::string> takeTexts() {
        std::vector<std::string> lines = takeLines();
        for (std::string& line : lines) line.erase(0, line.find(": ") + 2);
        return lines;
    }

private:
    std::vector<Mox::TraceFacility*> facilities_;
    std::stringstream stream_;
    std::ostream* previous_ = Mox::traceStream_;
};
