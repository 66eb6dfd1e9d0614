// The whole schema, written by hand and not from the declarations, for the type objects to be held against.
//
//     kind name : base (constructor arguments) { number name type role; ... }
//
// Names are relative to Hardware::VorlTunnel. A collection's type is Key>Member, and "replicated" is short
// for the computed bool 154, moxHasAttrLogInterface. SchemaTest.cpp says which flags each role stands for.
#pragma once

inline constexpr const char* schemaListing = R"(
enum LifType { 0 lifGeneral; 1 lifAcP2pToAc; 2 lifAcP2pToPwe; 3 lifAcP2pToPbb; 4 lifAcMp; 5 lifIsidP2p;
    6 lifIsidMp; 7 lifLpTt; 8 lifTrill; 9 lifLabelPweP2p; 10 lifLabelPweMp; 11 lifLabelProtocolOrLsp; }
enum acType { 0 acP2pToAc; 1 acP2pToPwe; 2 acP2pToPbb; 3 acMp; }
enum labelLifType { 0 labelPweP2p; 1 labelPweMp; 2 labelPweLsp; 3 labelPweInvalid; }
enum AradLifBank { 1 lifBankTunnelTermination; 2 lifBankManaged; 4 lifBankMax; }
value AradLifIndex (index U32, startingBank AradLifBank) {
    2 null U32 constant; 3 min U32 constant; 4 index U32 argument; 5 startingBank AradLifBank argument;
    6 hwOffset U32 function; }
value AradLifEntry (lifType LifType, dword0 U64, dword1 U64) {
    2 lifType LifType argument; 3 dword0 U64 mutable; 4 dword1 U64 mutable; 5 hash U32 computed;
    6 variant U8 computed; 7 writeToChipFormat void function; }
value AradLifAcP2pToAc : AradLifEntry (lifType LifType, dword0 U64, dword1 U64) {
    130 destination U32 view; 131 destinationValid bool view; 132 outLif U32 view;
    133 vlanEditProfile U8 view; 134 outLifValid bool view; 135 useInLif bool view; 136 type U8 view; }
value AradLifAcMp : AradLifEntry (lifType LifType, dword0 U64, dword1 U64) {
    130 vsi U16 view; 131 ttLearnEnable bool view; 132 vlanEditVid2 U16 view; 133 vlanEditVid1 U16 view;
    134 vlanEditPcpDeiProfile U8 view; 135 vlanEditProfile U8 view; 136 orientationIsHub bool view;
    137 cosProfile U8 view; 138 inLifProfile U8 view; 139 vsiAssignmentMode U8 view; 140 useInLif bool view;
    141 type U8 view; }
value AradLifAcP2pToPwe : AradLifEntry (lifType LifType, dword0 U64, dword1 U64) {
    130 destination U32 view; 131 destinationValid bool view; 132 mplsVcLabel U32 view;
    133 mplsPushProfile U8 view; 134 vlanEditVid1 U16 view; 135 vlanEditPcpDeiProfile U8 view;
    136 vlanEditProfile U8 view; 137 orientationIsHub bool view; 138 cosProfile U8 view;
    139 inLifProfile U8 view; 140 vsiAssignmentMode U8 view; 141 oamLifSet U8 view;
    142 protectionPath U8 view; 143 protectionPointer U16 view; 144 useInLif bool view; 145 type U8 view; }
value AradLifPweToP2p : AradLifEntry (lifType LifType, dword0 U64, dword1 U64) {
    130 orientationIsHub bool view; 131 actionProfileIndex U8 view; 132 modelIsPipe U8 view;
    133 terminationProfileLsb U8 view; 134 inLifProfile U8 view; 135 tpidProfile U8 view;
    136 cosProfile U8 view; 137 sysInLif U32 view; 138 eeiOrOutLif U32 view; 139 outLifValue U32 view;
    140 outLifValidBit U8 view; 141 destinationLo U32 view; 142 destinationHi U16 view;
    143 destinationValid U8 view; 144 eeiOrOutLifType U8 view; 145 vsiAssignmentMode U8 view;
    146 oamLifSet U8 view; 147 protectionPath U8 view; 148 protectionPointer U16 view;
    149 terminationProfileMsb U8 view; 150 type U8 view; 151 terminationProfile U8 computed;
    152 terminationProfileIs void function; 153 destination U32 computed; 154 destinationIs void function; }
value AradLifLabelProtocolOrLsp : AradLifEntry (lifType LifType, dword0 U64, dword1 U64) {
    130 orientationIsHub U8 view; 131 actionProfileIndex U8 view; 132 modelIsPipe U8 view;
    133 terminationTypeLsb U8 view; 134 inLifProfile U8 view; 135 tpidProfile U8 view; 136 cosProfile U8 view;
    137 vsi U16 view; 138 vsiMsb U8 view; 139 serviceType U8 view; 140 inRifMsb U16 view;
    141 inRifValid U8 view; 142 expectBos U8 view; 143 forwardingCode U8 view; 144 daNotFoundProfile U8 view;
    145 destinationLo U32 view; 146 destinationHi U16 view; 147 destinationValidOrTerminationTypeMsb U8 view;
    148 ttLearnEnable U8 view; 149 vsiAssignmentMode U8 view; 150 oamLifSet U8 view;
    151 protectionPath U8 view; 152 protectionPointer U16 view; 153 inLifValid U8 view; 154 type U8 view;
    155 destination U32 computed; 156 destinationIs void function; }
entity LifAppConfig : Mox::Entity (app Vorl::VtAppId) { 0 fwkKey Vorl::VtAppId computed; replicated;
    258 app Vorl::VtAppId argument; 259 reqCount AradLifEntry>U32 map; }
entity LifAppStatus : Mox::Entity (app Vorl::VtAppId) { 0 fwkKey Vorl::VtAppId computed; replicated;
    258 app Vorl::VtAppId argument; 259 lifEntry AradLifEntry>AradLifIndex map; }
entity LifAppConfigDir : Mox::Entity (name Mox::Name) { replicated;
    258 appConfig Vorl::VtAppId>LifAppConfig directory; }
entity LifAppStatusDir : Mox::Entity (name Mox::Name) { replicated;
    258 appStatus Vorl::VtAppId>LifAppStatus directory; }
entity FapTypeProperties : Mox::Entity { replicated;
    258 properties Vorl::FapType>FapTypeProperties::Properties objects; 259 initialized bool scalar;
    260 handleInitialized void function; }
entity FapTypeProperties::Properties : Mox::Entity (fapType Vorl::FapType) { replicated;
    258 fapType Vorl::FapType argument; 259 isemHwSize U32 scalar; 260 esemHwSize U32 scalar;
    261 evecProfileSize U32 scalar; 262 lifEntriesPerBank U32 scalar; 263 tcamEntriesPerBank U32 scalar;
    264 lifBankFromIndex U8 function; 265 lifOffsetFromIndex U32 function;
    266 lifDnldIndexToDmaAddr U32 function; 267 lifDnldIndexToLifBank U32 function;
    268 lifDnldIndexToLifOffset U32 function; }
entity FapTypeProperties::AradProperties : FapTypeProperties::Properties (fapType Vorl::FapType) {
    replicated; }
entity FapTypeProperties::JerichoProperties : FapTypeProperties::Properties (fapType Vorl::FapType) {
    replicated; }
entity VorlTunnelCommonSmData : Vorl::CsdHelper::VorlCommonSmData (name Mox::Name) { }
entity TapAggNormalFapMask : Mox::Entity { replicated; 258 fapMask Plovit::Fapmask scalar; }
entity ::TapAggNormalFapMask : Mox::Entity { replicated; 258 fapMask Plovit::Fapmask scalar; }

enum EedbFormat { 0 invalid; 1 mpls; 2 arp; 3 data; 4 ac; 5 trill; 6 rif; }
value EedbValue (word0 U32, word1 U32, word2 U32) {
    2 word0 U32 mutable; 3 word1 U32 mutable; 4 word2 U32 mutable; 5 format EedbFormat computed; }
value OutAcValue : EedbValue (word0 U32, word1 U32, word2 U32) {
    130 acEntryFormat U8 view; 131 ac1EntryFormat U8 view; 132 ac0EntryFormat U8 view; 133 ac0_0_31 U32 view;
    134 ac0_32_36 U32 view; 135 ac1_0_26 U32 view; 136 ac1_27_36 U32 view; 137 valid bool computed;
    138 acFormat OutAcFormat function; 139 acFormatIs void function; 140 writeToChipFormat void function; }
value OutAcFormat (value U64) {
    2 value U64 mutable; 3 pcpDeiProfile U8 view; 4 vid1 U16 view; 5 vid2 U16 view; 6 vlanEditProfile U8 view;
    7 oamLifSet bool view; 8 drop bool view; 9 format U8 view; 10 unused U32 view; 11 hash U32 computed; }
value OutAcKey (fapMask Plovit::Fapmask, acFormat OutAcFormat) {
    2 fapMask Plovit::Fapmask argument; 3 acFormat OutAcFormat argument; 4 hash U32 computed; }
value OutAcEntry (acKey OutAcKey, acIndex Vorl::OutAcIndex) {
    2 acKey OutAcKey argument; 3 acIndex Vorl::OutAcIndex argument; }
value EedbAcConstants {
    2 aradAcStartIndex U32 constant; 3 jerichoAcStartIndex U32 constant; 4 acBaseIndex U32 function; }
entity OutAcAppConfig : Mox::Entity (app Vorl::VtAppId) { 0 fwkKey Vorl::VtAppId computed; replicated;
    258 app Vorl::VtAppId argument; 259 reqCount OutAcKey>U32 map; }
entity OutAcAppConfigDir : Mox::Entity (name Mox::Name) { replicated;
    258 appConfig Vorl::VtAppId>OutAcAppConfig directory; }
entity OutAcRequest : Mox::Entity (acKey OutAcKey) { 0 fwkKey OutAcKey computed; replicated;
    258 acKey OutAcKey argument; 259 reqCount Vorl::VtAppId>U32 map; }
entity OutAcConfig : Mox::Entity (name Mox::Name) { replicated;
    258 acRequest OutAcKey>OutAcRequest directory; }
entity OutAcStatus : Mox::Entity (name Mox::Name) { replicated; 258 acEntry OutAcKey>OutAcEntry elements; }
entity OutAcAppStatus : Mox::Entity (app Vorl::VtAppId) { 0 fwkKey Vorl::VtAppId computed; replicated;
    258 app Vorl::VtAppId argument; 259 acEntry OutAcKey>OutAcEntry elements; }
entity OutAcAppStatusDir : Mox::Entity (name Mox::Name) { replicated;
    258 appStatus Vorl::VtAppId>OutAcAppStatus directory; }

enum EveVlanIdSource { 0 eveVidSrcEmpty; 1 eveVidSrcOuterTag; 2 eveVidSrcInnerTag; 3 eveVidSrcEditInfo0;
    4 eveVidSrcEditInfo1; 5 eveVidSrcEncapInfo; }
enum EvePcpDeiSource { 0 evePcpDeiSrcEmpty; 1 evePcpDeiSrcOuterTag; 2 evePcpDeiSrcInnerTag;
    3 evePcpDeiSrcMap; }
value EvecFormat (value U32) {
    2 value U32 mutable; 3 nTagsToRemove U8 view; 4 innerPcpDeiSrc U8 view; 5 outerPcpDeiSrc U8 view;
    6 innerVidSrc U8 view; 7 outerVidSrc U8 view; 8 innerTpidIdx U8 view; 9 outerTpidIdx U8 view;
    10 membershipCheckType U8 view; 11 innerVlanIdSrc EveVlanIdSource computed;
    12 innerVlanIdSrcIs void function; 13 outerVlanIdSrc EveVlanIdSource computed;
    14 outerVlanIdSrcIs void function; }
value EvecValue (word0 U64) {
    2 word0 U64 mutable; 3 evec0 U32 view; 4 evec1 U32 view; 5 evecFormat EvecFormat function;
    6 evecFormatIs void function; 7 writeToChipFormat void function; }
value EvecKey (fapMask Plovit::Fapmask, index Vorl::EvecIndex) {
    2 fapMask Plovit::Fapmask argument; 3 index Vorl::EvecIndex argument; 4 hash U32 computed; }
value EvecEntry (key EvecKey, format EvecFormat) { 2 key EvecKey argument; 3 format EvecFormat argument; }
value EvecOwner (key EvecKey, app Vorl::VtAppId) { 2 key EvecKey argument; 3 app Vorl::VtAppId argument; }
entity EvecAppConfig : Mox::Entity (app Vorl::VtAppId) { 0 fwkKey Vorl::VtAppId computed; replicated;
    258 app Vorl::VtAppId argument; 259 entry EvecKey>EvecEntry elements; }
entity EvecAppConfigDir : Mox::Entity (name Mox::Name) { replicated;
    258 appConfig Vorl::VtAppId>EvecAppConfig directory; }
entity EvecStatus : Mox::Entity (name Mox::Name) { replicated;
    258 entry EvecKey>EvecEntry elements; 259 owner EvecKey>EvecOwner elements; }

enum IveVlanIdSource { 0 iveVidSrcEmpty; 2 iveVidSrcAcEditInfo; 3 iveVidSrcAcEditInfo2; 4 iveVidSrcOuterTag;
    5 iveVidSrcInnterTag; }
enum IveVlanPcpDeiSource { 0 ivePcpDeiSrcEmpty; 2 ivePcpDeiSrcAcEditInfo; 3 ivePcpDeiSrcAcEditInfo2;
    4 ivePcpDeiSrcOuterTag; 5 ivePcpDeiSrcInnterTag; }
enum AradIvecFormat::TagsToRemoveOption { 0 nop; 1 removeOneTag; 2 removeTwoTags; }
value AradIvecFormat (word U32) {
    2 word U32 mutable; 3 tpidProfile U8 view; 4 outerTpidIndex U8 view; 5 outerVidSrc U8 view;
    6 outerPcpDeiSrc U8 view; 7 innerTpidIndex U8 view; 8 innerVidSrc U8 view; 9 innerPcpDeiSrc U8 view;
    10 tagsToRemove U8 view; }
value AradIvecKey (fapmask Plovit::Fapmask, index Vorl::AradIvecIndex) {
    2 fapmask Plovit::Fapmask argument; 3 index Vorl::AradIvecIndex argument; 4 hash U32 computed; }
value AradIvecEntry (key AradIvecKey, entryFormat AradIvecFormat) {
    2 key AradIvecKey argument; 3 entryFormat AradIvecFormat argument; }
value AradIhpIvectIndex (index U16) {
    2 min U16 constant; 3 max U16 constant; 4 null U16 constant; 5 index U16 mutable; 6 hash U16 view;
    7 valid bool computed; 8 iveProfile U8 view; 9 vlanTagFormat U8 view;
    10 setProfileAndFormat void function; }
entity IvecAppConfig : Mox::Entity (app Vorl::VtAppId) { 0 fwkKey Vorl::VtAppId computed; replicated;
    258 app Vorl::VtAppId argument; 259 entry AradIvecKey>AradIvecEntry elements; }
entity IvecAppStatus : Mox::Entity (app Vorl::VtAppId) { 0 fwkKey Vorl::VtAppId computed; replicated;
    258 app Vorl::VtAppId argument; 259 status AradIvecKey>AradIvecEntry elements; }
entity IvectAppConfig : Mox::Entity (app Vorl::VtAppId) { 0 fwkKey Vorl::VtAppId computed; replicated;
    258 app Vorl::VtAppId argument; 259 config AradIhpIvectIndex>Vorl::AradIvecIndex map; }
entity IvectAppStatus : Mox::Entity (app Vorl::VtAppId) { 0 fwkKey Vorl::VtAppId computed; replicated;
    258 app Vorl::VtAppId argument; 259 status AradIhpIvectIndex>Vorl::AradIvecIndex map; }
entity IvecAppConfigDir : Mox::Entity (name Mox::Name) { replicated;
    258 appConfig Vorl::VtAppId>IvecAppConfig directory; }
entity IvecAppStatusDir : Mox::Entity (name Mox::Name) { replicated;
    258 appStatus Vorl::VtAppId>IvecAppStatus directory; }
entity IvectAppConfigDir : Mox::Entity (name Mox::Name) { replicated;
    258 appConfig Vorl::VtAppId>IvectAppConfig directory; }
entity IvectAppStatusDir : Mox::Entity (name Mox::Name) { replicated;
    258 appStatus Vorl::VtAppId>IvectAppStatus directory; }
entity HwIvecs : Mox::Entity (name Mox::Name) { replicated; 258 hwIvec AradIvecKey>AradIvecEntry map; }

value TpidVtAppConfigEntry (intf Pelno::IntfId, intfTpid Vorl::IntfTpid, intfTpidIndex Vorl::IntfTpidIndex) {
    2 intf Pelno::IntfId argument; 3 intfTpid Vorl::IntfTpid argument;
    4 intfTpidIndex Vorl::IntfTpidIndex argument; }
value VcableTpidVtConfigEntry (intf Pelno::IntfId, intfTpidIndex Vorl::IntfTpidIndex) {
    2 intf Pelno::IntfId argument; 3 intfTpidIndex Vorl::IntfTpidIndex argument; }
entity TagPopPushConfig : Mox::Entity (name Mox::Name) { replicated; 258 app Vorl::VtAppId>bool map; }
entity TagPopPushStatus : Mox::Entity (name Mox::Name) { replicated; 258 enabled bool scalar; }
entity TpidRewriteStatus : Mox::Entity (name Mox::Name) { replicated; 258 enabled bool scalar; }
counted TpidVtAppConfig : Mox::PtrInterface (app Vorl::VtAppId) { 0 fwkKey Vorl::VtAppId computed;
    130 app Vorl::VtAppId argument; 131 entry Pelno::IntfId>TpidVtAppConfigEntry elements; }
counted TpidVtAppConfigDir : Mox::PtrInterface { 130 appConfig Vorl::VtAppId>TpidVtAppConfig directory; }

enum TcamSharingResult { 0 tcamSharingInsertDefault; 1 tcamSharingInsertSuccess; 2 tcamSharingInsertFailure; }
value TcamSharingPolicyId (value U32) {
    2 value U32 mutable; 3 null U32 constant; 4 qosPolicy U8 view; 5 pbrPolicy U8 view; 6 ipv4Policy U8 view;
    7 ipv6Policy U8 view; 8 ipv6PolicyValid U8 view; 9 ipv6EgressPolicy U16 view; 10 veskAclLabel U8 view; }
value TcamSharingRequest (intfId Pelno::IntfId, fapId Vorl::FapId, l3FloodPortVlanId Bridging::VlanIdOrNone) {
    2 intfId Pelno::IntfId argument; 3 fapId Vorl::FapId argument;
    4 l3FloodPortVlanId Bridging::VlanIdOrNone argument; 5 hash U32 computed; }
value TcamSharingResponse (result TcamSharingResult, policyId TcamSharingPolicyId) {
    2 result TcamSharingResult argument; 3 policyId TcamSharingPolicyId argument; }
value TcamSharingEntry (request TcamSharingRequest, policyId TcamSharingPolicyId) {
    2 request TcamSharingRequest argument; 3 policyId TcamSharingPolicyId argument; 4 hash U32 computed; }
value TcamSharingPendingRequest (entry TcamSharingEntry, insert bool) {
    2 entry TcamSharingEntry argument; 3 insert bool argument; 4 hash U32 computed; }
value TcamSharingVlanIdOrDomainResponse (value U16, success bool) {
    2 value U16 argument; 3 success bool argument; }
entity TcamSharingConfig : Mox::Entity (name Mox::Name) { replicated;
    258 request TcamSharingRequest>TcamSharingPolicyId map; }
entity TcamSharingStatus : Mox::Entity (name Mox::Name) { replicated;
    258 response TcamSharingRequest>TcamSharingResponse map; }

value TunnelTerminationEntry (tunnelType Fyr::TunnelType, terminatingIpAddr Pelno::IpAddr) {
    2 tunnelType Fyr::TunnelType argument; 3 terminatingIpAddr Pelno::IpAddr argument; 4 hash U32 computed; }
value VtepToNhIdMapStatusEntry (nhId Fyr::FyrNextHopId, addStatus FyrTypes::TableAddStatus) {
    2 nhId Fyr::FyrNextHopId argument; 3 addStatus FyrTypes::TableAddStatus argument; }
entity TunnelTerminationConfig : Mox::Entity (name Mox::Name) { replicated;
    258 config TunnelTerminationEntry>bool map; }
entity TunnelTerminationStatus : Mox::Entity (name Mox::Name) { replicated;
    258 status TunnelTerminationEntry>FyrTypes::TableAddStatus map; }
entity VtepToNhIdMapConfig : Mox::Entity (name Mox::Name) { replicated;
    258 config Fyr::TunnelKey>Fyr::FyrNextHopId map; }
entity VtepToNhIdMapStatus : Mox::Entity (name Mox::Name) { replicated;
    258 status Fyr::TunnelKey>VtepToNhIdMapStatusEntry map; }
)";
