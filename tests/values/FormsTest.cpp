// Every value type's default, text and stream bytes, and what its readers make of damaged input. Stored
// texts and peers rely on the literals here.
#include <gtest/gtest.h>

#include "FormChecks.h"

namespace {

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

template <class... T>
constexpr bool arePlain = (std::is_trivially_copyable_v<T> && ...);

// A type is trivially copyable only if what it holds is, so the outermost ones stand for the rest.
static_assert(arePlain<AradLifAcP2pToAc, AradLifAcMp, AradLifAcP2pToPwe, AradLifPweToP2p,
                       AradLifLabelProtocolOrLsp, AradLifIndex, OutAcValue, OutAcEntry, EedbAcConstants,
                       EvecValue, EvecEntry, EvecOwner, AradIvecEntry, AradIhpIvectIndex, TcamSharingResponse,
                       TcamSharingVlanIdOrDomainResponse, TunnelTerminationEntry, VtepToNhIdMapStatusEntry>);

}  // namespace
