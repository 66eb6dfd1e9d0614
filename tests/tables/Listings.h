// The expected contents of each table, with a handle on its class.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "AsicUtils/AsicBase.h"

#include "Bits.h"

using Numbers = std::vector<U32>;
using Words = std::array<U32, 8>;
using Accessor = std::unique_ptr<AsicUtils::BcmAsicBase>;

/// In place of a list of variants, for a table that ignores the variant.
inline const Numbers everyVariant;

struct Listing {
    struct Location {
        Numbers chipTypes;
        Numbers variants;
        U32 entries;
        U32 arrayElements;
        U32 firstAddress;
        Numbers blocks;  ///< by identifier
    };

    struct Field {
        U32 number;
        U32 libraryNumber;  ///< the chipField constant of its name
        const char* name;
        const char* type;
        unsigned typeSize;
        bool (*isValid)(const AsicUtils::BcmAsicBase&);
    };

    struct Layout {
        Numbers chipTypes;
        Numbers variants;
        Words mask;
        const char* fields;  ///< each as name=firstBit-lastBit or name=bit
    };

    std::string name;
    U16 words;
    std::vector<Location> locations;
    std::vector<Field> fields;
    std::vector<Layout> layouts;

    // What the class offers beyond its virtual operations.
    Accessor (*make)(U32 chipType, U8 variant, Bytes& buffer);
    Words (*allFields)(const AsicUtils::BcmAsicBase&);
    U32 (*entries)(U32, U8);
    U32 (*arrayElements)(U32, U8);
    U32 (*indexMin)(U32, U8);
    U16 (*width)(U32, U8);
    U16 (*tableWidth)(U32, U8);
    bool (*getSchanAddress)(U32, U8, U32&, U8&, U8&, U16, U32, U16);
};

std::vector<Listing> listings();
