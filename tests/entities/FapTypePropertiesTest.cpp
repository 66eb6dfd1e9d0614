#include <cstdlib>

#include <gtest/gtest.h>

#include "support/Allocations.h"
#include "support/Stops.h"

#include "VorlTunnel/lif/FapTypeProperties.h"

#include "Watchers.h"

namespace {

using namespace Hardware::VorlTunnel;
using Hardware::Vorl::FapType;
using Properties = FapTypeProperties::Properties;

constexpr FapType arad{3};
constexpr FapType jericho{4};
constexpr const char* aradVariable = "MAX_ARAD_TCAM_ENTRIES";
constexpr const char* jerichoVariable = "MAX_JERICHO_TCAM_ENTRIES";

Numbers sizesOf(const Mox::Ptr<Properties>& p) {
    return {p->isemHwSize(), p->esemHwSize(), p->evecProfileSize(), p->lifEntriesPerBank(),
            p->tcamEntriesPerBank()};
}

class FapTypes : public testing::Test {
protected:
    FapTypes() {
        clearEnvironment();
        all = Mox::makePtr<FapTypeProperties>();
        a = all->properties(arad);
        j = all->properties(jericho);
    }
    ~FapTypes() override { clearEnvironment(); }

    static void clearEnvironment() {
        unsetenv(aradVariable);
        unsetenv(jerichoVariable);
    }

    Mox::Ptr<FapTypeProperties> all;
    Mox::Ptr<Properties> a;
    Mox::Ptr<Properties> j;
};

TEST_F(FapTypes, StartWithTheSizesOfBothFamilies) {
    EXPECT_EQ(all->properties().size(), 2U);
    EXPECT_TRUE(all->initialized());
    EXPECT_EQ(all->version(), 3U);
    EXPECT_EQ(sizesOf(a), (Numbers{32768, 16384, 4, 16384, 1024}));
    EXPECT_EQ(sizesOf(j), (Numbers{65536, 65536, 5, 32768, 2048}));
    EXPECT_NE(dynamic_cast<FapTypeProperties::AradProperties*>(a.get()), nullptr);
    EXPECT_NE(dynamic_cast<FapTypeProperties::JerichoProperties*>(j.get()), nullptr);
    EXPECT_EQ((Numbers{a->fapType(), j->fapType(), a->version(), j->version()}), (Numbers{3, 4, 5, 5}));
    EXPECT_EQ(a->parent(), nullptr);
}

TEST_F(FapTypes, ReadTheirTcamSizesFromTheEnvironmentWithoutValidation) {
    const std::pair<const char*, U32> cases[] = {
        {"512", 512},
        {" \t\n+12 3", 12},
        {"010", 10},
        {"0x10", 0},
        {"77abc", 77},
        {"abc77", 0},
        {"", 0},
        {"-1", 4294967295},
        {"2147483647", 2147483647},
        {"2147483648", 2147483647},
        {"4294967297", 2147483647},
        {"99999999999999999999999", 2147483647},
        {"-2147483647", 2147483649},
        {"-2147483649", 2147483648},
        {"-99999999999999999999999", 2147483648},
    };
    for (const auto& [text, size] : cases) {
        SCOPED_TRACE(text);
        clearEnvironment();
        setenv(aradVariable, text, 1);
        all = Mox::makePtr<FapTypeProperties>();
        EXPECT_EQ(sizesOf(all->properties(arad)), (Numbers{32768, 16384, 4, 16384, size}));
        EXPECT_EQ(all->properties(arad)->version(), size != 0 ? 5U : 4U);
        EXPECT_EQ(all->properties(jericho)->tcamEntriesPerBank(), 2048U);

        clearEnvironment();
        setenv(jerichoVariable, text, 1);
        all->handleInitialized();
        EXPECT_EQ(sizesOf(all->properties(jericho)), (Numbers{65536, 65536, 5, 32768, size}));
        EXPECT_EQ(all->properties(arad)->tcamEntriesPerBank(), 1024U);
    }
}

TEST_F(FapTypes, InitializingAgainReplacesBothObjects) {
    struct AllWatcher : Watcher<FapTypeProperties> {
        using Watcher::Watcher;
        void onProperties(FapType fapType) override { hear(fapType); }
        void onInitialized() override { hear(0); }
    } watcher(all);
    // Too late for this run: both variables have been read by then.
    watcher.action = [](U32) { setenv(jerichoVariable, "1", 1); };

    all->handleInitialized();
    EXPECT_EQ(watcher.heard, (Numbers{3, 4}));
    EXPECT_EQ(all->version(), 5U);
    EXPECT_TRUE(all->properties(arad) != a && all->properties(jericho) != j);
    EXPECT_EQ(all->properties(jericho)->tcamEntriesPerBank(), 2048U);

    all->initializedIs(false);
    all->handleInitialized();
    all = nullptr;
    EXPECT_EQ(watcher.heard, (Numbers{3, 4, 0, 3, 4, 0}));
}

TEST_F(FapTypes, AFailedConstructionLeavesNothingBehind) {
    int nth = 0;
    while (failsOnAllocation(nth, [&] { all = Mox::makePtr<FapTypeProperties>(); })) ++nth;
    EXPECT_GT(nth, 2);
    EXPECT_EQ(all->properties().size(), 2U);
}

TEST_F(FapTypes, PlaceAnIndexInItsBank) {
    // Bank and offset for FAP type 3, then for FAP type 4.
    const std::pair<AradLifIndex, Numbers> cases[] = {
        {{0, lifBankManaged}, {2, 0, 4, 0}},
        {{1, lifBankManaged}, {2, 1, 5, 0}},
        {{2, lifBankManaged}, {2, 2, 4, 1}},
        {{16383, lifBankTunnelTermination}, {1, 16383, 3, 8191}},
        {{16384, lifBankTunnelTermination}, {2, 0, 2, 8192}},
        {{32767, lifBankManaged}, {3, 16383, 5, 16383}},
        {{32771, lifBankManaged}, {4, 3, 7, 1}},
        // Each has only one half of the null index.
        {{0x20000, lifBankManaged}, {10, 0, 12, 0}},
        {{5, lifBankMax}, {4, 5, 9, 2}},
    };
    const auto placesOf = [&](AradLifIndex i) {
        return Numbers{a->lifBankFromIndex(i), a->lifOffsetFromIndex(i), j->lifBankFromIndex(i),
                       j->lifOffsetFromIndex(i)};
    };
    for (const auto& [index, places] : cases) EXPECT_EQ(placesOf(index), places) << index;

    // Banks 335 and 671 keep their low eight bits.
    a->lifEntriesPerBankIs(3);
    j->lifEntriesPerBankIs(3);
    EXPECT_EQ(placesOf({1001, lifBankManaged}), (Numbers{79, 2, 159, 1}));
}

/// The DMA address from 0x1000 with entries of 16 bytes, the bank and the offset.
Numbers downloadOf(const Mox::Ptr<Properties>& p, U32 index, U32 size) {
    return {p->lifDnldIndexToDmaAddr(0x1000, index, size, 16), p->lifDnldIndexToLifBank(index, size),
            p->lifDnldIndexToLifOffset(index, size)};
}

TEST_F(FapTypes, PlaceADownloadBlock) {
    const struct {
        U32 index, size;
        Numbers arad, jericho;
    } cases[] = {
        {0, 1024, {0x1000, 2, 0}, {0x81000, 4, 0}},
        {1, 1024, {0x5000, 2, 1024}, {0xc1000, 5, 0}},
        {2, 1024, {0x9000, 2, 2048}, {0x85000, 4, 1024}},
        {31, 1024, {0x7d000, 3, 15360}, {0xfd000, 5, 15360}},
        {35, 1024, {0x8d000, 4, 3072}, {0x105000, 7, 1024}},
        // The products wrap before they are divided.
        {0x10001, 0x10000, {0x101000, 6, 0}, {0xc1000, 9, 0}},
    };
    for (const auto& block : cases) {
        EXPECT_EQ(downloadOf(a, block.index, block.size), block.arad) << block.index;
        EXPECT_EQ(downloadOf(j, block.index, block.size), block.jericho) << block.index;
    }

    // The addresses do not depend on the bank size.
    a->lifEntriesPerBankIs(101);
    j->lifEntriesPerBankIs(101);
    EXPECT_EQ(downloadOf(a, 7, 32), (Numbers{0x1e00, 4, 22}));
    EXPECT_EQ(downloadOf(j, 7, 32), (Numbers{0xc1600, 9, 46}));
}

TEST_F(FapTypes, TheBaseClassAnswersZeroWithoutAnyTest) {
    const auto bare = Mox::makePtr<Properties>(arad);
    EXPECT_EQ(bare->lifBankFromIndex({}), 0);
    EXPECT_EQ(bare->lifOffsetFromIndex({}), 0U);
    EXPECT_EQ(downloadOf(bare, 3, 5), (Numbers{0, 0, 0}));
}

TEST_F(FapTypes, StopForTheNullIndexAndBeforeDividingByZero) {
    const auto namesTheBankSize = [](const std::function<void()>& action) {
        return stopText(action).find("lifEntriesPerBank") != std::string::npos;
    };
    for (Properties* p : {a.get(), j.get()}) {
        p->lifEntriesPerBankIs(0);
        EXPECT_EQ(stopText([&] { p->lifBankFromIndex({}); }), "!!lifIndex");
        EXPECT_EQ(stopText([&] { p->lifOffsetFromIndex({}); }), "!!lifIndex");
        EXPECT_TRUE(namesTheBankSize([&] { p->lifBankFromIndex({1, lifBankManaged}); }));
        EXPECT_TRUE(namesTheBankSize([&] { p->lifOffsetFromIndex({1, lifBankManaged}); }));
        EXPECT_TRUE(namesTheBankSize([&] { p->lifDnldIndexToLifBank(1, 1); }));
        EXPECT_TRUE(namesTheBankSize([&] { p->lifDnldIndexToLifOffset(1, 1); }));
        EXPECT_EQ(stopText([&] { p->lifDnldIndexToDmaAddr(0, 1, 1, 1); }), "no stop");
        p->lifEntriesPerBankIs(1);
    }
    EXPECT_EQ(a->lifDnldIndexToLifOffset(1, 1), 0U);
    EXPECT_EQ(j->lifDnldIndexToLifBank(1, 1), 7U);
    EXPECT_TRUE(namesTheBankSize([&] { j->lifDnldIndexToLifOffset(1, 1); }));
}

TEST_F(FapTypes, GiveAnIndexItsOffsetInTheWholeTable) {
    const Mox::Ptr<const FapTypeProperties> properties = all;
    const AradLifIndex index(7, lifBankTunnelTermination);
    static_assert(noexcept(index.hwOffset(arad, properties)));
    EXPECT_EQ(index.hwOffset(arad, all), 7U + 16384);
    EXPECT_EQ(index.hwOffset(jericho, all), 7U + 32768);
    j->lifEntriesPerBankIs(0x80000001);
    EXPECT_EQ(AradLifIndex(0x20000, lifBankManaged).hwOffset(jericho, all), 0x20002U);

    const Mox::Ptr<const FapTypeProperties> none;
    EXPECT_EQ(stopText([&] { AradLifIndex(7, lifBankMax).hwOffset(arad, none); }),
              "startingBank() != lifBankMax_");
    EXPECT_NE(stopText([&] { index.hwOffset(arad, none); }), "no stop");
    EXPECT_NE(stopText([&] { index.hwOffset(FapType{9}, properties); }), "no stop");
    all->newProperties(FapType{9}, nullptr);
    EXPECT_NE(stopText([&] { index.hwOffset(FapType{9}, properties); }), "no stop");
}

}  // namespace
