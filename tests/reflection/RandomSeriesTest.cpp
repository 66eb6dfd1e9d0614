// Every replicated type under a long random series of operations.
#include <map>
#include <optional>
#include <random>

#include <gtest/gtest.h>

#include "VorlTunnel/eedb/OutAcEntities.h"
#include "VorlTunnel/lif/FapTypeProperties.h"
#include "VorlTunnel/lif/LifEntities.h"

#include "Reflection.h"

namespace {

using namespace Hardware::VorlTunnel;
using Hardware::Vorl::VtAppId;
using Mox::Entity;
using Mox::GenericIf;
using Mox::GenericValue;
using Mox::MoxAttr;
using Mox::MoxType;
using Mox::Ptr;
using Mox::NboAttrLog::Out;

/// Makes random values and changes from nothing but the schema, and the few that only typed callers can make.
class Series {
public:
    std::size_t below(std::size_t limit) { return static_cast<std::size_t>(random_() % limit); }

    Ptr<Entity> create(const MoxType& type) {
        std::vector<GenericValue> arguments;
        for (const auto& parameter : type.constructorArguments) arguments.push_back(value(parameter.type()));
        return &dynamic_cast<Entity&>(*type.create(arguments));
    }

    void step(const Ptr<Entity>& root) {
        // A held object may have left its collection since, and may yet return to it.
        const Ptr<Entity> entity = !held_.empty() && below(8) == 0 ? anyOf(held_) : root;
        change(entity);
    }

private:
    template <class Range>
    typename Range::value_type anyOf(const Range& range) {
        return range[below(range.size())];
    }

    void writeRandom(Out& out, const MoxType& type) {
        if (type.kind == MoxType::Kind::enumeration) {
            out.write(anyOf(type.enumerators).value);
        } else if (type.kind == MoxType::Kind::value) {
            for (const auto& parameter : type.constructorArguments) writeRandom(out, parameter.type());
        } else if (type.name == "Mox::Name") {
            out.write(std::string(below(40), static_cast<char>(below(256))));
        } else if (type.name == "bool") {
            out.write(below(2) == 0);
        } else {
            const std::size_t zeros = below(type.size + 1);
            for (std::size_t i = 0; i < type.size; ++i)
                out.write(static_cast<U8>(i < zeros ? 0 : below(256)));
        }
    }

    /// With a key, makes an element: its first attribute is that key.
    GenericValue value(const MoxType& type, const GenericValue& key = {}) {
        for (;;) {
            Out out;
            if (key.empty()) {
                writeRandom(out, type);
            } else {
                type.constructorArguments[0].type().forms.write(out, key.address());
                for (const auto& rest : type.constructorArguments.subspan(1)) writeRandom(out, rest.type());
            }
            try {
                Mox::NboAttrLog::In in(out.bytes());
                GenericValue made = type.forms.makeDefault();
                type.forms.read(in, made.address());
                return made;
            } catch (const Mox::RangeException&) {
                continue;  // a number was beyond its type's range
            }
        }
    }

    /// There are few keys of each type, so that operations meet.
    GenericValue key(const MoxType& type) {
        std::vector<GenericValue>& keys = keys_[type.name];
        while (keys.size() < 10) keys.push_back(value(type));
        return anyOf(keys);
    }

    template <class Key>
    Key key() {
        return key(Mox::typeOf<Key>()).template as<Key>();
    }

    void change(const Ptr<Entity>& entity) {
        if (below(4) == 0 && changeTyped(*entity)) return;
        std::vector<const MoxAttr*> settable = allAttributes(entity->fwkType());
        std::erase_if(settable, [](const MoxAttr* each) { return !each->is(MoxAttr::settable); });
        const MoxAttr& attribute = *anyOf(settable);
        const GenericIf generic(entity);
        if (!attribute.is(MoxAttr::collection))
            return generic.attributeIs(attribute.id, value(attribute.type()));

        const GenericValue at = key(attribute.keyType());
        const GenericValue member = generic.member(attribute.id, at);
        if (below(100) == 0) {
            generic.memberDelAll(attribute.id);
        } else if (attribute.is(MoxAttr::instantiating) && !member.empty() && below(4) != 0) {
            const auto child = member.as<Ptr<Entity>>();
            held_.push_back(child);
            if (held_.size() > 8) held_.erase(held_.begin());
            change(child);
        } else if (below(3) == 0) {
            generic.memberDel(attribute.id, at);
        } else if (attribute.isDirectory()) {
            if (below(2) == 0) generic.memberDel(attribute.id, at);
            generic.memberIs(attribute.id, at);
        } else if (attribute.is(MoxAttr::instantiating)) {
            generic.memberIs(attribute.id, at,
                             !held_.empty() && below(2) == 0 ? anyOf(held_) : newProperties());
        } else {
            generic.memberIs(
                attribute.id, at,
                value(attribute.type(), attribute.is(MoxAttr::keyedByMember) ? at : GenericValue()));
        }
    }

    Ptr<Entity> newProperties() {
        const std::array classes = {&Mox::typeOf<FapTypeProperties::Properties>(),
                                    &Mox::typeOf<FapTypeProperties::AradProperties>(),
                                    &Mox::typeOf<FapTypeProperties::JerichoProperties>()};
        return create(*anyOf(classes));
    }

    /// These must reach the replica although most of them neither count nor notify.
    bool changeTyped(Entity& entity) {
        const auto delta = static_cast<U32>(below(3));
        if (auto* lifs = dynamic_cast<LifAppConfig*>(&entity)) {
            const auto lif = key<AradLifEntry>();
            if (!lifs->reqCount().contains(lif) && below(3) == 0) {
                lifs->newReqCount(lif, delta);
            } else if (below(2) == 0) {
                lifs->reqCountInc(lif, delta);
            } else {
                lifs->reqCountDec(lif, delta);
            }
        } else if (auto* outAcs = dynamic_cast<OutAcAppConfig*>(&entity)) {
            outAcs->reqCountInc(key<OutAcKey>(), delta);
        } else if (auto* directory = dynamic_cast<LifAppConfigDir*>(&entity)) {
            const auto app = key<VtAppId>();
            if (!directory->appConfig(app))
                directory->newAppConfig(app)->reqCountInc(key<AradLifEntry>(), delta);
        } else if (auto* status = dynamic_cast<OutAcStatus*>(&entity)) {
            const OutAcEntry entry(key<OutAcKey>(), {});
            if (!status->acEntry().contains(entry.acKey())) status->newAcEntry(entry);
        } else if (auto* properties = dynamic_cast<FapTypeProperties*>(&entity)) {
            if (below(10) == 0) properties->handleInitialized();
        } else {
            return false;
        }
        return true;
    }

    std::mt19937_64 random_{20240229};
    std::map<std::string_view, std::vector<GenericValue>> keys_;
    std::vector<Ptr<Entity>> held_;
};

std::vector<std::string> replicatedTypes() {
    std::vector<std::string> names;
    for (const MoxType* type : Mox::registeredTypes()) {
        if (type->kind == MoxType::Kind::entity && type->shortName() != "VorlTunnelCommonSmData") {
            names.emplace_back(type->name);
        }
    }
    return names;
}

class RandomSeries : public testing::TestWithParam<std::string> {};

TEST_P(RandomSeries, LeavesEveryReplicaEqualToTheSource) {
    Series series;
    const Ptr<Entity> source = series.create(*Mox::findType(GetParam()));
    Link frequent(source);
    frequent.carry();
    Link secondHand(frequent.replica.entity());
    std::optional<Link> rare(std::in_place, source);

    for (int step = 0; step < 4000; ++step) {
        series.step(source);
        if (series.below(15) != 0) continue;
        const std::string expected = stateOf(source);
        frequent.carry();
        ASSERT_EQ(frequent.state(), expected) << "step " << step;

        if (series.below(8) != 0) continue;
        secondHand.carry();
        ASSERT_EQ(secondHand.state(), expected) << "step " << step;
        if (series.below(3) == 0) {
            const Ptr<Entity> stale = rare->replica.entity();
            rare.emplace(source, stale);
        }
        rare->carry();
        ASSERT_EQ(rare->state(), expected) << "step " << step;
        ASSERT_EQ(rare->carry(), 0U) << "step " << step;
    }
}

INSTANTIATE_TEST_SUITE_P(Replication, RandomSeries, testing::ValuesIn(replicatedTypes()),
                         [](const auto& each) {
                             const std::string_view name = Mox::findType(each.param)->shortName();
                             return std::string(name == each.param ? "Global" : "").append(name);
                         });

}  // namespace
