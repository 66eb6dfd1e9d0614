#include "Mox/Notifier.h"

#include <algorithm>
#include <iostream>

namespace Mox {

void PtrInterface::NotifieeConst::onNotificationException(AttributeId attribute) {
    std::cerr << "Mox: an observer's handler for attribute " << attribute << " threw an exception\n";
}

void PtrInterface::NotifieeConst::observe(const Notifier* notifier) {
    if (notifier == observed_) return;
    if (notifier != nullptr) {
        notifier->observers_.push_back(this);
        ticket_ = ++notifier->lastTicket_;
    }
    if (observed_ != nullptr) std::erase(observed_->observers_, this);
    observed_ = notifier;
}

void PtrInterface::NotifieeConst::zeroReferencesIs() const noexcept {
    released_ = true;
    delete this;
}

void Notifier::listenerDel(ChangeListener& listener) const { std::erase(listeners_, &listener); }

void Notifier::zeroReferencesIs() const noexcept {
    referencesInc();
    const_cast<Notifier*>(this)->releaseChildren();
    if (!dropReference()) return;
    dropObservers();
    delete this;
}

// The observers to call are those whose tickets had been issued when the walk began, and that are still
// registered when their turn comes. That is a snapshot which needs no memory, so the walk cannot fail after
// the change has been stored.
void Notifier::notify(AttributeId attribute, Handler handler, const void* key) const {
    const Pin pin(*this);
    const U64 lastToCall = lastTicket_;
    for (U64 called = 0;;) {
        const auto next = std::partition_point(observers_.begin(), observers_.end(),
                                               [&](auto* observer) { return observer->ticket_ <= called; });
        if (next == observers_.end() || (*next)->ticket_ > lastToCall) return;

        NotifieeConst& observer = **next;
        called = observer.ticket_;
        if (observer.released_) continue;
        const Ptr<NotifieeConst> keptAlive = observer.references() != 0 ? &observer : nullptr;
        try {
            handler(observer, key);
        } catch (...) {
            observer.onNotificationException(attribute);
        }
    }
}

void Notifier::dropObservers() const {
    for (NotifieeConst* observer : observers_) observer->observed_ = nullptr;
    observers_.clear();
}

}  // namespace Mox
