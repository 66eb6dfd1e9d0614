// Every enumeration's names and numbers.
#include <gtest/gtest.h>

#include "VorlTunnel/eedb/EedbValue.h"
#include "VorlTunnel/lif/AradLifEntry.h"
#include "VorlTunnel/lif/AradLifIndex.h"
#include "VorlTunnel/lookup/TcamSharingValues.h"
#include "VorlTunnel/lookup/TunnelValues.h"
#include "VorlTunnel/vlanedit/EvecValue.h"
#include "VorlTunnel/vlanedit/IvecValues.h"

#include "Forms.h"

namespace {

// No using-directive for the library: callers find its free functions by their arguments.
namespace Vt = Hardware::VorlTunnel;

/// The names stand in the order of their numbers from 0, with an empty one for a gap.
template <class E>
void expectEnumeration(E (*ofNumber)(U32), E (*ofName)(const Mox::String8&), const std::string& type,
                       const std::vector<std::string>& names) {
    static_assert(std::is_same_v<std::underlying_type_t<E>, S32>);
    SCOPED_TRACE(type);
    // A bad name is reported without the class around the enumeration, a bad number with it.
    const std::string shortType = type.substr(type.rfind(':') + 1);

    for (const S32 number : {INT32_MIN, -1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 0x101, 0x10001}) {
        const auto value = static_cast<E>(number);
        const auto index = static_cast<U32>(number);
        const bool named = index < names.size() && !names[index].empty();
        const std::string name = named ? names[index] : type + "(" + std::to_string(number) + ")";

        EXPECT_EQ(stringValue(value).c_str(), name);
        EXPECT_EQ(valueToStrep(value).c_str(), "'" + name + "'");
        EXPECT_EQ(printed(value), name);
        if (named) {
            EXPECT_EQ(ofNumber(index), value);
            EXPECT_EQ(ofName(name), value);
            EXPECT_EQ(parsed<E>("'" + name + "'"), value);
        } else {
            EXPECT_EQ(errorOf([&] { ofNumber(index); }), type);
            EXPECT_EQ(errorOf([&] { ofName(name); }), shortType);
            EXPECT_EQ(textError<E>("'" + name + "'"), shortType);
        }
    }
}

TEST(Enumerations, OfLifs) {
    expectEnumeration<Vt::LifType>(
        Vt::LifTypeInstance, Vt::LifTypeInstance, "LifType",
        {"lifGeneral", "lifAcP2pToAc", "lifAcP2pToPwe", "lifAcP2pToPbb", "lifAcMp", "lifIsidP2p", "lifIsidMp",
         "lifLpTt", "lifTrill", "lifLabelPweP2p", "lifLabelPweMp", "lifLabelProtocolOrLsp"});
    expectEnumeration<Vt::acType>(Vt::acTypeInstance, Vt::acTypeInstance, "acType",
                                  {"acP2pToAc", "acP2pToPwe", "acP2pToPbb", "acMp"});
    expectEnumeration<Vt::labelLifType>(Vt::labelLifTypeInstance, Vt::labelLifTypeInstance, "labelLifType",
                                        {"labelPweP2p", "labelPweMp", "labelPweLsp", "labelPweInvalid"});
    expectEnumeration<Vt::AradLifBank>(Vt::AradLifBankInstance, Vt::AradLifBankInstance, "AradLifBank",
                                       {"", "lifBankTunnelTermination", "lifBankManaged", "", "lifBankMax"});
}

TEST(Enumerations, OfVlanEditing) {
    expectEnumeration<Vt::EveVlanIdSource>(
        Vt::EveVlanIdSourceInstance, Vt::EveVlanIdSourceInstance, "EveVlanIdSource",
        {"eveVidSrcEmpty", "eveVidSrcOuterTag", "eveVidSrcInnerTag", "eveVidSrcEditInfo0",
         "eveVidSrcEditInfo1", "eveVidSrcEncapInfo"});
    expectEnumeration<Vt::EvePcpDeiSource>(
        Vt::EvePcpDeiSourceInstance, Vt::EvePcpDeiSourceInstance, "EvePcpDeiSource",
        {"evePcpDeiSrcEmpty", "evePcpDeiSrcOuterTag", "evePcpDeiSrcInnerTag", "evePcpDeiSrcMap"});
    expectEnumeration<Vt::IveVlanIdSource>(
        Vt::IveVlanIdSourceInstance, Vt::IveVlanIdSourceInstance, "IveVlanIdSource",
        {"iveVidSrcEmpty", "", "iveVidSrcAcEditInfo", "iveVidSrcAcEditInfo2", "iveVidSrcOuterTag",
         "iveVidSrcInnterTag"});
    expectEnumeration<Vt::IveVlanPcpDeiSource>(
        Vt::IveVlanPcpDeiSourceInstance, Vt::IveVlanPcpDeiSourceInstance, "IveVlanPcpDeiSource",
        {"ivePcpDeiSrcEmpty", "", "ivePcpDeiSrcAcEditInfo", "ivePcpDeiSrcAcEditInfo2", "ivePcpDeiSrcOuterTag",
         "ivePcpDeiSrcInnterTag"});
    expectEnumeration<Vt::AradIvecFormat::TagsToRemoveOption>(
        Vt::AradIvecFormat::TagsToRemoveOptionInstance, Vt::AradIvecFormat::TagsToRemoveOptionInstance,
        "AradIvecFormat::TagsToRemoveOption", {"nop", "removeOneTag", "removeTwoTags"});
}

TEST(Enumerations, OfTheEedbAndTcamSharing) {
    expectEnumeration<Vt::EedbFormat>(Vt::EedbFormatInstance, Vt::EedbFormatInstance, "EedbFormat",
                                      {"invalid", "mpls", "arp", "data", "ac", "trill", "rif"});
    expectEnumeration<Vt::TcamSharingResult>(
        Vt::TcamSharingResultInstance, Vt::TcamSharingResultInstance, "TcamSharingResult",
        {"tcamSharingInsertDefault", "tcamSharingInsertSuccess", "tcamSharingInsertFailure"});
}

TEST(Enumerations, OfThePlatform) {
    using namespace Hardware::Vorl;
    expectEnumeration<VtAppId>(VtAppIdInstance, VtAppIdInstance, "VtAppId",
                               {"vtAppBridging", "vtAppRouting", "vtAppVxlan", "vtAppMpls", "vtAppPseudowire",
                                "vtAppTapAggregation"});
    expectEnumeration<Fyr::TunnelType>(
        Fyr::TunnelTypeInstance, Fyr::TunnelTypeInstance, "TunnelType",
        {"tunnelTypeNone", "tunnelTypeVxlan", "tunnelTypeGre", "tunnelTypeIpInIp"});
    expectEnumeration<FyrTypes::TableAddStatus>(FyrTypes::TableAddStatusInstance,
                                                FyrTypes::TableAddStatusInstance, "TableAddStatus",
                                                {"tableAddUnknown", "tableAddSuccess", "tableAddFailure"});
}

TEST(Enumerations, ANameMustMatchExactly) {
    for (const char* name : {"", "lifAc", "lifAcMpx", "lifacmp", " lifAcMp", "'lifAcMp'", "4", "acMp"}) {
        EXPECT_EQ(errorOf([&] { Vt::LifTypeInstance(name); }), "LifType") << name;
    }
    EXPECT_EQ(textError<Vt::LifType>(R"('lifAcMp\x00')"), "LifType");
    EXPECT_NE(textError<Vt::LifType>("lifAcMp"), "no error");
    EXPECT_NE(textError<Vt::LifType>("4"), "no error");
    static_assert(Vt::LifType::lifAcMp == 4);
}

}  // namespace
