// Counted objects, and the pointer that counts them.
#pragma once

#include <atomic>
#include <cstddef>
#include <type_traits>
#include <utility>

#include "Mox/Basics.h"

namespace Mox {

/// Holds the count.
class VFPtrInterface {
public:
    /// Makes all counts change atomically. Set it before any pointer is shared between threads.
    static bool enableThreadSafePointers;

    VFPtrInterface(const VFPtrInterface&) = delete;
    VFPtrInterface& operator=(const VFPtrInterface&) = delete;

    U32 references() const { return references_.load(std::memory_order_relaxed); }
    void referencesInc() const { addReferences(1); }

protected:
    VFPtrInterface() = default;
    ~VFPtrInterface() = default;

    /// Takes one off the count, and tells whether it was the last.
    bool dropReference() const { return addReferences(~U32{0}) == 0; }

private:
    U32 addReferences(U32 delta) const {
        if (enableThreadSafePointers) return references_.fetch_add(delta, std::memory_order_acq_rel) + delta;
        const U32 count = references() + delta;
        references_.store(count, std::memory_order_relaxed);
        return count;
    }

    mutable std::atomic<U32> references_ = 0;
};

/// The base of every counted object, which is freed when its last Ptr goes.
class PtrInterface : public VFPtrInterface {
public:
    /// The base of every observer; see Notifier.h.
    class NotifieeConst;

    void referencesDec() const {
        if (dropReference()) zeroReferencesIs();
    }

protected:
    virtual void zeroReferencesIs() const noexcept;

public:
    virtual ~PtrInterface() = default;
};

namespace detail {
[[noreturn, gnu::cold]] void stopOnNullPtr();
}

/// May be null, and stops if it is followed then. Made from a raw pointer it becomes an owner, so never give
/// it the address of an object on the stack.
template <class T>
class Ptr {
public:
    Ptr() = default;
    Ptr(std::nullptr_t) {}
    Ptr(T* object) : object_(object) {
        if (object_ != nullptr) object_->referencesInc();
    }
    Ptr(const Ptr& other) : Ptr(other.object_) {}
    Ptr(Ptr&& other) noexcept : object_(other.release()) {}
    template <class Derived>
    requires std::is_convertible_v<Derived*, T*> Ptr(Ptr<Derived> other) : object_(other.release()) {}

    ~Ptr() {
        if (object_ != nullptr) object_->referencesDec();
    }

    /// The old object is released last, so that whatever its destructor does finds this pointer changed.
    Ptr& operator=(Ptr other) noexcept {
        std::swap(object_, other.object_);
        return *this;
    }

    T* get() const { return object_; }
    T* operator->() const {
        // Without this check GCC follows a lookup's null result into the member called, and warns there.
        if (object_ == nullptr) detail::stopOnNullPtr();
        return object_;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return object_ != nullptr; }

    /// Hands the reference to the caller, who must give it back with adopt().
    [[nodiscard]] T* release() { return std::exchange(object_, nullptr); }
    static Ptr adopt(T* object) {
        Ptr adopted;
        adopted.object_ = object;
        return adopted;
    }

    template <class Other>
    bool operator==(const Ptr<Other>& other) const {
        return object_ == other.get();
    }
    template <class Other>
    bool operator==(const Other* other) const {
        return object_ == other;
    }
    bool operator==(std::nullptr_t) const { return object_ == nullptr; }

private:
    T* object_ = nullptr;
};

template <class T>
inline constexpr bool isPtr = false;
template <class T>
inline constexpr bool isPtr<Ptr<T>> = true;

template <class T, class... Arguments>
Ptr<T> makePtr(Arguments&&... arguments) {
    return new T(std::forward<Arguments>(arguments)...);
}

}  // namespace Mox
