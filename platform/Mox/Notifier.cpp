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
    const auto firstAfter = [this](U64 ticket) {
        const auto found = std::partition_point(observers_.begin(), observers_.end(),
                                                [&](auto* observer) { return observer->ticket_ <= ticket; });
        return found != observers_.end() ? *found : nullptr;
    };

    const Pin pin(*this);
    const U64 lastToCall = lastTicket_;
    for (U64 ticket = 0;;) {
        NotifieeConst* observer = firstAfter(ticket);
        if (observer == nullptr || observer->ticket_ > lastToCall) return;
        ticket = observer->ticket_;
        if (observer->released_) continue;

        const Ptr<NotifieeConst> keptAlive = observer->references() != 0 ? observer : nullptr;
        try {
            handler(*observer, key);
        } catch (...) {
            // One that no Ptr owns may have destroyed itself, unless it is still registered.
            const NotifieeConst* registered = firstAfter(ticket - 1);
            if (keptAlive || (registered != nullptr && registered->ticket_ == ticket)) {
                observer->onNotificationException(attribute);
            }
        }
    }
}

void Notifier::dropObservers() const {
    for (NotifieeConst* observer : observers_) observer->observed_ = nullptr;
    observers_.clear();
}

}  // namespace Mox
