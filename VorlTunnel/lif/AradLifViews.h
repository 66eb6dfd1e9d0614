// The five views of an AradLifEntry. Each names the bits of the image for one kind of LIF, but nothing checks
// that the entry is of that kind. A setter drops the bits that do not fit, and some fields share bits.
#pragma once

#include "VorlTunnel/lif/AradLifEntry.h"

namespace Hardware::VorlTunnel {

/// For `lifAcP2pToAc`.
class AradLifAcP2pToAc : public AradLifEntry {
    MOX_DERIVED_VALUE(AradLifAcP2pToAc, AradLifEntry);

    // clang-format off
    //                                    word, first bit, width
    MOX_BITS(130, U32,  destination,      dword0,  0, 19);
    MOX_BITS(131, bool, destinationValid, dword0, 19,  1);
    MOX_BITS(132, U32,  outLif,           dword0, 20, 26);
    MOX_BITS(133, U8,   vlanEditProfile,  dword1,  0,  3);
    MOX_BITS(134, bool, outLifValid,      dword1, 14,  1);
    MOX_BITS(135, bool, useInLif,         dword1, 32,  1);
    MOX_BITS(136, U8,   type,             dword1, 33,  2);
    // clang-format on
};

/// For `lifAcMp`.
class AradLifAcMp : public AradLifEntry {
    MOX_DERIVED_VALUE(AradLifAcMp, AradLifEntry);

    // clang-format off
    //                                         word, first bit, width
    MOX_BITS(130, U16,  vsi,                   dword0,  0, 16);
    MOX_BITS(131, bool, ttLearnEnable,         dword0, 32,  1);
    MOX_BITS(132, U16,  vlanEditVid2,          dword0, 36, 12);
    MOX_BITS(133, U16,  vlanEditVid1,          dword0, 48, 12);
    MOX_BITS(134, U8,   vlanEditPcpDeiProfile, dword0, 60,  4);
    MOX_BITS(135, U8,   vlanEditProfile,       dword1,  0,  3);
    MOX_BITS(136, bool, orientationIsHub,      dword1,  3,  1);
    MOX_BITS(137, U8,   cosProfile,            dword1,  4,  6);
    MOX_BITS(138, U8,   inLifProfile,          dword1, 10,  4);
    MOX_BITS(139, U8,   vsiAssignmentMode,     dword1, 14,  2);
    MOX_BITS(140, bool, useInLif,              dword1, 32,  1);
    MOX_BITS(141, U8,   type,                  dword1, 33,  2);
    // clang-format on
};

/// For `lifAcP2pToPwe`.
class AradLifAcP2pToPwe : public AradLifEntry {
    MOX_DERIVED_VALUE(AradLifAcP2pToPwe, AradLifEntry);

    // clang-format off
    //                                         word, first bit, width
    MOX_BITS(130, U32,  destination,           dword0,  0, 19);
    MOX_BITS(131, bool, destinationValid,      dword0, 19,  1);
    MOX_BITS(132, U32,  mplsVcLabel,           dword0, 20, 20);
    MOX_BITS(133, U8,   mplsPushProfile,       dword0, 40,  4);
    MOX_BITS(134, U16,  vlanEditVid1,          dword0, 48, 12);
    MOX_BITS(135, U8,   vlanEditPcpDeiProfile, dword0, 60,  4);
    MOX_BITS(136, U8,   vlanEditProfile,       dword1,  0,  3);
    MOX_BITS(137, bool, orientationIsHub,      dword1,  3,  1);
    MOX_BITS(138, U8,   cosProfile,            dword1,  4,  6);
    MOX_BITS(139, U8,   inLifProfile,          dword1, 10,  4);
    MOX_BITS(140, U8,   vsiAssignmentMode,     dword1, 14,  2);
    MOX_BITS(141, U8,   oamLifSet,             dword1, 16,  1);
    MOX_BITS(142, U8,   protectionPath,        dword1, 17,  1);
    MOX_BITS(143, U16,  protectionPointer,     dword1, 18, 14);
    MOX_BITS(144, bool, useInLif,              dword1, 32,  1);
    MOX_BITS(145, U8,   type,                  dword1, 33,  2);
    // clang-format on
};

/// For `lifLabelPweP2p`.
class AradLifPweToP2p : public AradLifEntry {
    MOX_DERIVED_VALUE(AradLifPweToP2p, AradLifEntry);

    // clang-format off
    //                                         word, first bit, width
    MOX_BITS(130, bool, orientationIsHub,      dword0,  0,  1);
    MOX_BITS(131, U8,   actionProfileIndex,    dword0,  1,  3);
    MOX_BITS(132, U8,   modelIsPipe,           dword0,  4,  1);
    MOX_BITS(133, U8,   terminationProfileLsb, dword0,  5,  2);
    MOX_BITS(134, U8,   inLifProfile,          dword0,  7,  4);
    MOX_BITS(135, U8,   tpidProfile,           dword0, 11,  2);
    MOX_BITS(136, U8,   cosProfile,            dword0, 13,  4);
    MOX_BITS(137, U32,  sysInLif,              dword0, 17, 16);
    MOX_BITS(138, U32,  eeiOrOutLif,           dword0, 33, 24);
    MOX_BITS(139, U32,  outLifValue,           dword0, 33, 16);
    MOX_BITS(140, U8,   outLifValidBit,        dword0, 49,  1);
    MOX_BITS(141, U32,  destinationLo,         dword0, 57,  7);
    MOX_BITS(142, U16,  destinationHi,         dword1,  0, 12);
    MOX_BITS(143, U8,   destinationValid,      dword1, 12,  1);
    MOX_BITS(144, U8,   eeiOrOutLifType,       dword1, 13,  1);
    MOX_BITS(145, U8,   vsiAssignmentMode,     dword1, 14,  2);
    MOX_BITS(146, U8,   oamLifSet,             dword1, 16,  1);
    MOX_BITS(147, U8,   protectionPath,        dword1, 17,  1);
    MOX_BITS(148, U16,  protectionPointer,     dword1, 18, 14);
    MOX_BITS(149, U8,   terminationProfileMsb, dword1, 32,  1);
    MOX_BITS(150, U8,   type,                  dword1, 33,  2);
    // clang-format on

    U8 terminationProfile() const {
        return static_cast<U8>(terminationProfileLsb() | terminationProfileMsb() << 2);
    }
    void terminationProfileIs(U8 termProfile) {
        terminationProfileLsbIs(termProfile);
        terminationProfileMsbIs(static_cast<U8>(termProfile >> 2));
    }

    U32 destination() const { return destinationLo() | U32{destinationHi()} << 7; }
    void destinationIs(U32 destination) {
        destinationLoIs(destination);
        destinationHiIs(static_cast<U16>(destination >> 7));
    }

    MOX_COMPUTED(151, terminationProfile);
    MOX_FUNCTION(152, terminationProfileIs);
    MOX_COMPUTED(153, destination);
    MOX_FUNCTION(154, destinationIs);
};

/// For `lifLabelProtocolOrLsp`.
class AradLifLabelProtocolOrLsp : public AradLifEntry {
    MOX_DERIVED_VALUE(AradLifLabelProtocolOrLsp, AradLifEntry);

    // clang-format off
    //                                                        word, first bit, width
    MOX_BITS(130, U8,   orientationIsHub,                     dword0,  0,  1);
    MOX_BITS(131, U8,   actionProfileIndex,                   dword0,  1,  3);
    MOX_BITS(132, U8,   modelIsPipe,                          dword0,  4,  1);
    MOX_BITS(133, U8,   terminationTypeLsb,                   dword0,  5,  2);
    MOX_BITS(134, U8,   inLifProfile,                         dword0,  7,  4);
    MOX_BITS(135, U8,   tpidProfile,                          dword0, 11,  2);
    MOX_BITS(136, U8,   cosProfile,                           dword0, 13,  6);
    MOX_BITS(137, U16,  vsi,                                  dword0, 19, 15);
    MOX_BITS(138, U8,   vsiMsb,                               dword0, 32,  2);
    MOX_BITS(139, U8,   serviceType,                          dword0, 34,  3);
    MOX_BITS(140, U16,  inRifMsb,                             dword0, 37, 12);
    MOX_BITS(141, U8,   inRifValid,                           dword0, 49,  1);
    MOX_BITS(142, U8,   expectBos,                            dword0, 54,  1);
    MOX_BITS(143, U8,   forwardingCode,                       dword0, 50,  4);
    MOX_BITS(144, U8,   daNotFoundProfile,                    dword0, 55,  2);
    MOX_BITS(145, U32,  destinationLo,                        dword0, 57,  7);
    MOX_BITS(146, U16,  destinationHi,                        dword1,  0, 12);
    MOX_BITS(147, U8,   destinationValidOrTerminationTypeMsb, dword1, 12,  1);
    MOX_BITS(148, U8,   ttLearnEnable,                        dword1, 13,  1);
    MOX_BITS(149, U8,   vsiAssignmentMode,                    dword1, 14,  2);
    MOX_BITS(150, U8,   oamLifSet,                            dword1, 16,  1);
    MOX_BITS(151, U8,   protectionPath,                       dword1, 17,  1);
    MOX_BITS(152, U16,  protectionPointer,                    dword1, 18, 14);
    MOX_BITS(153, U8,   inLifValid,                           dword1, 32,  1);
    MOX_BITS(154, U8,   type,                                 dword1, 33,  2);
    // clang-format on

    U32 destination() const { return destinationLo() | U32{destinationHi()} << 7; }
    void destinationIs(U32 destination) {
        destinationLoIs(destination);
        destinationHiIs(static_cast<U16>(destination >> 7));
    }

    MOX_COMPUTED(155, destination);
    MOX_FUNCTION(156, destinationIs);
};

}  // namespace Hardware::VorlTunnel
