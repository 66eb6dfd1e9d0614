// Everything that the library offers. Each header below can also be included alone.
#pragma once

#include "VorlTunnel/tables/AllTables.h"
