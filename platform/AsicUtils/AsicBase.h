// What every accessor of a chip table offers, for code that handles tables without knowing which.
#pragma once

#include "Mox/Basics.h"

namespace AsicUtils {

class Draft;

/// A view over one table entry in a buffer that it borrows.
class AsicBase {
public:
    virtual ~AsicBase() = default;

    virtual U64 getField64(U32 field) const = 0;
    virtual void setField64(U32 field, U64 value) = 0;
    virtual U16 fieldWidth(U32 field) const = 0;
    virtual U16 fieldOffset(U32 field) const = 0;
    /// The entry's width in 32-bit words.
    virtual U16 width() const = 0;
    virtual U32 entries() const = 0;

    /// These two stop unless a table overrides them.
    virtual S32 sdkDefinedId() const;
    virtual bool compareTo(void* other, U16 length) const;

protected:
    friend class Draft;

    /// The two unnamed arguments are options of which this layer has none.
    AsicBase(U8 chipType, U8* buffer, U32 length, bool, U8 variant, U8)
        : buffer_(buffer), len_(static_cast<U16>(length)), chipType_(chipType), variant_(variant) {}

    U8* buffer_;
    Draft* draft_ = nullptr;
    U16 len_;
    U8 chipType_;
    U8 variant_;
};

/// An accessor whose entries are reached over the chip's S-channel.
class BcmAsicBase : public AsicBase {
public:
    virtual bool getSchanAddress(U32& address, U8& zero, U8& block, U16 identifier, U32 tableEntry,
                                 U16 arrayIndex) const = 0;

protected:
    using AsicBase::AsicBase;
};

}  // namespace AsicUtils
