// The forms of the vlanedit/ and lookup/ value types, as FormsTest.cpp checks the others.
#include <gtest/gtest.h>

#include "FormChecks.h"

namespace {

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

}  // namespace
