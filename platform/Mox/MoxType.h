// Type objects: what the framework knows of a type at run time. They are constants, made by the compiler
// from the types' declarations, so they can be used at any time and from any thread.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

#include "Mox/Basics.h"
#include "Mox/Ptr.h"
#include "Mox/String8.h"

namespace Mox {

class GenericValue;
class Notifier;
struct MoxType;

namespace ByteConnection {
class In;
}
namespace NboAttrLog {
class Out;
}

/// The type object of T. Each library compiles those of its own types; see Describe.h.
template <class T>
const MoxType& typeOf();

/// Refers to a type object, wherever that was compiled.
using TypeRef = const MoxType& (*)();

// The attributes that the framework gives an object beside its own.
inline constexpr AttributeId fwkKeyId = 0;
inline constexpr char fwkKeyName[] = "fwkKey";
inline constexpr AttributeId moxHasAttrLogInterfaceId = 154;
inline constexpr char moxHasAttrLogInterfaceName[] = "moxHasAttrLogInterface";

/// One attribute of a type.
struct MoxAttr {
    enum Flag : U32 {
        constructorArgument = 1U << 0,
        settable = 1U << 1,
        constant = 1U << 2,
        view = 1U << 3,  ///< of some bits of another attribute
        computed = 1U << 4,
        function = 1U << 5,
        collection = 1U << 6,
        keyedByMember = 1U << 7,  ///< each member carries its own key
        instantiating = 1U << 8,  ///< the members are counted objects
    };

    /// What can be done to the attribute of a counted object; null where it cannot. Only collections use
    /// `key`. A value of the wrong type raises RangeException before anything has changed.
    struct Access {
        /// Gives an empty value for an absent member.
        GenericValue (*get)(const Notifier& object, const GenericValue& key) = nullptr;
        void (*set)(Notifier& object, const GenericValue& key, const GenericValue& value) = nullptr;
        void (*del)(Notifier& object, const GenericValue& key) = nullptr;
        void (*delAll)(Notifier& object) = nullptr;
        std::vector<GenericValue> (*keys)(const Notifier& object) = nullptr;
        GenericValue (*invoke)(Notifier& object, std::span<const GenericValue> arguments) = nullptr;
    };

    bool is(Flag flag) const { return (flags & flag) != 0; }
    /// Whether it is a collection that creates its members from their keys.
    bool isDirectory() const { return is(instantiating) && is(keyedByMember); }

    AttributeId id;
    const char* name;
    U32 flags;
    TypeRef type;               ///< of its value, its members or its result; null if there is no result
    TypeRef keyType = nullptr;  ///< of a collection
    Access access = {};
};

struct MoxType {
    enum class Kind { builtin, enumeration, value, entity, counted };

    struct Enumerator {
        std::string_view name;
        S32 value;
    };

    struct Parameter {
        const char* name;
        TypeRef type;
    };

    /// The text and stream forms of everything but counted objects. Each `value` points to one of this type.
    struct Forms {
        String8 (*print)(const void* value) = nullptr;
        void (*parse)(String8::IteratorConst& cursor, const String8::IteratorConst& end,
                      void* value) = nullptr;
        void (*write)(NboAttrLog::Out& out, const void* value) = nullptr;
        void (*read)(ByteConnection::In& in, void* value) = nullptr;
        GenericValue (*makeDefault)() = nullptr;
        GenericValue (*makeCopy)(const void* value) = nullptr;
    };

    /// The name without any namespace or class around it.
    std::string_view shortName() const;

    /// The attribute, own or inherited, or null.
    const MoxAttr* attribute(AttributeId id) const;
    const MoxAttr* attribute(std::string_view attributeName) const;

    bool isReplicated() const {
        return kind == Kind::entity && attribute(moxHasAttrLogInterfaceId) != nullptr;
    }

    /// Makes an entity or other counted object. Raises RangeException for any other type, and for arguments
    /// that are not its constructor's.
    Ptr<Notifier> create(std::span<const GenericValue> arguments = {}) const;

    std::string_view name;  ///< qualified
    Kind kind;
    std::size_t size;
    TypeRef base = nullptr;
    std::span<const Parameter> constructorArguments = {};
    std::span<const MoxAttr> attributes = {};  ///< its own, by rising number
    std::span<const Enumerator> enumerators = {};
    Forms forms = {};
    Ptr<Notifier> (*factory)(std::span<const GenericValue> arguments) = nullptr;
};

}  // namespace Mox
