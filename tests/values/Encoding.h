// What an encoder must do, worked out bit by bit and line by line, and the check that it does so.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "Hardware/ChipType.h"
#include "tables/Bits.h"

constexpr U32 chipTypesWithLayouts[] = {3, 4, 5, 7, 8, 9, 10};

/// Where a field lies in an entry. An absent field has no width.
struct Place {
    unsigned offset = 0;
    unsigned width = 0;
};

class Encoding {
public:
    using Encoder = std::function<void(Hardware::ChipType, U8*)>;

    /// Starts from a buffer of noise.
    Encoding(std::string table, U32 chipType, unsigned variant, std::size_t length);

    // The encoder's steps, in order. Those after a stop do not happen.
    void traces(const std::string& text);
    void asksWidth(const std::string& field);
    void asksValidity(const std::string& field);
    void sets(const std::string& field, const std::string& type, Place place, U32 value);
    void stops(const std::string& expression, const std::string& source);

    /// Runs the encoder with tracing off and with tracing on, which are two compiled copies of it.
    void expectOf(const Encoder& encode) const;
    /// Runs it with every setting of both facilities' switches and of the coverage stream.
    void expectUnderEverySettingOf(const Encoder& encode) const;

private:
    enum Facility { accessors, encoders };
    struct Switches {
        bool general;
        bool level8;
    };
    struct Line {
        Facility facility;
        std::string text;
    };

    void calls(const std::string& result, const std::string& operation, const std::string& parameters);
    void addLine(Facility facility, const std::string& operation, const std::string& text);
    void expectUnder(const std::array<Switches, 2>& switches, bool coverage, const Encoder& encode) const;

    std::string table_;
    U32 chipType_;
    unsigned variant_;
    Bytes before_;
    Bytes after_;
    std::vector<Line> lines_;
    std::string stop_;
};
