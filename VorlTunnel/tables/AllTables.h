// Every table accessor.
#pragma once

#include "VorlTunnel/tables/EgqIvecTable.h"
#include "VorlTunnel/tables/EpniIsidTable.h"
#include "VorlTunnel/tables/EpniIvecTable.h"
#include "VorlTunnel/tables/EsemMgmtReq.h"
#include "VorlTunnel/tables/EvecTable.h"
#include "VorlTunnel/tables/IngressVECTable.h"
#include "VorlTunnel/tables/IsemMgmtReq.h"
#include "VorlTunnel/tables/LifTable.h"
#include "VorlTunnel/tables/OutAcBank.h"
#include "VorlTunnel/tables/TcamActionTable.h"
#include "VorlTunnel/tables/TcamBankTable.h"
