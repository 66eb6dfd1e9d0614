// What the tables must look like, written by layout and not by field, so that a slip in the library's rows
// is not simply repeated here.
#include "Listings.h"

#include <cstring>
#include <type_traits>

#include "VorlTunnel/VorlTunnel.h"

namespace {

using AsicUtils::BcmAsicBase;

// Fills in what can be taken from the accessor class T; the functions below add locations, fields
// and layouts. Entry is the result type of getAllFields, and words is the entry's size in 32-bit
// words, which may be less than Entry holds: OutAcBank has 3 words in a Raw128. The tests compare
// words with width() and expect getAllFields to ask for 4 * words bytes.
template <class T, class Entry>
Listing listingOf(const char* name, U16 words) {
    // Breaks the build when a listing names another type than the accessor returns. Without it a
    // convertible type could slip through, and allFields below would copy the wrong number of
    // bytes.
    static_assert(std::is_same_v<decltype(std::declval<const T&>().getAllFields()), Entry>);
    Listing table;
    table.name = name;
    table.words = words;
    // Hides T behind one signature, so that the tests can treat different classes alike. The
    // accessor is given the buffer's address and size, not a copy, so the caller keeps the buffer
    // alive and its size fixed. The size is cast to U16 and has to stay below 65536.
    table.make = [](U32 chipType, U8 variant, Bytes& buffer) -> Accessor {
        return std::make_unique<T>(Hardware::ChipType{chipType}, buffer.data(),
                                   static_cast<U16>(buffer.size()), false, variant);
    };
    // Brings results of different size to one shape: the words start as zero and the entry's bytes
    // are copied to the front. An EvecTable entry fills two words and leaves the rest 0, like the
    // mask it is compared with. The static_cast checks nothing, so the accessor must come from
    // make of the same listing.
    table.allFields = [](const BcmAsicBase& accessor) {
        const Entry entry = static_cast<const T&>(accessor).getAllFields();
        Words all{};
        std::memcpy(all.data(), &entry, sizeof entry);
        return all;
    };
    // Names such as entries and width also exist as members without chip type and variant; the
    // type of the assigned field picks the static form. Calls through the listing therefore pass
    // the chip type whole, with no constructor to cut it.
    table.entries = &T::entries;
    table.arrayElements = &T::arrayElements;
    table.indexMin = &T::index_min;
    table.width = &T::width;
    table.tableWidth = &T::tableWidth;
    table.getSchanAddress = &T::getSchanAddress;
    return table;
}

// Turns a validity member into a plain function, with the member pointer as template argument, so
// that a field row can store it without knowing T. As in allFields, the accessor must really be a
// T.
template <class T, auto isValid>
bool validity(const BcmAsicBase& accessor) {
    return (static_cast<const T&>(accessor).*isValid)();
}

// Builds one field row and needs a type called T where it is used. FIELD(128, U32, learnInfo,
// isLearnInfoValid) gives 128, chipField::learnInfo, the texts learnInfo and U32, size 4 and a
// call of T::isLearnInfoValid. The first two numbers are compared by a test, so the literal must
// not be replaced by the constant. The validity name is passed separately, as the preprocessor
// cannot capitalise a letter.
#define FIELD(number, Type, name, isValid) \
    { number, Hardware::chipField::name, #name, #Type, sizeof(Type), validity<T, &T::isValid> }

// clang-format off

Listing lifTable() {
    using T = Hardware::LifTable;
    Listing table = listingOf<T, Raw128>("LifTable", 4);
    // A row holds chip types, variants, entries per array, arrays, first address and one block per
    // identifier. An address is first + array * entries + entry, so on chip type 5 the last of 8
    // arrays ends at 0x2000000 + 8 * 16384 - 1 = 0x201ffff. A chip type in no row, such as 6, is
    // expected to be absent.
    table.locations = {
        {{3, 4}, {0, 1, 2, 3, 4}, 16384, 4, 0x1070000, {52}},
        {{5, 7}, {0, 1, 2, 3, 4}, 16384, 8, 0x2000000, {64}},
        {{8, 9}, {0, 1, 2, 3, 4}, 32768, 2, 0x680000, {58}},
        {{10}, {0, 1, 2, 3, 4}, 16384, 8, 0x2000000, {71}},
    };
    // Holds the fields of the five variants together; where each exists is left to the layouts.
    // The type must be that of the library's setter and has to hold the widest place: on chip type
    // 3 eeiOrOutLif takes 20 bits in variant 2 and 24 in variant 3, hence U32.
    table.fields = {
        FIELD(1, U8, actionProfileIndex, isActionProfileIndexValid),
        FIELD(35, U8, cosProfile, isCosProfileValid),
        FIELD(36, U8, daNotFoundProfile, isDaNotFoundProfileValid),
        FIELD(37, U32, destination, isDestinationValid),
        FIELD(38, U8, destinationValid, isDestinationValidValid),
        FIELD(39, U8, destinationValidOrTerminationTypeMsb, isDestinationValidOrTerminationTypeMsbValid),
        FIELD(40, U8, doubleDataEntry, isDoubleDataEntryValid),
        FIELD(43, U8, eeiIsLabel, isEeiIsLabelValid),
        FIELD(44, U32, eeiOrOutLif, isEeiOrOutLifValid),
        FIELD(45, U8, eeiOrOutLifIdentifier, isEeiOrOutLifIdentifierValid),
        FIELD(46, U8, eeiOrOutLifType, isEeiOrOutLifTypeValid),
        FIELD(92, U8, expectBos, isExpectBosValid),
        FIELD(93, U8, forwardingCode, isForwardingCodeValid),
        FIELD(97, U16, inLif, isInLifValid),
        FIELD(98, U8, inLifProfile, isInLifProfileValid),
        FIELD(99, U8, inLifValid, isInLifValidValid),
        FIELD(100, U16, inRif, isInRifValid),
        FIELD(101, U16, inRifMsb, isInRifMsbValid),
        FIELD(102, U8, inRifValid, isInRifValidValid),
        FIELD(128, U32, learnInfo, isLearnInfoValid),
        FIELD(129, U8, modelIsPipe, isModelIsPipeValid),
        FIELD(130, U8, mplsPushProfile, isMplsPushProfileValid),
        FIELD(131, U32, mplsVcLabel, isMplsVcLabelValid),
        FIELD(132, U8, oamLifSet, isOamLifSetValid),
        FIELD(133, U8, orientationIsHub, isOrientationIsHubValid),
        FIELD(137, U16, outLif, isOutLifValid),
        FIELD(138, U32, outLifLsb, isOutLifLsbValid),
        FIELD(139, U8, outLifMsb, isOutLifMsbValid),
        FIELD(140, U32, outLifOrLabel, isOutLifOrLabelValid),
        FIELD(141, U8, outLifValid, isOutLifValidValid),
        FIELD(142, U8, outLifValidBit, isOutLifValidBitValid),
        FIELD(143, U32, outLifValue, isOutLifValueValid),
        FIELD(145, U8, protectionPath, isProtectionPathValid),
        FIELD(146, U16, protectionPointer, isProtectionPointerValid),
        FIELD(147, U8, serviceType, isServiceTypeValid),
        FIELD(148, U32, sysInLif, isSysInLifValid),
        FIELD(156, U8, terminationProfile, isTerminationProfileValid),
        FIELD(157, U8, terminationProfileLsb, isTerminationProfileLsbValid),
        FIELD(158, U8, terminationProfileMsb, isTerminationProfileMsbValid),
        FIELD(159, U8, terminationTypeLsb, isTerminationTypeLsbValid),
        FIELD(160, U8, terminationTypeMsb, isTerminationTypeMsbValid),
        FIELD(161, U8, tpidProfile, isTpidProfileValid),
        FIELD(162, U8, ttLearnEnable, isTtLearnEnableValid),
        FIELD(163, U8, type, isTypeValid),
        FIELD(164, U8, useInLif, isUseInLifValid),
        FIELD(165, U8, vlanEditPcpDeiProfile, isVlanEditPcpDeiProfileValid),
        FIELD(166, U8, vlanEditProfile, isVlanEditProfileValid),
        FIELD(167, U16, vlanEditVid1, isVlanEditVid1Valid),
        FIELD(168, U16, vlanEditVid2, isVlanEditVid2Valid),
        FIELD(169, U16, vsi, isVsiValid),
        FIELD(170, U8, vsiAssignmentMode, isVsiAssignmentModeValid),
        FIELD(171, U8, vsiMsb, isVsiMsbValid),
    };
    // The mask is the union of the bit ranges, whose ends are included: on chip type 3, variant 0,
    // no field covers bit 79, bit 15 of the third word, hence 0xffff7fff. Ranges may overlap, as
    // mplsVcLabel and eeiOrOutLif do in variant 2, so writing one changes the other. Chip types 8
    // and 9 need rows of their own in variants 2 and 4: the first lacks eeiIsLabel, the second has
    // expectBos at bit 51.
    table.layouts = {
        {{3, 4}, {0}, {0xffffffff, 0xffffffff, 0xffff7fff, 0x00000007},
         "destination=0-18 destinationValid=19 outLif=20-35 vlanEditVid2=36-47 vlanEditVid1=48-59 "
         "vlanEditPcpDeiProfile=60-63 vlanEditProfile=64-66 orientationIsHub=67 cosProfile=68-73 "
         "inLifProfile=74-77 outLifValid=78 oamLifSet=80 protectionPath=81 protectionPointer=82-95 "
         "useInLif=96 type=97-98"},
        {{5, 7, 8, 9, 10}, {0}, {0xffffffff, 0xffffffff, 0xffffffff, 0x001fffff},
         "destination=0-18 outLifLsb=19-35 vlanEditVid2=36-47 vlanEditVid1=48-59 "
         "vlanEditPcpDeiProfile=60-63 vlanEditProfile=64-66 orientationIsHub=67 cosProfile=68-73 "
         "inLifProfile=74-77 outLifValid=78 outLifMsb=79 oamLifSet=80 protectionPath=81 "
         "protectionPointer=82-95 type=96-97 sysInLif=98-115 doubleDataEntry=116"},
        {{3, 4}, {1}, {0xffffffff, 0xfffffff7, 0xffffffff, 0x00000007},
         "vsi=0-15 learnInfo=16-31 ttLearnEnable=32 daNotFoundProfile=33-34 vlanEditVid2=36-47 "
         "vlanEditVid1=48-59 vlanEditPcpDeiProfile=60-63 vlanEditProfile=64-66 orientationIsHub=67 "
         "cosProfile=68-73 inLifProfile=74-77 vsiAssignmentMode=78-79 oamLifSet=80 protectionPath=81 "
         "protectionPointer=82-95 useInLif=96 type=97-98"},
        {{5, 7, 8, 9, 10}, {1}, {0xffffffff, 0xffffffff, 0xffffffff, 0x001fffff},
         "vsi=0-15 learnInfo=16-32 daNotFoundProfile=33-34 ttLearnEnable=35 vlanEditVid2=36-47 "
         "vlanEditVid1=48-59 vlanEditPcpDeiProfile=60-63 vlanEditProfile=64-66 orientationIsHub=67 "
         "cosProfile=68-73 inLifProfile=74-77 vsiAssignmentMode=78-79 oamLifSet=80 protectionPath=81 "
         "protectionPointer=82-95 type=96-97 sysInLif=98-115 doubleDataEntry=116"},
        {{3, 4}, {2}, {0xffffffff, 0xffff0fff, 0xffffffff, 0x00000007},
         "destination=0-18 destinationValid=19 eeiOrOutLif=20-39 mplsVcLabel=20-39 "
         "eeiOrOutLifIdentifier=40-43 mplsPushProfile=40-43 vlanEditVid1=48-59 vlanEditPcpDeiProfile=60-63 "
         "vlanEditProfile=64-66 orientationIsHub=67 cosProfile=68-73 inLifProfile=74-77 "
         "vsiAssignmentMode=78-79 oamLifSet=80 protectionPath=81 protectionPointer=82-95 useInLif=96 "
         "type=97-98"},
        {{5, 7, 10}, {2}, {0xffffffff, 0xffff1fff, 0xffffffff, 0x001fffff},
         "destination=0-18 destinationValid=19 outLifOrLabel=20-43 mplsVcLabel=20-39 mplsPushProfile=40-43 "
         "eeiIsLabel=44 eeiOrOutLifType=44 vlanEditVid1=48-59 vlanEditPcpDeiProfile=60-63 "
         "vlanEditProfile=64-66 orientationIsHub=67 cosProfile=68-73 inLifProfile=74-77 "
         "vsiAssignmentMode=78-79 oamLifSet=80 protectionPath=81 protectionPointer=82-95 type=96-97 "
         "sysInLif=98-115 doubleDataEntry=116"},
        {{8, 9}, {2}, {0xffffffff, 0xffff1fff, 0xffffffff, 0x001fffff},
         "destination=0-18 destinationValid=19 outLifOrLabel=20-43 mplsVcLabel=20-39 mplsPushProfile=40-43 "
         "eeiOrOutLifType=44 vlanEditVid1=48-59 vlanEditPcpDeiProfile=60-63 vlanEditProfile=64-66 "
         "orientationIsHub=67 cosProfile=68-73 inLifProfile=74-77 vsiAssignmentMode=78-79 oamLifSet=80 "
         "protectionPath=81 protectionPointer=82-95 type=96-97 sysInLif=98-115 doubleDataEntry=116"},
        {{3, 4}, {3}, {0xffffffff, 0xffffffff, 0xffffffff, 0x00000007},
         "orientationIsHub=0 actionProfileIndex=1-3 modelIsPipe=4 terminationProfile=5-6 "
         "terminationProfileLsb=5-6 terminationTypeLsb=5-6 inLifProfile=7-10 tpidProfile=11-12 "
         "cosProfile=13-16 inLif=17-32 sysInLif=17-32 eeiOrOutLif=33-56 outLifValue=33-48 outLifValidBit=49 "
         "destination=57-75 destinationValid=76 eeiOrOutLifType=77 vsiAssignmentMode=78-79 oamLifSet=80 "
         "protectionPath=81 protectionPointer=82-95 terminationProfileMsb=96 terminationTypeMsb=96 "
         "type=97-98"},
        {{5, 7, 8, 9, 10}, {3}, {0x0001ffff, 0xfffffffe, 0xffffffff, 0x001fffff},
         "orientationIsHub=0 actionProfileIndex=1-3 modelIsPipe=4 terminationProfileLsb=5-6 "
         "terminationTypeLsb=5-6 inLifProfile=7-10 tpidProfile=11-12 cosProfile=13-16 eeiOrOutLif=33-56 "
         "outLifValue=33-50 outLifValidBit=51 destination=57-75 terminationProfileMsb=76 "
         "terminationTypeMsb=76 eeiOrOutLifType=77 vsiAssignmentMode=78-79 oamLifSet=80 protectionPath=81 "
         "protectionPointer=82-95 type=96-97 sysInLif=98-115 doubleDataEntry=116"},
        {{3, 4}, {4}, {0xffffffff, 0xfe7fffff, 0xffffffff, 0x00000007},
         "orientationIsHub=0 actionProfileIndex=1-3 modelIsPipe=4 terminationProfile=5-6 "
         "terminationTypeLsb=5-6 inLifProfile=7-10 tpidProfile=11-12 cosProfile=13-18 vsi=19-33 "
         "daNotFoundProfile=19-20 serviceType=34-36 inRif=37-48 inRifMsb=37-48 inRifValid=49 "
         "forwardingCode=50-53 expectBos=54 destination=57-75 destinationValid=76 "
         "destinationValidOrTerminationTypeMsb=76 ttLearnEnable=77 vsiAssignmentMode=78-79 oamLifSet=80 "
         "protectionPath=81 protectionPointer=82-95 inLifValid=96 type=97-98"},
        {{5, 7, 10}, {4}, {0xffffffff, 0xffffffff, 0xffffffff, 0x001fffff},
         "orientationIsHub=0 actionProfileIndex=1-3 modelIsPipe=4 terminationTypeLsb=5-6 inLifProfile=7-10 "
         "tpidProfile=11-12 cosProfile=13-18 vsi=19-33 vsiMsb=32-33 serviceType=34-36 inRifMsb=37-49 "
         "inRifValid=50 forwardingCode=51-54 daNotFoundProfile=55-56 destination=57-75 "
         "destinationValidOrTerminationTypeMsb=76 ttLearnEnable=77 vsiAssignmentMode=78-79 oamLifSet=80 "
         "protectionPath=81 protectionPointer=82-95 type=96-97 sysInLif=98-115 doubleDataEntry=116"},
        {{8, 9}, {4}, {0xffffffff, 0xffffffff, 0xffffffff, 0x001fffff},
         "orientationIsHub=0 actionProfileIndex=1-3 modelIsPipe=4 terminationTypeLsb=5-6 inLifProfile=7-10 "
         "tpidProfile=11-12 cosProfile=13-18 vsi=19-33 vsiMsb=32-33 serviceType=34-36 inRifMsb=37-49 "
         "inRifValid=50 forwardingCode=51-54 expectBos=51 daNotFoundProfile=55-56 destination=57-75 "
         "destinationValidOrTerminationTypeMsb=76 ttLearnEnable=77 vsiAssignmentMode=78-79 oamLifSet=80 "
         "protectionPath=81 protectionPointer=82-95 type=96-97 sysInLif=98-115 doubleDataEntry=116"},
    };
    return table;
}

Listing outAcBank() {
    using T = Hardware::OutAcBank;
    Listing table = listingOf<T, Raw128>("OutAcBank", 3);
    // The entry count can depend on the variant: chip types 5, 7 and 10 have 4096 entries in
    // variant 0 and 2048 in variants 1 and 2. There chip type 7 also drops to a single array while
    // 5 keeps 22, so the two need separate rows. On chip type 10, variant 1, entry 7 of array 25
    // is at 0x100000 + 25 * 2048 + 7 = 0x10c807.
    table.locations = {
        {{3, 4}, {0, 1, 2}, 2048, 16, 0x140000, {3}},
        {{5, 7}, {0}, 4096, 22, 0x100000, {52}},
        {{5}, {1, 2}, 2048, 22, 0x100000, {52}},
        {{7}, {1, 2}, 2048, 1, 0x100000, {52}},
        {{8, 9}, {0, 1, 2}, 4096, 18, 0x100000, {52}},
        {{10}, {0}, 4096, 26, 0x100000, {56}},
        {{10}, {1, 2}, 2048, 26, 0x100000, {56}},
    };
    // The type of eedbBankData has 16 bytes, so getField64 and setField64 refuse it and the
    // numeric sweeps skip it; its bits are moved in FrameTest through the named accessors.
    // arpLlActionMac, with 48 bits, still goes through both.
    table.fields = {
        FIELD(2, U8, ac0ActionDrop, isAc0ActionDropValid),
        FIELD(3, U8, ac0ActionOamLifSet, isAc0ActionOamLifSetValid),
        FIELD(4, U8, ac0ActionOutlifProfile, isAc0ActionOutlifProfileValid),
        FIELD(5, U8, ac0ActionPcpDeiProfile, isAc0ActionPcpDeiProfileValid),
        FIELD(6, U8, ac0ActionUseAsDataBit, isAc0ActionUseAsDataBitValid),
        FIELD(7, U16, ac0ActionVid1, isAc0ActionVid1Valid),
        FIELD(8, U16, ac0ActionVid2, isAc0ActionVid2Valid),
        FIELD(9, U8, ac0ActionVlanEditProfile, isAc0ActionVlanEditProfileValid),
        FIELD(10, U8, ac0EntryFormat, isAc0EntryFormatValid),
        FIELD(11, U8, ac1ActionDrop, isAc1ActionDropValid),
        FIELD(12, U8, ac1ActionOamLifSet, isAc1ActionOamLifSetValid),
        FIELD(13, U8, ac1ActionOutlifProfile, isAc1ActionOutlifProfileValid),
        FIELD(14, U8, ac1ActionPcpDeiProfile, isAc1ActionPcpDeiProfileValid),
        FIELD(15, U8, ac1ActionUseAsDataBit, isAc1ActionUseAsDataBitValid),
        FIELD(16, U16, ac1ActionVid1, isAc1ActionVid1Valid),
        FIELD(17, U16, ac1ActionVid2, isAc1ActionVid2Valid),
        FIELD(18, U8, ac1ActionVlanEditProfile, isAc1ActionVlanEditProfileValid),
        FIELD(19, U8, ac1EntryFormat, isAc1EntryFormatValid),
        FIELD(20, U8, acEntryFormat, isAcEntryFormatValid),
        FIELD(21, U8, acPlusDataEntry, isAcPlusDataEntryValid),
        FIELD(22, U8, arpLlActionActionIdentifier, isArpLlActionActionIdentifierValid),
        FIELD(23, U8, arpLlActionDrop, isArpLlActionDropValid),
        FIELD(24, U64, arpLlActionMac, isArpLlActionMacValid),
        FIELD(25, U8, arpLlActionNativeLl, isArpLlActionNativeLlValid),
        FIELD(26, U8, arpLlActionNextOutLifLsb, isArpLlActionNextOutLifLsbValid),
        FIELD(27, U8, arpLlActionNextOutLifValid, isArpLlActionNextOutLifValidValid),
        FIELD(28, U8, arpLlActionOamLifSet, isArpLlActionOamLifSetValid),
        FIELD(29, U8, arpLlActionOutlifProfile, isArpLlActionOutlifProfileValid),
        FIELD(30, U8, arpLlActionRemarkProfile, isArpLlActionRemarkProfileValid),
        FIELD(31, U8, arpLlActionReserved, isArpLlActionReservedValid),
        FIELD(32, U16, arpLlActionVsi, isArpLlActionVsiValid),
        FIELD(33, U8, arpLlActionVsiValid, isArpLlActionVsiValidValid),
        FIELD(34, U8, arpLlEntryFormat, isArpLlEntryFormatValid),
        FIELD(42, Raw128, eedbBankData, isEedbBankDataValid),
        FIELD(144, U8, parity, isParityValid),
    };
    // Order matters as much as width: on chip types 8, 9 and 10 Vid2 comes before Vid1, at bits 4
    // to 15 and 16 to 27, the reverse of 3, 4, 5 and 7. Chip types 3 and 4 part at bit 34, which
    // starts ac0EntryFormat on 3 but is ac0ActionUseAsDataBit on 4. In variant 2, chip types 9 and
    // 10 give bit 83 to arpLlActionNativeLl, which leaves arpLlActionReserved one bit.
    table.layouts = {
        {{3, 4}, {0}, {0xffffffff, 0xffffffff, 0x0001ffff},
         "eedbBankData=0-77 parity=78-80"},
        {{5, 7, 8, 9, 10}, {0}, {0xffffffff, 0xffffffff, 0x00ffffff},
         "eedbBankData=0-87"},
        {{3}, {1}, {0xffffffff, 0xffffffff, 0x00003fff},
         "ac0ActionPcpDeiProfile=0-3 ac0ActionVid1=4-15 ac0ActionVid2=16-27 ac0ActionVlanEditProfile=28-31 "
         "ac0ActionOamLifSet=32 ac0ActionDrop=33 ac0EntryFormat=34-36 ac1ActionPcpDeiProfile=37-40 "
         "ac1ActionVid1=41-52 ac1ActionVid2=53-64 ac1ActionVlanEditProfile=65-68 ac1ActionOamLifSet=69 "
         "ac1ActionDrop=70 ac1EntryFormat=71-73 acEntryFormat=74-77"},
        {{4}, {1}, {0xffffffff, 0xffffffff, 0x00003fff},
         "ac0ActionPcpDeiProfile=0-3 ac0ActionVid1=4-15 ac0ActionVid2=16-27 ac0ActionVlanEditProfile=28-31 "
         "ac0ActionOamLifSet=32 ac0ActionDrop=33 ac0ActionUseAsDataBit=34 ac0EntryFormat=35-36 "
         "ac1ActionPcpDeiProfile=37-40 ac1ActionVid1=41-52 ac1ActionVid2=53-64 "
         "ac1ActionVlanEditProfile=65-68 ac1ActionOamLifSet=69 ac1ActionDrop=70 ac1ActionUseAsDataBit=71 "
         "ac1EntryFormat=72-73 acEntryFormat=74-77"},
        {{5, 7}, {1}, {0xffffffff, 0xffffffff, 0x00ffffff},
         "ac0ActionPcpDeiProfile=0-3 ac0ActionVid1=4-15 ac0ActionVid2=16-27 ac0ActionVlanEditProfile=28-32 "
         "ac0ActionOamLifSet=33 ac0ActionOutlifProfile=34-36 ac0ActionDrop=37 ac0ActionUseAsDataBit=38 "
         "ac0EntryFormat=39-40 ac1ActionPcpDeiProfile=41-44 ac1ActionVid1=45-56 ac1ActionVid2=57-68 "
         "ac1ActionVlanEditProfile=69-73 ac1ActionOamLifSet=74 ac1ActionOutlifProfile=75-77 "
         "ac1ActionDrop=78 ac1ActionUseAsDataBit=79 ac1EntryFormat=80-83 acEntryFormat=84-87"},
        {{8, 9, 10}, {1}, {0xffffffff, 0xffffffff, 0x00ffffff},
         "ac0ActionPcpDeiProfile=0-3 ac0ActionVid2=4-15 ac0ActionVid1=16-27 ac0ActionVlanEditProfile=28-32 "
         "ac0ActionOamLifSet=33 ac0ActionOutlifProfile=34-39 ac0ActionDrop=40 ac1ActionPcpDeiProfile=41-44 "
         "ac1ActionVid2=45-56 ac1ActionVid1=57-68 ac1ActionVlanEditProfile=69-73 ac1ActionOamLifSet=74 "
         "ac1ActionOutlifProfile=75-80 ac1ActionDrop=81 acPlusDataEntry=82-83 acEntryFormat=84-87"},
        {{3, 4}, {2}, {0xffffffff, 0xffffffff, 0x00003fff},
         "arpLlActionNextOutLifLsb=0-4 arpLlActionNextOutLifValid=5 arpLlActionVsi=6-21 "
         "arpLlActionVsiValid=22 arpLlActionMac=23-70 arpLlActionOamLifSet=71 arpLlActionDrop=72 "
         "arpLlActionRemarkProfile=73-74 arpLlEntryFormat=75-77"},
        {{5, 7, 8}, {2}, {0xffffffff, 0xffffffff, 0x00ffffff},
         "arpLlActionNextOutLifLsb=0-5 arpLlActionNextOutLifValid=6 arpLlActionVsi=7-22 "
         "arpLlActionVsiValid=23 arpLlActionMac=24-71 arpLlActionRemarkProfile=72-74 "
         "arpLlActionOamLifSet=75 arpLlActionOutlifProfile=76-80 arpLlActionActionIdentifier=81 "
         "arpLlActionDrop=82 arpLlActionReserved=83-84 arpLlEntryFormat=85-87"},
        {{9, 10}, {2}, {0xffffffff, 0xffffffff, 0x00ffffff},
         "arpLlActionNextOutLifLsb=0-5 arpLlActionNextOutLifValid=6 arpLlActionVsi=7-22 "
         "arpLlActionVsiValid=23 arpLlActionMac=24-71 arpLlActionRemarkProfile=72-74 "
         "arpLlActionOamLifSet=75 arpLlActionOutlifProfile=76-80 arpLlActionActionIdentifier=81 "
         "arpLlActionDrop=82 arpLlActionNativeLl=83 arpLlActionReserved=84 arpLlEntryFormat=85-87"},
    };
    return table;
}

Listing evecTable() {
    using T = Hardware::EvecTable;
    Listing table = listingOf<T, U64>("EvecTable", 2);
    // everyVariant lets a row match whatever the variant, so even 255 finds its place. Two blocks
    // stand for identifiers 0 and 1; with one block, as on chip type 8, identifier 1 must stop
    // with "identifier <= 0".
    table.locations = {
        {{3, 4}, everyVariant, 256, 1, 0x280000, {3}},
        {{5, 7}, everyVariant, 512, 1, 0x260000, {48, 49}},
        {{8, 9}, everyVariant, 512, 1, 0x250000, {48}},
        {{10}, everyVariant, 512, 1, 0x1c0000, {52, 53}},
    };
    // evecTableData is a U64 and has 38 bits on chip types 8, 9 and 10, where 1 << 38 stops. On 3,
    // 4, 5 and 7 it has 32 bits, so the same value is cut to 0 there without a stop.
    table.fields = {
        FIELD(47, U8, entry0InnerPcpDeiSrc, isEntry0InnerPcpDeiSrcValid),
        FIELD(48, U8, entry0InnerTpidIdx, isEntry0InnerTpidIdxValid),
        FIELD(49, U8, entry0InnerVidSrc, isEntry0InnerVidSrcValid),
        FIELD(50, U8, entry0MembershipCheckType, isEntry0MembershipCheckTypeValid),
        FIELD(51, U8, entry0NTagsToRemove, isEntry0NTagsToRemoveValid),
        FIELD(52, U8, entry0OuterPcpDeiSrc, isEntry0OuterPcpDeiSrcValid),
        FIELD(53, U8, entry0OuterTpidIdx, isEntry0OuterTpidIdxValid),
        FIELD(54, U8, entry0OuterVidSrc, isEntry0OuterVidSrcValid),
        FIELD(55, U8, entry1InnerPcpDeiSrc, isEntry1InnerPcpDeiSrcValid),
        FIELD(56, U8, entry1InnerTpidIdx, isEntry1InnerTpidIdxValid),
        FIELD(57, U8, entry1InnerVidSrc, isEntry1InnerVidSrcValid),
        FIELD(58, U8, entry1MembershipCheckType, isEntry1MembershipCheckTypeValid),
        FIELD(59, U8, entry1NTagsToRemove, isEntry1NTagsToRemoveValid),
        FIELD(60, U8, entry1OuterPcpDeiSrc, isEntry1OuterPcpDeiSrcValid),
        FIELD(61, U8, entry1OuterTpidIdx, isEntry1OuterTpidIdxValid),
        FIELD(62, U8, entry1OuterVidSrc, isEntry1OuterVidSrcValid),
        FIELD(91, U64, evecTableData, isEvecTableDataValid),
        FIELD(144, U8, parity, isParityValid),
    };
    // evecTableData covers the entry0 and entry1 fields, so setting it replaces them together.
    // entry1 starts at bit 16 in the first row but at 19 in the second, where both TpidIdx fields
    // gain a bit and entry0MembershipCheckType adds one more. Parity moves from bit 32 to bits 38
    // and 39, which makes the second mask word 0xff.
    table.layouts = {
        {{3, 4, 5, 7}, everyVariant, {0xffffffff, 0x00000001},
         "evecTableData=0-31 entry0NTagsToRemove=0-1 entry0InnerPcpDeiSrc=2-3 entry0OuterPcpDeiSrc=4-5 "
         "entry0InnerVidSrc=6-8 entry0OuterVidSrc=9-11 entry0InnerTpidIdx=12-13 entry0OuterTpidIdx=14-15 "
         "entry1NTagsToRemove=16-17 entry1InnerPcpDeiSrc=18-19 entry1OuterPcpDeiSrc=20-21 "
         "entry1InnerVidSrc=22-24 entry1OuterVidSrc=25-27 entry1InnerTpidIdx=28-29 entry1OuterTpidIdx=30-31 "
         "parity=32"},
        {{8, 9, 10}, everyVariant, {0xffffffff, 0x000000ff},
         "evecTableData=0-37 entry0NTagsToRemove=0-1 entry0InnerPcpDeiSrc=2-3 entry0OuterPcpDeiSrc=4-5 "
         "entry0InnerVidSrc=6-8 entry0OuterVidSrc=9-11 entry0InnerTpidIdx=12-14 entry0OuterTpidIdx=15-17 "
         "entry0MembershipCheckType=18 entry1NTagsToRemove=19-20 entry1InnerPcpDeiSrc=21-22 "
         "entry1OuterPcpDeiSrc=23-24 entry1InnerVidSrc=25-27 entry1OuterVidSrc=28-30 "
         "entry1InnerTpidIdx=31-33 entry1OuterTpidIdx=34-36 entry1MembershipCheckType=37 parity=38-39"},
    };
    return table;
}

// Two tables share fields and layout and differ in class, name and location. The template
// parameter takes the place of the alias T that FIELD needs. The caller has to add the locations:
// without them GeometryIsAsListed would expect a stop even on chip types that have a layout.
template <class T>
Listing ivecTable(const char* name) {
    Listing table = listingOf<T, U32>(name, 1);
    table.fields = {
        FIELD(94, U8, innerPcpDeiSrc, isInnerPcpDeiSrcValid),
        FIELD(95, U8, innerTpidIndex, isInnerTpidIndexValid),
        FIELD(96, U8, innerVidSrc, isInnerVidSrcValid),
        FIELD(134, U8, outerPcpDeiSrc, isOuterPcpDeiSrcValid),
        FIELD(135, U8, outerTpidIndex, isOuterTpidIndexValid),
        FIELD(136, U8, outerVidSrc, isOuterVidSrcValid),
        FIELD(149, U8, tagsToRemove, isTagsToRemoveValid),
        FIELD(161, U8, tpidProfile, isTpidProfileValid),
    };
    // One row serves the seven chip types. The ranges join without a gap from bit 0 to 20, so the
    // mask is 21 ones, and the upper 11 bits of the word must come back as 0.
    table.layouts = {
        {{3, 4, 5, 7, 8, 9, 10}, everyVariant, {0x001fffff},
         "tpidProfile=0-2 outerTpidIndex=3-4 outerVidSrc=5-7 outerPcpDeiSrc=8-10 innerTpidIndex=11-12 "
         "innerVidSrc=13-15 innerPcpDeiSrc=16-18 tagsToRemove=19-20"},
    };
    return table;
}

Listing egqIvecTable() {
    Listing table = ivecTable<Hardware::EgqIvecTable>("EgqIvecTable");
    // These rows must name the same chip types as the shared layout, because the stop text for an
    // absent pair is worked out from the layouts. With 64 entries in one array, chip type 5 ends
    // at 0x6b003f, and array index 1 stops with "arrayIndex == 0".
    table.locations = {
        {{3, 4}, everyVariant, 64, 1, 0x600000, {2}},
        {{5, 7}, everyVariant, 64, 1, 0x6b0000, {46, 47}},
        {{8, 9}, everyVariant, 64, 1, 0x760000, {46}},
        {{10}, everyVariant, 64, 1, 0x6c0000, {50, 51}},
    };
    return table;
}

Listing epniIvecTable() {
    Listing table = ivecTable<Hardware::EpniIvecTable>("EpniIvecTable");
    // The identifier picks the block and leaves the address alone: on chip type 10, identifiers 0
    // and 1 lead to blocks 52 and 53, both with 0x250000 for entry 0.
    table.locations = {
        {{3, 4}, everyVariant, 64, 1, 0x2d0000, {3}},
        {{5, 7}, everyVariant, 64, 1, 0x2b0000, {48, 49}},
        {{8, 9}, everyVariant, 64, 1, 0x2e0000, {48}},
        {{10}, everyVariant, 64, 1, 0x250000, {52, 53}},
    };
    return table;
}

Listing ingressVECTable() {
    using T = Hardware::IngressVECTable;
    Listing table = listingOf<T, U32>("IngressVECTable", 1);
    // Chip types 5 to 10 share the address 0x430000, and their rows differ in the blocks alone. On
    // chip type 10 identifier 1 leads to block 63, while on 8 it must stop.
    table.locations = {
        {{3, 4}, everyVariant, 256, 1, 0x1150000, {52}},
        {{5, 7}, everyVariant, 256, 1, 0x430000, {58, 59}},
        {{8, 9}, everyVariant, 256, 1, 0x430000, {58}},
        {{10}, everyVariant, 256, 1, 0x430000, {62, 63}},
    };
    table.fields = {
        FIELD(127, U8, ivec, isIvecValid),
        FIELD(144, U8, parity, isParityValid),
    };
    // On chip types 3 and 4 bits 6 and 7 belong to no field, so the mask is 0x3f plus bit 8,
    // 0x13f. The place of parity also sets the shortest buffer for it: bit 8 needs 2 bytes, bit 6
    // just 1.
    table.layouts = {
        {{3, 4}, everyVariant, {0x0000013f},
         "ivec=0-5 parity=8"},
        {{5, 7, 8, 9, 10}, everyVariant, {0x0000007f},
         "ivec=0-5 parity=6"},
    };
    return table;
}

Listing epniIsidTable() {
    using T = Hardware::EpniIsidTable;
    Listing table = listingOf<T, U32>("EpniIsidTable", 1);
    table.locations = {
        {{3, 4}, everyVariant, 4096, 1, 0x130000, {3}},
        {{5, 7}, everyVariant, 32768, 1, 0x150000, {48, 49}},
        {{8, 9}, everyVariant, 32768, 1, 0x200000, {48}},
        {{10}, everyVariant, 32768, 1, 0x170000, {52, 53}},
    };
    // isid has 24 bits in a U32, a width that is range-checked: 0xffffff is stored, 0x1000000
    // stops with "isid <= 0xffffff".
    table.fields = {
        FIELD(126, U32, isid, isIsidValid),
        FIELD(144, U8, parity, isParityValid),
    };
    // Parity follows directly on isid, in the lowest bit of the fourth byte, so it needs the whole
    // 4-byte entry where isid needs 3 bytes. Together they make 25 ones in the mask.
    table.layouts = {
        {{3, 4, 5, 7, 8, 9, 10}, everyVariant, {0x01ffffff},
         "isid=0-23 parity=24"},
    };
    return table;
}

Listing isemMgmtReq() {
    using T = Hardware::IsemMgmtReq;
    Listing table = listingOf<T, Raw128>("IsemMgmtReq", 3);
    // With one entry in one array, the address is the first address for each identifier, and entry
    // 1 stops with "tableEntry < 1". Chip types 5 to 10 share that address, so the blocks alone
    // tell their rows apart: 60 and 61 on 5 and 7, 64 on 8 and 9, 64 and 65 on 10.
    table.locations = {
        {{3, 4}, {0}, 1, 1, 0x480000, {52}},
        {{5, 7}, {0}, 1, 1, 0x1000000, {60, 61}},
        {{8, 9}, {0}, 1, 1, 0x1000000, {64}},
        {{10}, {0}, 1, 1, 0x1000000, {64, 65}},
    };
    // The isa names exist on chip types 3 and 4 alone. Of the isem names five are missing there,
    // among them isemStamp and isemSelf, so isemSelfOffset stops on chip type 3.
    table.fields = {
        FIELD(103, U8, isaAgeStatus, isIsaAgeStatusValid),
        FIELD(104, U64, isaKey, isIsaKeyValid),
        FIELD(105, U16, isaPayload, isIsaPayloadValid),
        FIELD(106, U8, isaRefreshedByDsp, isIsaRefreshedByDspValid),
        FIELD(107, U8, isaReservedLow, isIsaReservedLowValid),
        FIELD(108, U8, isaSelf, isIsaSelfValid),
        FIELD(109, U8, isaStamp, isIsaStampValid),
        FIELD(110, U8, isaType, isIsaTypeValid),
        FIELD(111, U8, isemAgeStatus, isIsemAgeStatusValid),
        FIELD(112, U64, isemKey, isIsemKeyValid),
        FIELD(113, U8, isemKeyInAcInnerOrOuter, isIsemKeyInAcInnerOrOuterValid),
        FIELD(114, U16, isemKeyInAcInnerVid, isIsemKeyInAcInnerVidValid),
        FIELD(115, U16, isemKeyInAcVd, isIsemKeyInAcVdValid),
        FIELD(116, U16, isemKeyInAcVid, isIsemKeyInAcVidValid),
        FIELD(117, U16, isemKeyTcamSharingVd, isIsemKeyTcamSharingVdValid),
        FIELD(118, U16, isemKeyTcamSharingVid, isIsemKeyTcamSharingVidValid),
        FIELD(119, U8, isemKeyTunnelType, isIsemKeyTunnelTypeValid),
        FIELD(120, U32, isemPayload, isIsemPayloadValid),
        FIELD(121, U8, isemRefreshedByDsp, isIsemRefreshedByDspValid),
        FIELD(122, U8, isemReservedLow, isIsemReservedLowValid),
        FIELD(123, U8, isemSelf, isIsemSelfValid),
        FIELD(124, U8, isemStamp, isIsemStampValid),
        FIELD(125, U8, isemType, isIsemTypeValid),
    };
    // isemKey spans its part fields and the bits between them, so bits 45 to 47 on chip type 3,
    // which no part covers, still count in the mask. isemPayload has 17 bits on chip types 5, 7
    // and 10 but 16 on 8 and 9, which puts the later fields one bit lower. The range check changes
    // with it: 0x10000 fits on chip type 5 and is cut to 0 on 8, without a stop.
    table.layouts = {
        {{3, 4}, {0}, {0xffffffff, 0xffffffff, 0x000000ff},
         "isaType=0-2 isemType=0-2 isaStamp=3-10 isaKey=11-51 isemKey=11-51 isemKeyInAcVd=11-18 "
         "isemKeyTcamSharingVd=11-18 isemKeyTcamSharingVid=19-30 isemKeyInAcInnerOrOuter=19-20 "
         "isemKeyInAcVid=21-32 isemKeyInAcInnerVid=33-44 isemKeyTunnelType=48-51 isaPayload=52-67 "
         "isemPayload=52-67 isaReservedLow=68-71 isaAgeStatus=68-69 isaSelf=70 isaRefreshedByDsp=71"},
        {{5, 7, 10}, {0}, {0xffffffff, 0xffffffff, 0x0007ffff},
         "isemType=0-2 isemStamp=3-10 isemKey=11-60 isemKeyInAcVd=11-19 isemKeyTcamSharingVd=11-19 "
         "isemKeyTcamSharingVid=20-31 isemKeyInAcInnerOrOuter=20-21 isemKeyInAcVid=22-33 "
         "isemKeyInAcInnerVid=34-45 isemKeyTunnelType=55-60 isemPayload=61-77 isemReservedLow=78-82 "
         "isemAgeStatus=78-80 isemSelf=81 isemRefreshedByDsp=82"},
        {{8, 9}, {0}, {0xffffffff, 0xffffffff, 0x0003ffff},
         "isemType=0-2 isemStamp=3-10 isemKey=11-60 isemKeyInAcVd=11-19 isemKeyTcamSharingVd=11-19 "
         "isemKeyTcamSharingVid=20-31 isemKeyInAcInnerOrOuter=20-21 isemKeyInAcVid=22-33 "
         "isemKeyInAcInnerVid=34-45 isemKeyTunnelType=55-60 isemPayload=61-76 isemReservedLow=77-81 "
         "isemAgeStatus=77-79 isemSelf=80 isemRefreshedByDsp=81"},
    };
    return table;
}

Listing esemMgmtReq() {
    using T = Hardware::EsemMgmtReq;
    Listing table = listingOf<T, Raw128>("EsemMgmtReq", 3);
    // Chip type 10 has two variants, each at its own address. That changes the stop for a variant
    // that does not exist: "variant == 0" on chip type 5, which has one, but a bare "0" on 10.
    table.locations = {
        {{3, 4}, {0}, 1, 1, 0x7a0000, {3}},
        {{5, 7, 8, 9}, {0}, 1, 1, 0x7a0000, {52}},
        {{10}, {0}, 1, 1, 0x7a0000, {56}},
        {{10}, {1}, 1, 1, 0x7c0000, {56}},
    };
    // The esem0 and esem1 names belong to chip type 10, in variant 0 and variant 1 respectively,
    // so esem0Stamp in variant 1 stops with "variant_ == 0". Five of the plain names, such as
    // esemStamp, are absent on that chip type.
    table.fields = {
        FIELD(63, U8, esem0AgeStatus, isEsem0AgeStatusValid),
        FIELD(64, U64, esem0Key, isEsem0KeyValid),
        FIELD(65, U32, esem0Payload, isEsem0PayloadValid),
        FIELD(66, U8, esem0RefreshedByDsp, isEsem0RefreshedByDspValid),
        FIELD(67, U8, esem0ReservedLow, isEsem0ReservedLowValid),
        FIELD(68, U8, esem0Self, isEsem0SelfValid),
        FIELD(69, U8, esem0Stamp, isEsem0StampValid),
        FIELD(70, U8, esem0Type, isEsem0TypeValid),
        FIELD(71, U8, esem1AgeStatus, isEsem1AgeStatusValid),
        FIELD(72, U64, esem1Key, isEsem1KeyValid),
        FIELD(73, U32, esem1Payload, isEsem1PayloadValid),
        FIELD(74, U8, esem1RefreshedByDsp, isEsem1RefreshedByDspValid),
        FIELD(75, U8, esem1ReservedLow, isEsem1ReservedLowValid),
        FIELD(76, U8, esem1Self, isEsem1SelfValid),
        FIELD(77, U8, esem1Stamp, isEsem1StampValid),
        FIELD(78, U8, esem1Type, isEsem1TypeValid),
        FIELD(79, U8, esemAgeStatus, isEsemAgeStatusValid),
        FIELD(80, U64, esemKey, isEsemKeyValid),
        FIELD(81, U16, esemKeyCvid, isEsemKeyCvidValid),
        FIELD(82, U8, esemKeyDbId, isEsemKeyDbIdValid),
        FIELD(83, U16, esemKeyVd, isEsemKeyVdValid),
        FIELD(84, U16, esemKeyVsi, isEsemKeyVsiValid),
        FIELD(85, U32, esemPayload, isEsemPayloadValid),
        FIELD(86, U8, esemRefreshedByDsp, isEsemRefreshedByDspValid),
        FIELD(87, U8, esemReservedLow, isEsemReservedLowValid),
        FIELD(88, U8, esemSelf, isEsemSelfValid),
        FIELD(89, U8, esemStamp, isEsemStampValid),
        FIELD(90, U8, esemType, isEsemTypeValid),
    };
    // esemKeyVd has 8 bits on chip types 3 and 4 and 9 on the rest. The narrow one takes 0xffab as
    // 0xab, the wide one stops, since it holds at most 0x1ff. On chip types 5 to 10 the key
    // reaches to bit 50 but its parts end at 48, so bits 49 and 50 are reached through the key
    // fields alone.
    table.layouts = {
        {{3, 4}, {0}, {0xffffffff, 0xffffffff, 0x0000000f},
         "esemType=0-2 esemStamp=3-10 esemKey=11-47 esemKeyCvid=11-22 esemKeyVsi=23-38 esemKeyVd=39-46 "
         "esemKeyDbId=47 esemPayload=48-63 esemReservedLow=64-67 esemAgeStatus=64-65 esemSelf=66 "
         "esemRefreshedByDsp=67"},
        {{5, 7, 8, 9}, {0}, {0xffffffff, 0xffffffff, 0x000001ff},
         "esemType=0-2 esemStamp=3-10 esemKey=11-50 esemKeyCvid=11-22 esemKeyVsi=23-38 esemKeyVd=39-47 "
         "esemKeyDbId=48 esemPayload=51-67 esemReservedLow=68-72 esemAgeStatus=68-70 esemSelf=71 "
         "esemRefreshedByDsp=72"},
        {{10}, {0}, {0xffffffff, 0xffffffff, 0x000001ff},
         "esem0Type=0-2 esemType=0-2 esem0Stamp=3-10 esem0Key=11-50 esemKey=11-50 esemKeyCvid=11-22 "
         "esemKeyVsi=23-38 esemKeyVd=39-47 esemKeyDbId=48 esem0Payload=51-67 esemPayload=51-67 "
         "esem0ReservedLow=68-72 esem0AgeStatus=68-70 esem0Self=71 esem0RefreshedByDsp=72"},
        {{10}, {1}, {0xffffffff, 0xffffffff, 0x000001ff},
         "esem1Type=0-2 esemType=0-2 esem1Stamp=3-10 esem1Key=11-50 esemKey=11-50 esemKeyCvid=11-22 "
         "esemKeyVsi=23-38 esemKeyVd=39-47 esemKeyDbId=48 esem1Payload=51-67 esemPayload=51-67 "
         "esem1ReservedLow=68-72 esem1AgeStatus=68-70 esem1Self=71 esem1RefreshedByDsp=72"},
    };
    return table;
}

Listing tcamBankTable() {
    using T = Hardware::TcamBankTable;
    // Six words, 24 bytes, sit in a 32-byte Raw256: getAllFields asks for 24 and must return the
    // last two words as 0.
    Listing table = listingOf<T, Raw256>("TcamBankTable", 6);
    // Entry counts need not be powers of two: chip type 3 ends at 0x1800000 + 26880 - 1 =
    // 0x18068ff. On chip types 5, 7 and 10 the first entry out of range is 65536, which no longer
    // fits a U16; the entry is passed as a U32, unlike identifier and array index.
    table.locations = {
        {{3, 4}, {0}, 26880, 1, 0x1800000, {53}},
        {{5, 7}, {0}, 65536, 1, 0x1a000000, {63}},
        {{8, 9}, {0}, 32768, 1, 0x1a000000, {63}},
        {{10}, {0}, 65536, 1, 0x1a000000, {70}},
    };
    // The type of tcamCpuCmdDi has 32 bytes, so the numeric sweeps skip it, and setField64 must
    // answer "false" for it with or without a layout.
    table.fields = {
        FIELD(150, U8, tcamCpuCmdCmp, isTcamCpuCmdCmpValid),
        FIELD(151, Raw256, tcamCpuCmdDi, isTcamCpuCmdDiValid),
        FIELD(152, U8, tcamCpuCmdRd, isTcamCpuCmdRdValid),
        FIELD(153, U16, tcamCpuCmdReserved, isTcamCpuCmdReservedValid),
        FIELD(154, U8, tcamCpuCmdValid, isTcamCpuCmdValidValid),
        FIELD(155, U8, tcamCpuCmdWr, isTcamCpuCmdWrValid),
    };
    // tcamCpuCmdWr grows from 1 bit to 2 between the rows and pushes the fields after it up by
    // one, so the 164 bits of tcamCpuCmdDi start at 3 or at 4. Neither start is on a byte
    // boundary, and 21 bytes are needed both times. The last field ends at bit 177 or 179, which
    // leaves 18 or 20 ones in the sixth mask word.
    table.layouts = {
        {{3, 4}, {0}, {0xffffffff, 0xffffffff, 0xffffffff, 0xffffffff, 0xffffffff, 0x0003ffff},
         "tcamCpuCmdWr=0 tcamCpuCmdRd=1 tcamCpuCmdCmp=2 tcamCpuCmdDi=3-166 tcamCpuCmdValid=167-168 "
         "tcamCpuCmdReserved=169-177"},
        {{5, 7, 8, 9, 10}, {0}, {0xffffffff, 0xffffffff, 0xffffffff, 0xffffffff, 0xffffffff, 0x000fffff},
         "tcamCpuCmdWr=0-1 tcamCpuCmdRd=2 tcamCpuCmdCmp=3 tcamCpuCmdDi=4-167 tcamCpuCmdValid=168-169 "
         "tcamCpuCmdReserved=170-179"},
    };
    return table;
}

Listing tcamActionTable() {
    using T = Hardware::TcamActionTable;
    Listing table = listingOf<T, U32>("TcamActionTable", 1);
    // The 24 arrays follow one another: chip type 3 ends at 0x1810000 + 24 * 1024 - 1 = 0x1815fff,
    // chip type 5, with 2048 entries, at 0x1a10bfff. Chip types 5 and 8 share address and block,
    // so the entry count is what separates their rows.
    table.locations = {
        {{3, 4}, {0}, 1024, 24, 0x1810000, {53}},
        {{5, 7}, {0}, 2048, 24, 0x1a100000, {63}},
        {{8, 9}, {0}, 1024, 24, 0x1a100000, {63}},
        {{10}, {0}, 2048, 24, 0x1a100000, {70}},
    };
    table.fields = {
        FIELD(0, U32, action, isActionValid),
        FIELD(144, U8, parity, isParityValid),
    };
    // Both layouts end within the third byte, yet getAllFields asks for the whole 4-byte word and
    // masks its top byte. action widens from 20 to 24 bits where parity is absent, so 0x100000
    // stops on chip type 3 and is stored on 5.
    table.layouts = {
        {{3, 4}, {0}, {0x001fffff},
         "action=0-19 parity=20"},
        {{5, 7, 8, 9, 10}, {0}, {0x00ffffff},
         "action=0-23"},
    };
    return table;
}

// clang-format on

}  // namespace

// LayoutTest takes its tables from here, so a listing function that is not called here is not
// tested. Each call builds the listings anew and returns them by value. Their names must differ,
// because they become part of the test names.
std::vector<Listing> listings() {
    return {lifTable(),      outAcBank(),       evecTable(),      egqIvecTable(),
            epniIvecTable(), ingressVECTable(), epniIsidTable(),  isemMgmtReq(),
            esemMgmtReq(),   tcamBankTable(),   tcamActionTable()};
}
