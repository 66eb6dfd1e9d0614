// What all tables have in common, each point shown on one or two of them.
#include <csignal>

#include <gtest/gtest.h>

#include "support/Stops.h"

#include "Entry.h"

namespace {

using namespace Hardware;

// Sets four fields and checks the raw bytes, which pins down the bit order. On chip type 8,
// variant 1, learnInfo takes bits 16 to 32: 0x1abcd puts cd and ab in bytes 2 and 3 and its top
// bit in byte 4. sysInLif starts at bit 98, so its 18 ones become fc, ff and 0f from byte 12 on.
TEST(Frame, NamedAccessorsFillAnEntry) {
    Bytes buffer(16);
    auto lif = over<LifTable>(buffer, 8, 1);
    lif.vsiIs(0xbeef);
    lif.learnInfoIs(0x1abcd);
    lif.vlanEditVid1Is(0x123);
    lif.sysInLifIs(0x3ffff);
    EXPECT_EQ(buffer, (Bytes{0xef, 0xbe, 0xcd, 0xab, 0x01, 0, 0x23, 0x01, 0, 0, 0, 0, 0xfc, 0xff, 0x0f, 0}));

    const LifTable& view = lif;
    EXPECT_EQ(view.learnInfo(), 0x1abcdU);
    EXPECT_EQ(view.learnInfoLen(), 17);
    EXPECT_EQ(view.learnInfoOffset(), 16);
    EXPECT_TRUE(view.isLearnInfoValid());
    EXPECT_EQ(view.getAllFields(), (Raw128{{0xabcdbeef, 0x01230001, 0, 0x000ffffc}}));

    // Variant 1 has no destination: the length is 0 and validity is false, without the stop that
    // an offset query for an absent field gives.
    EXPECT_EQ(view.destinationLen(), 0);
    EXPECT_FALSE(view.isDestinationValid());
}

// A null buffer of length 0 is enough, since width and offset follow from chip type and variant
// alone. On chip type 5 the field takes bits 170 to 179.
TEST(Frame, WidthsAndOffsetsNeedNoBuffer) {
    const TcamBankTable bank(ChipType{5}, nullptr, 0, false, 0);
    EXPECT_EQ(bank.tcamCpuCmdReservedOffset(), 170);
    EXPECT_EQ(bank.tcamCpuCmdReservedLen(), 10);
}

// The member forms take neither chip type nor variant and must use those given to the constructor.
// Chip type 7, variant 1 shows that both count: it has 2048 entries in 1 array, where variant 0
// has 4096 in 22.
TEST(Frame, MembersUseTheAccessorsChipTypeAndVariant) {
    Bytes empty;
    const auto bank = over<OutAcBank>(empty, 7, 1);
    EXPECT_EQ(bank.entries(), 2048U);
    EXPECT_EQ(bank.arrayElements(), 1U);
    EXPECT_EQ(bank.index_min(), 0U);
    EXPECT_EQ(bank.width(), 3);

    U32 address = 0;
    // Starts nonzero, so that the 0 expected below proves that the call wrote it.
    U8 zero = 0xee;
    U8 block = 0;
    EXPECT_TRUE(over<OutAcBank>(empty, 10, 1).getSchanAddress(address, zero, block, 0, 7, 25));
    EXPECT_EQ(address, 0x100000U + 25 * 2048 + 7);
    EXPECT_EQ(zero, 0);
    EXPECT_EQ(block, 56);

    EXPECT_TRUE(over<IngressVECTable>(empty, 10, 0).getSchanAddress(address, zero, block, 1, 7, 0));
    EXPECT_EQ(block, 63);
    // Variant 3 does not exist for this table, which the lookup answers with false instead of a
    // stop.
    EXPECT_FALSE(over<OutAcBank>(empty, 10, 3).getSchanAddress(address, zero, block, 0, 0, 0));
}

// Both numbers end in the byte 8. The constructor keeps that byte, so the member reports the 32768
// entries of chip type 8, while the static functions compare the whole number: entries stops and
// getSchanAddress returns false.
TEST(Frame, OnlyTheConstructorCutsTheChipTypeToAByte) {
    Bytes empty;
    for (const U32 chipType : {0x108U, 0x80000008U}) {
        EXPECT_EQ(over<LifTable>(empty, chipType, 0).entries(), 32768U);
        EXPECT_EQ(stopText([&] { LifTable::entries(chipType, 0); }), "0");
        U32 address = 0;
        U8 zero = 0;
        U8 block = 0;
        EXPECT_FALSE(LifTable::getSchanAddress(chipType, 0, address, zero, block, 0, 0, 0));
    }
}

// In a field of exactly 8, 16 or 32 bits a wider argument loses its high bits without a stop:
// 0xffab becomes 0xab in the 8-bit esemKeyVd at bit 39. A width such as the 3 bits of parity is
// range-checked instead.
TEST(Frame, FieldsOf8And16And32BitsDropTheHighBitsOfAWiderValue) {
    Bytes esem(8);
    over<EsemMgmtReq>(esem, 3, 0).esemKeyVdIs(0xffab);
    EXPECT_EQ(esem, bytesOf(U64{0xab} << 39));

    Bytes lif(8);
    over<LifTable>(lif, 3, 1).learnInfoIs(0xffff1234);
    EXPECT_EQ(lif, bytesOf(U64{0x12340000}));

    Bytes evec(8);
    over<EvecTable>(evec, 3, 0).evecTableDataIs(0xffffffff12345678);
    EXPECT_EQ(evec, bytesOf(U64{0x12345678}));
}

// Round trip for a field too wide for getField64. The setter must change exactly the given bits,
// and the getter must return them with zeros above. The length is the smallest that holds the
// field: bits 3 to 166 need 166 / 8 + 1 = 21 bytes.
template <class Table, class Raw>
void checkRawField(void (Table::*set)(Raw), Raw (Table::*get)() const, U32 chipType, unsigned offset,
                   unsigned width, unsigned length) {
    SCOPED_TRACE("chip type " + std::to_string(chipType));
    Raw value;
    std::memcpy(&value, noise(sizeof value).data(), sizeof value);

    // Zeros expose a bit set by mistake, ones a bit cleared by mistake, and 40 bytes of noise show
    // that a longer buffer is accepted and its tail left alone.
    for (const Bytes& before : {Bytes(length), Bytes(length, 0xff), noise(40)}) {
        Bytes buffer = before;
        auto table = over<Table>(buffer, chipType, 0);
        (table.*set)(value);
        EXPECT_EQ(buffer, withBits(before, offset, bytesOf(value), 0, width));
        EXPECT_EQ(bytesOf((table.*get)()), withBits(Bytes(sizeof value), 0, bytesOf(value), 0, width));
    }

    Bytes oneShort(length - 1);
    auto table = over<Table>(oneShort, chipType, 0);
    EXPECT_EQ(stopText([&] { (table.*set)(value); }), "len_ >= " + std::to_string(length));
    EXPECT_EQ(stopText([&] { (table.*get)(); }), "len_ >= " + std::to_string(length));
    EXPECT_EQ(oneShort, Bytes(length - 1));
}

TEST(Frame, FieldsWiderThan64BitsKeepTheLowBitsOfARawValue) {
    checkRawField(&OutAcBank::eedbBankDataIs, &OutAcBank::eedbBankData, 3, 0, 78, 10);
    checkRawField(&OutAcBank::eedbBankDataIs, &OutAcBank::eedbBankData, 8, 0, 88, 11);
    checkRawField(&TcamBankTable::tcamCpuCmdDiIs, &TcamBankTable::tcamCpuCmdDi, 4, 3, 164, 21);
    checkRawField(&TcamBankTable::tcamCpuCmdDiIs, &TcamBankTable::tcamCpuCmdDi, 10, 4, 164, 21);
}

// Moves the start through eight successive byte positions; the bytes before it must keep 0x55.
// With bits 23 to 70 set, the third word is 0x5555557f, and the mask, which ends at bit 77, cuts
// it to 0x157f.
TEST(Frame, TheBufferMayLieAtAnyAlignment) {
    for (unsigned shift = 0; shift < 8; ++shift) {
        Bytes memory(shift + 12, 0x55);
        OutAcBank bank(ChipType{3}, memory.data() + shift, 12, false, 2);
        bank.arpLlActionMacIs(0xffffffffffff);
        EXPECT_EQ(memory, withBits(Bytes(shift + 12, 0x55), 8 * shift + 23, Bytes(6, 0xff), 0, 48));
        EXPECT_EQ(bank.arpLlActionMac(), 0xffffffffffffU);
        EXPECT_EQ(bank.getAllFields(), (Raw128{{0xffd55555, 0xffffffff, 0x0000157f, 0}}));
    }
}

// Each row passes the checks before the expected one and breaks those after it, which fixes the
// order: chip type 5 has no parity, chip type 3 has it in variant 0, its last bit 80 needs 11
// bytes, and 8 exceeds 3 bits.
TEST(Stops, ChecksRunInTheOrderChipTypeVariantLengthValue) {
    const auto stopWith = [](U32 chipType, U8 variant, unsigned length, U8 value) {
        const Bytes before = noise(length);
        Bytes buffer = before;
        auto bank = over<OutAcBank>(buffer, chipType, variant);
        const std::string text = stopText([&] { bank.parityIs(value); });
        EXPECT_EQ(buffer, before) << text;
        return text;
    };
    EXPECT_EQ(stopWith(5, 1, 10, 8), "0");
    EXPECT_EQ(stopWith(3, 1, 10, 8), "variant_ == 0");
    EXPECT_EQ(stopWith(3, 0, 10, 8), "len_ >= 11");
    EXPECT_EQ(stopWith(3, 0, 11, 8), "parity <= 0x7");
}

// The trace names the signature, because a failure is reported at a line in here and not at the
// caller. The ASSERT guards the dereferences below and leaves just this helper; the calling test
// goes on.
void expectStop(const std::function<void()>& action, const char* expression, const char* signature) {
    SCOPED_TRACE(signature);
    const std::optional<Stop> stop = stopOf(action);
    ASSERT_TRUE(stop);
    EXPECT_EQ(stop->expression, expression);
    EXPECT_EQ(stop->source, "VorlTunnelMetaInfo");
    EXPECT_EQ(stop->function, signature);
}

// With 7 bytes, isemKey, which ends at bit 51, still fits and its value check is reached, while
// the payloads end at bit 67, need 9 bytes and stop on the length. 1 << 41 is the smallest value
// that 41 bits cannot hold.
TEST(Stops, OfNamedAccessorsCarryTheirSignatures) {
    Bytes buffer(7);
    auto isem = over<IsemMgmtReq>(buffer, 3, 0);
    expectStop([&] { isem.isemSelfOffset(); }, "0", "U16 Hardware::IsemMgmtReq::isemSelfOffset() const");
    expectStop([&] { isem.isemSelf(); }, "0", "U8 Hardware::IsemMgmtReq::isemSelf() const");
    expectStop([&] { isem.isemPayload(); }, "len_ >= 9", "U32 Hardware::IsemMgmtReq::isemPayload() const");
    expectStop([&] { isem.isaPayloadIs(0); }, "len_ >= 9", "void Hardware::IsemMgmtReq::isaPayloadIs(U16)");
    expectStop([&] { isem.isemKeyIs(U64{1} << 41); }, "isemKey <= 0x1ffffffffff",
               "void Hardware::IsemMgmtReq::isemKeyIs(U64)");

    expectStop([&] { over<OutAcBank>(buffer, 3, 1).eedbBankDataIs({}); }, "variant_ == 0",
               "void Hardware::OutAcBank::eedbBankDataIs(Raw128)");
    expectStop([&] { over<TcamBankTable>(buffer, 3, 0).tcamCpuCmdDi(); }, "len_ >= 21",
               "Raw256 Hardware::TcamBankTable::tcamCpuCmdDi() const");
    // The longest field name, which a fixed text buffer would cut short.
    expectStop([&] { over<LifTable>(buffer, 3, 0).destinationValidOrTerminationTypeMsbOffset(); },
               "variant_ == 4", "U16 Hardware::LifTable::destinationValidOrTerminationTypeMsbOffset() const");
}

// An unknown number is refused by the function called. After that the paths differ: getField64
// checks presence itself and leaves the length to the named getter, whereas setField64 leaves
// presence, length and value to the named setter.
TEST(Stops, ByNumberCarryTheSignatureOfWhoeverMakesTheCheck) {
    Bytes buffer(2);
    auto bank = over<OutAcBank>(buffer, 3, 1);
    const char* fieldOffset = "virtual U16 Hardware::OutAcBank::fieldOffset(U32) const";
    const char* getField64 = "virtual U64 Hardware::OutAcBank::getField64(U32) const";
    const char* setField64 = "virtual void Hardware::OutAcBank::setField64(U32, U64)";

    expectStop([&] { bank.fieldWidth(41); }, "false",
               "virtual U16 Hardware::OutAcBank::fieldWidth(U32) const");
    expectStop([&] { bank.fieldOffset(41); }, "false", fieldOffset);
    expectStop([&] { bank.fieldOffset(chipField::parity); }, "variant_ == 0", fieldOffset);

    expectStop([&] { bank.getField64(41); }, "false", getField64);
    expectStop([&] { bank.getField64(chipField::acPlusDataEntry); }, "0", getField64);
    expectStop([&] { bank.getField64(chipField::parity); }, "variant_ == 0", getField64);
    expectStop([&] { bank.getField64(chipField::ac0ActionVid2); }, "len_ >= 4",
               "U16 Hardware::OutAcBank::ac0ActionVid2() const");

    expectStop([&] { bank.setField64(41, 0); }, "false", setField64);
    expectStop([&] { bank.setField64(chipField::acPlusDataEntry, 0); }, "0",
               "void Hardware::OutAcBank::acPlusDataEntryIs(U8)");
    expectStop([&] { bank.setField64(chipField::parity, 0); }, "variant_ == 0",
               "void Hardware::OutAcBank::parityIs(U8)");
    expectStop([&] { bank.setField64(chipField::ac0ActionVid2, 0); }, "len_ >= 4",
               "void Hardware::OutAcBank::ac0ActionVid2Is(U16)");
    // ac0ActionVid1 ends at bit 15, so 2 bytes are long enough and the value check is the one that
    // stops.
    expectStop([&] { bank.setField64(chipField::ac0ActionVid1, 0x1fff); }, "ac0ActionVid1 <= 0xfff",
               "void Hardware::OutAcBank::ac0ActionVid1Is(U16)");

    // A field of more than 64 bits is refused before the buffer's length matters.
    auto whole = over<OutAcBank>(buffer, 3, 0);
    expectStop([&] { whole.getField64(chipField::eedbBankData); }, "false", getField64);
    expectStop([&] { whole.setField64(chipField::eedbBankData, 0); }, "false", setField64);
    auto tcam = over<TcamBankTable>(buffer, 5, 0);
    EXPECT_EQ(stopText([&] { tcam.getField64(chipField::tcamCpuCmdDi); }), "false");
    EXPECT_EQ(stopText([&] { tcam.setField64(chipField::tcamCpuCmdDi, 0); }), "false");
}

// Empty buffers show that a missing layout is reported before the length. The length asked for is
// that of whole words: 24 bytes for TcamBankTable, although its last field on chip type 3 ends in
// the 23rd byte.
TEST(Stops, OfGetAllFieldsNameItsResultType) {
    Bytes empty;
    expectStop([&] { over<EpniIvecTable>(empty, 6, 0).getAllFields(); }, "0",
               "U32 Hardware::EpniIvecTable::getAllFields() const");
    expectStop([&] { over<EvecTable>(empty, 3, 0).getAllFields(); }, "len_ >= 8",
               "U64 Hardware::EvecTable::getAllFields() const");
    expectStop([&] { over<EsemMgmtReq>(empty, 5, 1).getAllFields(); }, "variant_ == 0",
               "Raw128 Hardware::EsemMgmtReq::getAllFields() const");
    expectStop([&] { over<LifTable>(empty, 3, 5).getAllFields(); }, "0",
               "Raw128 Hardware::LifTable::getAllFields() const");
    expectStop([&] { over<TcamBankTable>(empty, 3, 0).getAllFields(); }, "len_ >= 24",
               "Raw256 Hardware::TcamBankTable::getAllFields() const");
}

// These texts say variant without the underscore, since the checks sit in static functions that
// take it as a parameter; the member forms end up there too. tableWidth reports the signature of
// width, so it goes through that function.
TEST(Stops, OfTheGeometryCarryTheStaticSignatures) {
    Bytes empty;
    const auto esem = over<EsemMgmtReq>(empty, 5, 1);
    const char* width = "static U16 Hardware::EsemMgmtReq::width(U32, U8)";
    expectStop([&] { esem.entries(); }, "variant == 0", "static U32 Hardware::EsemMgmtReq::entries(U32, U8)");
    expectStop([&] { esem.index_min(); }, "variant == 0",
               "static U32 Hardware::EsemMgmtReq::index_min(U32, U8)");
    expectStop([&] { esem.arrayElements(); }, "variant == 0",
               "static U32 Hardware::EsemMgmtReq::arrayElements(U32, U8)");
    expectStop([&] { esem.width(); }, "variant == 0", width);
    expectStop([] { EsemMgmtReq::tableWidth(10, 2); }, "0", width);

    const auto actions = over<TcamActionTable>(empty, 8, 0);
    const char* getSchanAddress =
        "static bool Hardware::TcamActionTable::getSchanAddress(U32, U8, U32&, U8&, U8&, U16, U32, U16)";
    U32 address = 0;
    U8 zero = 0;
    U8 block = 0;
    expectStop([&] { actions.getSchanAddress(address, zero, block, 0, 0xffffffff, 0); }, "tableEntry < 1024",
               getSchanAddress);
    // Cut to a byte, 0x100 would be array 0 and pass.
    expectStop([&] { actions.getSchanAddress(address, zero, block, 0, 0, 0x100); }, "arrayIndex < 24",
               getSchanAddress);
    expectStop([&] { actions.getSchanAddress(address, zero, block, 1, 0, 0); }, "identifier <= 0",
               getSchanAddress);
}

TEST(Stops, NoTableHasAnSdkIdOrAComparison) {
    Bytes buffer(16);
    const auto lif = over<LifTable>(buffer, 3, 0);
    EXPECT_EQ(stopText([&] { lif.sdkDefinedId(); }), "false");
    EXPECT_EQ(stopText([&] { lif.compareTo(buffer.data(), 16); }), "0");
}

// The statement runs in a child process, which has to die from SIGABRT with this text on stderr.
// In variant 3 destination ends at bit 75, so 9 bytes are one too few.
TEST(StopsDeathTest, AbortTheProcessAsAFailedAssertion) {
    Bytes buffer(9);
    EXPECT_EXIT(over<LifTable>(buffer, 3, 3).destinationIs(0), testing::KilledBySignal(SIGABRT),
                "VorlTunnelMetaInfo:[0-9]+: void Hardware::LifTable::destinationIs\\(U32\\): "
                "Assertion `len_ >= 10' failed");
}

}  // namespace
