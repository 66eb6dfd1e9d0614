// Observers that record what they hear, and then do whatever a test tells them.
#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "VorlTunnel/lif/LifEntities.h"

using Hardware::Vorl::VtAppId;
using Ids = std::vector<Mox::AttributeId>;
using Numbers = std::vector<U32>;

// Only the number varies, and CountWatcher reads it back from dword0, so lif(2) is heard as 2.
inline Hardware::VorlTunnel::AradLifEntry lif(U32 number) {
    return {Hardware::VorlTunnel::lifAcMp, number, 0};
}
inline VtAppId app(U32 number) { return static_cast<VtAppId>(number); }

// Takes its argument by value, so a watcher's `heard` keeps the order of arrival.
inline Numbers sorted(Numbers numbers) {
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

template <class T>
struct Watcher : T::Notifiee {
    // Attaches while the Watcher part is under construction. By the rules of C++, a handler
    // overridden in a derived struct cannot be reached until that part is complete.
    explicit Watcher(const Mox::Ptr<T>& entity) { this->notifierIs(entity); }

    // The key is recorded before the action runs, so the action can look at `heard`, and the key
    // stays recorded if the action throws.
    void hear(U32 key) {
        heard.push_back(key);
        if (action) action(key);
    }

    void onNotificationException(Mox::AttributeId attribute) override {
        exceptions.push_back(attribute);
        // A bare throw passes on the exception being handled. It needs one in flight, otherwise
        // the program terminates. The attribute is recorded first either way.
        if (rethrows) throw;
    }

    std::function<void(U32 key)> action;
    bool rethrows = false;
    Numbers heard;
    Ids exceptions;
};

struct CountWatcher : Watcher<Hardware::VorlTunnel::LifAppConfig> {
    using Watcher::Watcher;
    void onReqCount(const Hardware::VorlTunnel::AradLifEntry& key) override {
        hear(static_cast<U32>(key.dword0()));
    }
};

struct DirWatcher : Watcher<Hardware::VorlTunnel::LifAppConfigDir> {
    using Watcher::Watcher;
    void onAppConfig(VtAppId key) override { hear(static_cast<U32>(key)); }
};

/// Holds the count 10 + n for each lif(n) below `members`.
inline Mox::Ptr<Hardware::VorlTunnel::LifAppConfig> configWith(U32 members) {
    auto config = Mox::makePtr<Hardware::VorlTunnel::LifAppConfig>(app(1));
    // configWith(3) gives the counts 10, 11 and 12; with 0 the config stays empty.
    for (U32 n = 0; n < members; ++n) config->newReqCount(lif(n), 10 + n);
    return config;
}

inline Mox::Ptr<Hardware::VorlTunnel::LifAppConfigDir> dirWith(U32 children) {
    auto dir = Mox::makePtr<Hardware::VorlTunnel::LifAppConfigDir>("dir");
    // The keys run from app(0) to app(children - 1).
    for (U32 n = 0; n < children; ++n) dir->newAppConfig(app(n));
    return dir;
}
