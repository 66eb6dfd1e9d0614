// Every value type's default, text and stream bytes, and what its readers make of damaged input. Stored
// texts and peers rely on the literals here.
#include <gtest/gtest.h>

#include "VorlTunnel/VorlTunnel.h"

#include "Forms.h"

namespace {

using namespace Hardware::Vorl;
using namespace Hardware::VorlTunnel;

template <class T>
struct Sample {
    T value;
    std::string text;
    std::string stream;
};

/// What a reader made of its input.
struct Reading {
    bool equalsSample;
    Bytes stream;
    std::size_t unread;
};

/// A type's two readers, so that the checks are compiled once for all types.
struct Readers {
    std::function<Reading(const Bytes&)> ofText;
    std::function<Reading(const Bytes&)> ofStream;
};

Bytes charactersOf(const std::string& text) { return {text.begin(), text.end()}; }

void expectReadsBack(const std::function<Reading(const Bytes&)>& read, Bytes input) {
    input.push_back(';');
    const Reading reading = read(input);
    EXPECT_TRUE(reading.equalsSample);
    EXPECT_EQ(reading.unread, 1U);
}

/// Any exception but RangeException fails the test, and so does the sanitizer for a step beyond the input.
void expectSurvivesDamage(const Readers& readers, const Bytes& text, const Bytes& stream) {
    const bool isBareNumber = !text.empty() && std::isdigit(text[0]) != 0;
    const Bytes hostile = charactersOf(std::string("'\\}{,-9% \xff\0", 11));
    for (std::size_t i = 0; i < text.size(); ++i) {
        const Bytes prefix(text.data(), text.data() + i);
        EXPECT_EQ(errorOf([&] { readers.ofText(prefix); }) == "no error", isBareNumber && i > 0) << i;

        Bytes damaged = text;
        damaged[i] = hostile[i % hostile.size()];
        errorOf([&] { readers.ofText(damaged); });
    }
    for (std::size_t i = 0; i < stream.size(); ++i) {
        const Bytes prefix(stream.data(), stream.data() + i);
        EXPECT_EQ(errorOf([&] { readers.ofStream(prefix); }), "premature end of stream") << i;

        for (const int flipped : {0x01, 0xff}) {
            Bytes damaged = stream;
            damaged[i] ^= static_cast<U8>(flipped);
            errorOf([&] {
                // This also shows that equality leaves no attribute out.
                const Reading reading = readers.ofStream(damaged);
                EXPECT_EQ(reading.equalsSample, reading.stream == stream) << i;
            });
        }
    }
}

void expectRecordErrors(const Readers& readers, const std::string& text) {
    const std::string qualified = text.substr(0, text.find("', "));
    const std::string type = qualified.substr(qualified.rfind(':') + 1);
    const std::string opening = text.substr(0, text.find('{') + 1);
    EXPECT_EQ(errorOf([&] { readers.ofText(charactersOf(opening)); }), "premature end of value type " + type);
    EXPECT_EQ(errorOf([&] { readers.ofText(charactersOf(opening + "'hash': 1})")); }),
              type + " has no such attribute: hash");
}

void expectReaders(const Readers& readers, const std::string& text, const Bytes& stream) {
    expectReadsBack(readers.ofText, charactersOf(text));
    expectReadsBack(readers.ofStream, stream);
    expectSurvivesDamage(readers, charactersOf(text), stream);
    if (text.starts_with("Value(")) expectRecordErrors(readers, text);
}

template <class T>
Readers readersOf(const T& sample) {
    return {[&](const Bytes& text) {
                const char* cursor = reinterpret_cast<const char*>(text.data());
                const char* const end = cursor + text.size();
                const T value(cursor, end);
                return Reading{value == sample, {}, static_cast<std::size_t>(end - cursor)};
            },
            [&](const Bytes& stream) {
                Mox::NboAttrLog::In in(stream);
                const T value(&in, Mox::StreamBogon{});
                return Reading{!(value != sample), streamOf(value), in.remaining()};
            }};
}

template <class T>
void expectForms(const Sample<T>& sample, const std::string& defaultStream) {
    SCOPED_TRACE(sample.text);
    EXPECT_EQ(streamOf(T()), hex(defaultStream));
    EXPECT_EQ(valueToStrep(sample.value).c_str(), sample.text);
    EXPECT_EQ(printed(sample.value), sample.text);
    EXPECT_EQ(streamOf(sample.value), hex(sample.stream));
    expectReaders(readersOf(sample.value), sample.text, hex(sample.stream));
    if (sample.text.starts_with("Value(")) {
        EXPECT_EQ(streamOf(parsed<T>(sample.text.substr(0, sample.text.find('{')) + "{})")),
                  hex(defaultStream));
    }
}

std::string zeros(std::size_t bytes) { return std::string(2 * bytes, '0'); }

const Sample<Plovit::Fapmask> mask{
    {0x01020304, 0x05060708, 0x090a0b0c, 0xfd0e0f10},
    "Value('Plovit::Fapmask', ** {'word0': 16909060, 'word1': 84281096, 'word2': 151653132, "
    "'word3': 4245557008})",
    "01020304 05060708 090a0b0c fd0e0f10"};
const Sample<Pelno::IntfId> intf{Pelno::IntfId(Mox::String8("Et'\x01")), R"('Et\'\x01')",
                                 "00000004 45742701"};
const Sample<AradIvecIndex> ivecIndex{
    {133, 2}, "Value('Hardware::Vorl::AradIvecIndex', ** {'index': 133, 'instance': 2})", "85 02"};

TEST(Forms, OfPlatformTypes) {
    expectForms(mask, zeros(16));
    expectForms(intf, zeros(4));
    expectForms(ivecIndex, "40 00");
    expectForms<FapId>({FapId(2047), "2047", "07ff"}, "0800");
    expectForms<OutAcIndex>({OutAcIndex(0xabcd), "43981", "abcd"}, "ffff");
    expectForms<EvecIndex>({EvecIndex(0xffff), "65535", "ffff"}, "0400");
    expectForms<IntfTpid>({IntfTpid(0x88a8), "34984", "88a8"}, "8100");
    expectForms<IntfTpidIndex>({IntfTpidIndex(200), "200", "c8"}, "04");
    expectForms<Bridging::VlanIdOrNone>({Bridging::VlanIdOrNone(4094), "4094", "0ffe"}, "0000");
    expectForms<Fyr::FyrNextHopId>({Fyr::FyrNextHopId(0xf1f2f3f4), "4059231220", "f1f2f3f4"}, "ffffffff");
    expectForms<Pelno::IpAddr>({Pelno::IpAddr(0x0a000001), "'10.0.0.1'", "0a000001"}, zeros(4));
    expectForms<Fyr::TunnelKey>(
        {{Pelno::IpAddr(0xc0a8ff01), Pelno::IpAddr(2), 3, 4, 5},
         "Value('Fyr::TunnelKey', ** {'source': '192.168.255.1', 'destination': '0.0.0.2', 'type': 3, "
         "'vrf': 4, 'id': 5})",
         "c0a8ff01 00000002 00000003 00000004 00000005"},
        zeros(20));
}

template <class T>
void expectLifForms(const std::string& type) {
    expectForms<T>({T(lifLabelProtocolOrLsp, 0x8877665544332211, 0x0102030405060708),
                    record(type,
                           "'lifType': 'lifLabelProtocolOrLsp', 'dword0': 9833440827789222417, "
                           "'dword1': 72623859790382856"),
                    "0000000b 8877665544332211 0102030405060708"},
                   zeros(20));
}

TEST(Forms, OfLifValues) {
    expectLifForms<AradLifEntry>("AradLifEntry");
    expectLifForms<AradLifAcP2pToAc>("AradLifAcP2pToAc");
    expectLifForms<AradLifAcMp>("AradLifAcMp");
    expectLifForms<AradLifAcP2pToPwe>("AradLifAcP2pToPwe");
    expectLifForms<AradLifPweToP2p>("AradLifPweToP2p");
    expectLifForms<AradLifLabelProtocolOrLsp>("AradLifLabelProtocolOrLsp");
    expectForms<AradLifIndex>({{0x10203, lifBankManaged},
                               "Value('Hardware::VorlTunnel::AradLifIndex', ** {'index': 66051, "
                               "'startingBank': 'lifBankManaged'})",
                               "00010203 00000002"},
                              "00020000 00000004");
}

TEST(Forms, OfEedbValues) {
    const std::string words = "'word0': 1, 'word1': 4059231220, 'word2': 3";
    const std::string wordStream = "00000001 f1f2f3f4 00000003";
    expectForms<EedbValue>({{1, 0xf1f2f3f4, 3}, record("EedbValue", words), wordStream}, zeros(12));
    expectForms<OutAcValue>({{1, 0xf1f2f3f4, 3}, record("OutAcValue", words), wordStream}, zeros(12));

    const Sample<OutAcFormat> action{OutAcFormat(0x8877665544332211), "9833440827789222417",
                                     "8877665544332211"};
    expectForms(action, zeros(8));

    const Sample<OutAcKey> key{{mask.value, action.value},
                               record("OutAcKey", "'fapMask': " + mask.text + ", 'acFormat': " + action.text),
                               mask.stream + action.stream};
    expectForms(key, zeros(24));
    expectForms<OutAcEntry>({{key.value, OutAcIndex(0xabcd)},
                             record("OutAcEntry", "'acKey': " + key.text + ", 'acIndex': 43981"),
                             key.stream + "abcd"},
                            zeros(24) + "ffff");
}

TEST(Forms, OfEedbAcConstantsAreEmptyButItsReaderWantsTheFrame) {
    const EedbAcConstants constants;
    EXPECT_EQ(textOf(constants), "");
    EXPECT_EQ(printed(constants), "");
    EXPECT_EQ(streamOf(constants), Bytes());
    expectReaders(readersOf(constants), record("EedbAcConstants", ""), {});
}

TEST(Forms, OfEgressVlanEditValues) {
    expectForms<EvecFormat>({EvecFormat(0x51234), "332340", "00051234"}, "00040000");
    expectForms<EvecValue>({EvecValue(0x2122334455), "142307705941", "0000002122334455"}, zeros(8));

    const Sample<EvecKey> key{{mask.value, EvecIndex(0xabcd)},
                              record("EvecKey", "'fapMask': " + mask.text + ", 'index': 43981"),
                              mask.stream + "abcd"};
    const std::string defaultKey = zeros(16) + "0400";
    expectForms(key, defaultKey);
    expectForms<EvecEntry>({{key.value, EvecFormat(0x51234)},
                            record("EvecEntry", "'key': " + key.text + ", 'format': 332340"),
                            key.stream + "00051234"},
                           defaultKey + "00040000");
    expectForms<EvecOwner>({{key.value, VtAppId{3}},
                            record("EvecOwner", "'key': " + key.text + ", 'app': 'vtAppMpls'"),
                            key.stream + "00000003"},
                           defaultKey + zeros(4));
}

TEST(Forms, OfIngressVlanEditValues) {
    expectForms<AradIvecFormat>({AradIvecFormat(0xf1f2f3f4), "4059231220", "f1f2f3f4"}, zeros(4));
    expectForms<AradIhpIvectIndex>({AradIhpIvectIndex(200), "200", "00c8"}, "0100");

    const Sample<AradIvecKey> key{
        {mask.value, ivecIndex.value},
        record("AradIvecKey", "'fapmask': " + mask.text + ", 'index': " + ivecIndex.text),
        mask.stream + ivecIndex.stream};
    const std::string defaultKey = zeros(16) + "4000";
    expectForms(key, defaultKey);
    expectForms<AradIvecEntry>({{key.value, AradIvecFormat(0xf1f2f3f4)},
                                record("AradIvecEntry", "'key': " + key.text + ", 'entryFormat': 4059231220"),
                                key.stream + "f1f2f3f4"},
                               defaultKey + zeros(4));
}

TEST(Forms, OfTpidValues) {
    expectForms<TpidVtAppConfigEntry>(
        {{intf.value, IntfTpid(0x88a8), IntfTpidIndex(2)},
         record("TpidVtAppConfigEntry", "'intf': " + intf.text + ", 'intfTpid': 34984, 'intfTpidIndex': 2"),
         intf.stream + "88a8 02"},
        "00000000 8100 04");
    expectForms<VcableTpidVtConfigEntry>(
        {{intf.value, IntfTpidIndex(2)},
         record("VcableTpidVtConfigEntry", "'intf': " + intf.text + ", 'intfTpidIndex': 2"),
         intf.stream + "02"},
        "00000000 04");
}

TEST(Forms, TrailingArgumentsHaveTheirDefaults) {
    EXPECT_EQ(streamOf(AradIvecEntry(AradIvecKey(mask.value))), hex(mask.stream + "4000 00000000"));
    EXPECT_EQ(streamOf(TpidVtAppConfigEntry(intf.value)), hex(intf.stream + "8100 04"));
    EXPECT_EQ(streamOf(TpidVtAppConfigEntry(intf.value, IntfTpid(1))), hex(intf.stream + "0001 04"));
    EXPECT_EQ(streamOf(VcableTpidVtConfigEntry(intf.value)), hex(intf.stream + "04"));
}

TEST(Forms, OfTcamSharingValues) {
    const Sample<TcamSharingPolicyId> policy{TcamSharingPolicyId(0xf1f2f3f4), "4059231220", "f1f2f3f4"};
    expectForms(policy, zeros(4));

    const Sample<TcamSharingRequest> request{
        {intf.value, FapId(0x102), Bridging::VlanIdOrNone(0x304)},
        record("TcamSharingRequest", "'intfId': " + intf.text + ", 'fapId': 258, 'l3FloodPortVlanId': 772"),
        intf.stream + "0102 0304"};
    const std::string defaultRequest = "00000000 0800 0000";
    expectForms(request, defaultRequest);

    const Sample<TcamSharingEntry> entry{
        {request.value, policy.value},
        record("TcamSharingEntry", "'request': " + request.text + ", 'policyId': " + policy.text),
        request.stream + policy.stream};
    expectForms(entry, defaultRequest + zeros(4));
    expectForms<TcamSharingPendingRequest>(
        {{entry.value, true},
         record("TcamSharingPendingRequest", "'entry': " + entry.text + ", 'insert': True"),
         entry.stream + "01"},
        defaultRequest + zeros(5));
    expectForms<TcamSharingResponse>(
        {{tcamSharingInsertFailure, policy.value},
         record("TcamSharingResponse", "'result': 'tcamSharingInsertFailure', 'policyId': " + policy.text),
         "00000002" + policy.stream},
        zeros(8));
    expectForms<TcamSharingVlanIdOrDomainResponse>(
        {{0xabcd, true},
         record("TcamSharingVlanIdOrDomainResponse", "'value': 43981, 'success': True"),
         "abcd 01"},
        zeros(3));
}

TEST(Forms, OfTunnelValues) {
    expectForms<TunnelTerminationEntry>(
        {{Fyr::TunnelType{2}, Pelno::IpAddr(0x0a000001)},
         record("TunnelTerminationEntry", "'tunnelType': 'tunnelTypeGre', 'terminatingIpAddr': '10.0.0.1'"),
         "00000002 0a000001"},
        zeros(8));
    expectForms<VtepToNhIdMapStatusEntry>(
        {{Fyr::FyrNextHopId(0xf1f2f3f4), FyrTypes::TableAddStatus{2}},
         record("VtepToNhIdMapStatusEntry", "'nhId': 4059231220, 'addStatus': 'tableAddFailure'"),
         "f1f2f3f4 00000002"},
        "ffffffff 00000000");
}

template <class... T>
constexpr bool arePlain = (std::is_trivially_copyable_v<T> && ...);

// A type is trivially copyable only if what it holds is, so the outermost ones stand for the rest.
static_assert(arePlain<AradLifAcP2pToAc, AradLifAcMp, AradLifAcP2pToPwe, AradLifPweToP2p,
                       AradLifLabelProtocolOrLsp, AradLifIndex, OutAcValue, OutAcEntry, EedbAcConstants,
                       EvecValue, EvecEntry, EvecOwner, AradIvecEntry, AradIhpIvectIndex, TcamSharingResponse,
                       TcamSharingVlanIdOrDomainResponse, TunnelTerminationEntry, VtepToNhIdMapStatusEntry>);

}  // namespace
