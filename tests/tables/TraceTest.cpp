// The accessors' trace, which is also all that they share between threads and all that could allocate.
#include <algorithm>
#include <cstdlib>
#include <thread>

#include <gtest/gtest.h>

#include "support/Allocations.h"
#include "support/Stops.h"
#include "support/TraceCapture.h"

#include "Entry.h"

namespace {

using namespace Hardware;
using Texts = std::vector<std::string>;

constexpr const char* facilityName = "VorlTunnelMetaInfo";

class CoverageCapture {
public:
    CoverageCapture() { Mox::coverageStream_ = &stream_; }
    ~CoverageCapture() { Mox::coverageStream_ = nullptr; }

    Texts lines() const {
        Texts all;
        std::istringstream text(stream_.str());
        for (std::string line; std::getline(text, line);) all.push_back(line);
        return all;
    }

private:
    std::ostringstream stream_;
};

class Trace : public testing::Test {
protected:
    static constexpr U64 stepsOfEveryOperation = 13;

    void callEveryTracedOperation() {
        lif.vsiIs(1);
        lif.vsi();
        lif.vsiLen();
        lif.isVsiValid();
        lif.vsiOffset();
        lif.fieldWidth(chipField::vsi);
        lif.fieldOffset(chipField::vsi);
        lif.getField64(chipField::vsi);
        lif.setField64(chipField::vsi, 1);
        lif.getAllFields();
    }

    void callEveryOtherOperation() {
        const auto other = over<LifTable>(buffer, 10, 4);
        other.entries();
        other.width();
        other.index_min();
        other.arrayElements();
        LifTable::tableWidth(10, 4);
        U32 address = 0;
        U8 zero = 0;
        U8 block = 0;
        other.getSchanAddress(address, zero, block, 0, 0, 0);
    }

    U64 countOfEveryOperation() {
        const U64 before = Mox::traceFacility(facilityName).counter();
        callEveryTracedOperation();
        callEveryOtherOperation();
        return Mox::traceFacility(facilityName).counter() - before;
    }

    Bytes buffer = Bytes(16);
    LifTable lif = over<LifTable>(buffer, 10, 4);
};

TEST_F(Trace, EachOperationWritesItsOwnLineAndThenItsCallees) {
    TraceCapture trace({facilityName}, {0, 8});
    callEveryTracedOperation();
    callEveryOtherOperation();
    const Texts expected = {
        "void Hardware::LifTable::vsiIs(U16) chipType: 10 variant: 4",
        "U16 Hardware::LifTable::vsi() const chipType: 10 variant: 4",
        "U16 Hardware::LifTable::vsiLen() const chipType: 10 variant: 4",
        "bool Hardware::LifTable::isVsiValid() const chipType: 10 variant: 4",
        "U16 Hardware::LifTable::vsiLen() const chipType: 10 variant: 4",
        "U16 Hardware::LifTable::vsiOffset() const chipType: 10 variant: 4",
        "virtual U16 Hardware::LifTable::fieldWidth(U32) const chipType: 10 variant: 4",
        "virtual U16 Hardware::LifTable::fieldOffset(U32) const chipType: 10 variant: 4",
        "virtual U64 Hardware::LifTable::getField64(U32) const chipType: 10 variant: 4 chipField: 169",
        "U16 Hardware::LifTable::vsi() const chipType: 10 variant: 4",
        "virtual void Hardware::LifTable::setField64(U32, U64) chipType: 10 variant: 4",
        "void Hardware::LifTable::vsiIs(U16) chipType: 10 variant: 4",
        "Raw128 Hardware::LifTable::getAllFields() const chipType: 10 variant: 4",
    };
    EXPECT_EQ(trace.takeTexts(), expected);
}

TEST_F(Trace, ALineNamesItsLevelContextSourceAndOperation) {
    TraceCapture trace({facilityName}, {0, 8});
    lif.setField64(chipField::vsi, 1);
    const Texts lines = trace.takeLines();
    ASSERT_EQ(lines.size(), 2U);
    EXPECT_TRUE(lines[0].starts_with("VorlTunnelMetaInfo 0 <unknown> VorlTunnelMetaInfo:")) << lines[0];
    EXPECT_NE(lines[0].find(" setField64: virtual void "), std::string::npos) << lines[0];
    EXPECT_TRUE(lines[1].starts_with("VorlTunnelMetaInfo 8 <unknown> VorlTunnelMetaInfo:")) << lines[1];
    EXPECT_NE(lines[1].find(" vsiIs: void "), std::string::npos) << lines[1];
}

TEST_F(Trace, SetField64IsAtLevel0AndAllElseAtLevel8) {
    {
        TraceCapture trace({facilityName}, {0});
        callEveryTracedOperation();
        EXPECT_EQ(trace.takeTexts(),
                  Texts{"virtual void Hardware::LifTable::setField64(U32, U64) chipType: 10 variant: 4"});
    }
    TraceCapture trace({facilityName}, {8});
    callEveryTracedOperation();
    EXPECT_EQ(trace.takeTexts().size(), stepsOfEveryOperation - 1);
}

TEST_F(Trace, LevelsCountOnlyWhileTheirOwnFacilityIsOn) {
    TraceCapture trace({facilityName, "another"}, {0, 8});
    Mox::traceFacility(facilityName).enabledIs(false);
    EXPECT_EQ(countOfEveryOperation(), stepsOfEveryOperation);
    EXPECT_EQ(trace.takeLines(), Texts{});
}

TEST_F(Trace, ComesBeforeEveryCheck) {
    TraceCapture trace({facilityName}, {0, 8});
    auto isid = over<EpniIsidTable>(buffer, 200, 255);
    stopOf([&] { isid.isidIs(0); });
    stopOf([&] { isid.getAllFields(); });
    stopOf([&] { isid.getField64(0xffffffff); });
    stopOf([&] { isid.getField64(chipField::isid); });
    const std::string rest = " chipType: 200 variant: 255";
    const Texts expected = {
        "void Hardware::EpniIsidTable::isidIs(U32)" + rest,
        "U32 Hardware::EpniIsidTable::getAllFields() const" + rest,
        "virtual U64 Hardware::EpniIsidTable::getField64(U32) const" + rest + " chipField: 4294967295",
        "virtual U64 Hardware::EpniIsidTable::getField64(U32) const" + rest + " chipField: 126",
    };
    EXPECT_EQ(trace.takeTexts(), expected);
}

TEST_F(Trace, TheCoverageStreamTakesEveryLineWhateverIsEnabled) {
    TraceCapture trace({facilityName}, {0, 8});
    callEveryTracedOperation();
    const Texts everyLine = trace.takeLines();

    Mox::traceFacility(facilityName).levelIs(8, false);
    for (const bool enabled : {true, false}) {
        Mox::traceFacility(facilityName).enabledIs(enabled);
        const CoverageCapture coverage;
        EXPECT_EQ(countOfEveryOperation(), (enabled ? 2 : 1) * stepsOfEveryOperation);
        EXPECT_EQ(coverage.lines(), everyLine);
        EXPECT_EQ(trace.takeLines().size(), enabled ? 1U : 0U);
    }
}

TEST_F(Trace, TheCounterGrowsBy1AStepOrBy2WhileTheFacilityIsOn) {
    EXPECT_EQ(countOfEveryOperation(), stepsOfEveryOperation);
    const TraceCapture withoutLevels({facilityName}, {});
    EXPECT_EQ(countOfEveryOperation(), 2 * stepsOfEveryOperation);
}

// CTest gives each test a process of its own, so this also covers the step that creates the facility.
TEST_F(Trace, NothingAllocatesUnlessALineIsWanted) {
    const auto everything = [&] {
        callEveryTracedOperation();
        callEveryOtherOperation();
    };
    EXPECT_EQ(allocationsOf(everything), 0);
    const TraceCapture otherLevels({facilityName}, {1, 7, 9});
    EXPECT_EQ(allocationsOf(everything), 0);
}

/// Constructed before main, and so destroyed after whatever the first trace step creates.
struct LastUser {
    ~LastUser() {
        if (!armed) return;
        Bytes buffer(4);
        auto isid = over<EpniIsidTable>(buffer, 9, 0);
        isid.isidIs(42);
        std::_Exit(static_cast<int>(isid.isid()));
    }

    bool armed = false;
} lastUser;

TEST(TraceDeathTest, WorksFromAStaticDestructor) {
    const auto traceAndExit = [] {
        Mox::traceFacility(facilityName).enabledIs(true);
        Mox::traceFacility(facilityName).levelIs(8, true);
        Bytes empty;
        over<EpniIsidTable>(empty, 9, 0).isidLen();
        lastUser.armed = true;
        std::exit(0);
    };
    EXPECT_EXIT(traceAndExit(), testing::ExitedWithCode(42),
                "VorlTunnelMetaInfo 8 [^\n]*EpniIsidTable::isidIs\\(U32\\) chipType: 9 variant: 0\n");
}

constexpr std::size_t threadCount = 4;

/// Each thread has three bytes of its own, which share words with its neighbours'.
void setAndGetInThreads(U32 rounds) {
    Bytes memory(3 * threadCount);
    std::vector<std::jthread> threads;
    for (std::size_t index = 0; index < threadCount; ++index) {
        threads.emplace_back([&memory, rounds, index] {
            EpniIsidTable isid(ChipType{9}, &memory[3 * index], 3, false, 0);
            for (U32 round = 0; round < rounds; ++round) {
                const U32 value = 0x10101 * ((round + index) % 256);
                isid.isidIs(value);
                ASSERT_EQ(isid.isid(), value);
            }
        });
    }
}

TEST(Threads, WithBuffersOfTheirOwnDoNotDisturbEachOther) { setAndGetInThreads(5000); }

TEST(Threads, WriteWholeTraceLines) {
    TraceCapture trace({facilityName}, {8});
    setAndGetInThreads(100);
    const Texts texts = trace.takeTexts();
    EXPECT_EQ(texts.size(), 200 * threadCount);
    for (const char* text : {"void Hardware::EpniIsidTable::isidIs(U32) chipType: 9 variant: 0",
                             "U32 Hardware::EpniIsidTable::isid() const chipType: 9 variant: 0"}) {
        EXPECT_EQ(std::count(texts.begin(), texts.end(), text), 100 * threadCount);
    }
}

}  // namespace
