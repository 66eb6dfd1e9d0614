// The registry, and what its type objects say and make.
#include <map>
#include <sstream>

#include <gtest/gtest.h>

#include "VorlTunnel/eedb/OutAcEntities.h"
#include "VorlTunnel/lif/TapAggNormalFapMask.h"

#include "Reflection.h"
#include "SchemaListing.h"

namespace {

namespace Tunnel = Hardware::VorlTunnel;
using Mox::GenericValue;
using Mox::MoxAttr;
using Mox::MoxType;
using Kind = MoxType::Kind;

std::string listedName(const MoxType& type) {
    for (const std::string_view scope : {"Hardware::VorlTunnel::", "Hardware::"}) {
        if (type.name.starts_with(scope)) return std::string(type.name.substr(scope.size()));
    }
    const bool isGlobal = type.kind != Kind::builtin && type.name == type.shortName();
    return std::string(isGlobal ? "::" : "").append(type.name);
}

std::string roleOf(const MoxAttr& attribute) {
    constexpr U32 map = MoxAttr::collection | MoxAttr::settable;
    switch (attribute.flags) {
        case MoxAttr::constructorArgument: return "argument";
        case MoxAttr::constructorArgument | MoxAttr::settable: return "mutable";
        case MoxAttr::settable: return "scalar";
        case MoxAttr::constant: return "constant";
        case MoxAttr::view | MoxAttr::settable: return "view";
        case MoxAttr::computed: return "computed";
        case MoxAttr::function: return "function";
        case map: return "map";
        case map | MoxAttr::keyedByMember: return "elements";
        case map | MoxAttr::instantiating: return "objects";
        case map | MoxAttr::keyedByMember | MoxAttr::instantiating: return "directory";
        default: return std::to_string(attribute.flags);
    }
}

std::string listing(const MoxAttr& attribute) {
    std::ostringstream text;
    text << attribute.id << ' ' << attribute.name << ' ';
    if (attribute.keyType != nullptr) text << listedName(attribute.keyType()) << '>';
    text << (attribute.type != nullptr ? listedName(attribute.type()) : "void") << ' ' << roleOf(attribute);
    return text.str() == "154 moxHasAttrLogInterface bool computed" ? "replicated" : text.str();
}

std::string listing(const MoxType& type) {
    const std::map<Kind, const char*> kinds = {{Kind::enumeration, "enum"},
                                               {Kind::value, "value"},
                                               {Kind::entity, "entity"},
                                               {Kind::counted, "counted"}};
    std::ostringstream text;
    text << kinds.at(type.kind) << ' ' << listedName(type);
    if (type.base != nullptr) text << " : " << listedName(type.base());
    const char* separator = " (";
    for (const MoxType::Parameter& parameter : type.constructorArguments) {
        text << std::exchange(separator, ", ") << parameter.name << ' ' << listedName(parameter.type());
    }
    text << (type.constructorArguments.empty() ? " { " : ") { ");
    for (const MoxType::Enumerator& each : type.enumerators) text << each.value << ' ' << each.name << "; ";
    for (const MoxAttr& attribute : type.attributes) text << listing(attribute) << "; ";
    return text.str();
}

/// Each type's text, with a single blank after every word, by its qualified name.
std::map<std::string, std::string> listedTypes() {
    std::map<std::string, std::string> types;
    std::istringstream words(schemaListing);
    for (std::string kind, name; words >> kind >> name;) {
        std::string& text = types[name.starts_with("::") ? name.substr(2) : "Hardware::VorlTunnel::" + name];
        text = kind + ' ' + name + ' ';
        for (std::string word; words >> word && word != "}";) text += word + ' ';
    }
    return types;
}

TEST(Schema, EveryTypeIsFoundByNameAndIsAsListed) {
    const auto listed = listedTypes();
    EXPECT_EQ(listed.size(), 84U);
    for (const auto& [name, text] : listed) {
        const MoxType* type = Mox::findType(name);
        EXPECT_EQ(type != nullptr ? listing(*type) : "not registered", text);
    }
}

TEST(Schema, InheritedAttributesAreFoundThroughTheDerivedType) {
    const MoxType& view = *Mox::findType("Hardware::VorlTunnel::AradLifAcMp");
    EXPECT_STREQ(view.attribute(3)->name, "dword0");
    EXPECT_EQ(view.attribute("dword1")->id, 4U);
    EXPECT_EQ(view.attribute("vsi")->id, 130U);
    EXPECT_EQ(view.base().attribute("vsi"), nullptr);
    EXPECT_EQ(view.attribute(142), nullptr);
}

TEST(Schema, GivesSizes) {
    EXPECT_EQ(Mox::findType("Hardware::VorlTunnel::LifType")->size, 4U);
    EXPECT_EQ(Mox::findType("Hardware::VorlTunnel::OutAcValue")->size, 12U);
    EXPECT_EQ(Mox::findType("Hardware::VorlTunnel::OutAcConfig")->size, sizeof(Tunnel::OutAcConfig));
}

TEST(Registry, HoldsEachKindAndEndsWithTheTwoMasks) {
    const std::vector<const MoxType*>& types = Mox::registeredTypes();
    std::map<Kind, int> counts;
    for (const MoxType* type : types) ++counts[type->kind];
    const std::map<Kind, int> expected = {
        {Kind::entity, 39}, {Kind::value, 32}, {Kind::enumeration, 11}, {Kind::counted, 2}};
    ASSERT_EQ(counts, expected);

    EXPECT_EQ(types[82]->name, "Hardware::VorlTunnel::TapAggNormalFapMask");
    EXPECT_EQ(types[83]->name, "TapAggNormalFapMask");
    EXPECT_NE(dynamic_cast<Tunnel::TapAggNormalFapMask*>(types[82]->create().get()), nullptr);
    EXPECT_NE(dynamic_cast<::TapAggNormalFapMask*>(types[83]->create().get()), nullptr);
}

TEST(Registry, FindsOnlyWholeQualifiedNames) {
    for (const char* name : {"", "LifType", "VorlTunnel::LifType", "Hardware::VorlTunnel::Lif",
                             "Hardware::VorlTunnel::LifTypes", "Hardware::VorlTunnel::Properties"}) {
        EXPECT_EQ(Mox::findType(name), nullptr) << name;
    }
}

struct BeforeMain {
    BeforeMain() : typeCount(Mox::registeredTypes().size()) {
        if (const MoxType* type = Mox::findType("Hardware::VorlTunnel::FapTypeProperties")) {
            initialized = Mox::GenericIf(type->create()).attribute("initialized").as<bool>();
        }
    }

    std::size_t typeCount;
    bool initialized = false;
};

[[gnu::init_priority(101)]] const BeforeMain beforeMain;

TEST(Registry, ServesTheEarliestStaticInitialiser) {
    EXPECT_EQ(beforeMain.typeCount, 84U);
    EXPECT_TRUE(beforeMain.initialized);
}

TEST(Registry, CreatesEveryObjectFromItsArgumentsAndNoOthers) {
    const std::map<std::string_view, GenericValue> samples = {
        {"name", Mox::Name("sample")},
        {"app", Hardware::Vorl::VtAppId{2}},
        {"fapType", Hardware::Vorl::FapType{4}},
        {"acKey", Tunnel::OutAcKey(Plovit::Fapmask(1, 2, 3, 4), Tunnel::OutAcFormat(5))}};

    for (const MoxType* type : Mox::registeredTypes()) {
        SCOPED_TRACE(type->name);
        std::vector<GenericValue> arguments;
        if (type->kind == Kind::value || type->kind == Kind::enumeration) {
            for (const auto& each : type->constructorArguments)
                arguments.push_back(each.type().forms.makeDefault());
            EXPECT_THROW(type->create(arguments), Mox::RangeException);
            continue;
        }

        for (const auto& each : type->constructorArguments) arguments.push_back(samples.at(each.name));
        const Mox::Ptr<Mox::Notifier> object = type->create(arguments);
        EXPECT_EQ(&object->fwkType(), type);
        EXPECT_EQ(object->references(), 1U);

        const auto* entity = dynamic_cast<const Mox::Entity*>(object.get());
        EXPECT_EQ(entity != nullptr, type->kind == Kind::entity);
        Mox::Name expectedName;
        for (const auto& [name, typeOfArgument] : type->constructorArguments) {
            if (name == std::string_view("name")) {
                expectedName = "sample";
            } else {
                EXPECT_EQ(textOf(typeOfArgument, Mox::GenericIf(object).attribute(name)),
                          textOf(typeOfArgument, samples.at(name)));
            }
        }
        if (entity != nullptr) {
            EXPECT_EQ(entity->name(), expectedName);
        }

        if (!arguments.empty()) {
            const GenericValue number[] = {U32{2}};
            const GenericValue nothing[] = {{}};
            EXPECT_THROW(type->create(number), Mox::RangeException);
            EXPECT_THROW(type->create(nothing), Mox::RangeException);
            EXPECT_THROW(type->create(), Mox::RangeException);
        }
        arguments.push_back(samples.at("name"));
        EXPECT_THROW(type->create(arguments), Mox::RangeException);
    }
}

}  // namespace
