// The fields of an ingress VLAN-edit command, which both copies of its table share.
#pragma once

#include "VorlTunnel/tables/Table.h"

namespace Hardware {

template <class Self>
class IvecTable : public Table<Self> {
public:
    using Table<Self>::Table;

    // clang-format off
    //                                               chip types  variants  offset, width
    VORL_FIELD(U8,  tpidProfile, TpidProfile,       {chips::all, anyVariant,   0,  3});
    VORL_FIELD(U8,  outerTpidIndex, OuterTpidIndex, {chips::all, anyVariant,   3,  2});
    VORL_FIELD(U8,  outerVidSrc, OuterVidSrc,       {chips::all, anyVariant,   5,  3});
    VORL_FIELD(U8,  outerPcpDeiSrc, OuterPcpDeiSrc, {chips::all, anyVariant,   8,  3});
    VORL_FIELD(U8,  innerTpidIndex, InnerTpidIndex, {chips::all, anyVariant,  11,  2});
    VORL_FIELD(U8,  innerVidSrc, InnerVidSrc,       {chips::all, anyVariant,  13,  3});
    VORL_FIELD(U8,  innerPcpDeiSrc, InnerPcpDeiSrc, {chips::all, anyVariant,  16,  3});
    VORL_FIELD(U8,  tagsToRemove, TagsToRemove,     {chips::all, anyVariant,  19,  2});
    // clang-format on
};

}  // namespace Hardware
