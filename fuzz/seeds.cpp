// Writes a valid input for every type into the folders text/, stream/ and log/ of the folder it is given.
#include <filesystem>
#include <fstream>

#include "Fuzz.h"

namespace {

/// The type's default value or, for an enumeration, its last enumerator.
Mox::GenericValue sampleOf(const Mox::MoxType& type) {
    if (type.enumerators.empty()) return type.forms.makeDefault();
    return fromText(type, Mox::valueToStrep(type.enumerators.back().name));
}

/// Gives each collection a member, and so on in the children of a directory.
void populate(const Mox::Ptr<Mox::Notifier>& object) {
    const Mox::GenericIf generic(object);
    for (const Mox::MoxAttr& attribute : object->fwkType().attributes) {
        if (!attribute.is(Mox::MoxAttr::collection)) continue;
        const Mox::GenericValue key = sampleOf(attribute.keyType());
        if (attribute.isDirectory()) {
            generic.memberIs(attribute.id, key);
            populate(generic.member(attribute.id, key).as<Mox::Ptr<Mox::Notifier>>());
        } else if (!attribute.is(Mox::MoxAttr::instantiating)) {
            generic.memberIs(attribute.id, key, sampleOf(attribute.type()));
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    const auto write = [&](const char* fuzzer, const Mox::MoxType& type, const std::string& input) {
        const std::filesystem::path folder = std::filesystem::path(argv[1]) / fuzzer;
        std::filesystem::create_directories(folder);
        std::ofstream(folder / type.name, std::ios::binary) << input;
    };

    char choice = 0;
    for (const Mox::MoxType* type : typesWithForms()) {
        const Mox::GenericValue value = sampleOf(*type);
        write("text", *type, choice + std::string(type->forms.print(value.address())));
        write("stream", *type, choice + streamOf(*type, value));
        ++choice;
    }

    for (const Mox::MoxType* type : Mox::registeredTypes()) {
        if (!type->isReplicated()) continue;
        std::vector<Mox::GenericValue> arguments;
        for (const auto& parameter : type->constructorArguments)
            arguments.push_back(sampleOf(parameter.type()));
        const auto entity = Mox::GenericValue(type->create(arguments)).as<Mox::Ptr<Mox::Entity>>();
        populate(entity);
        write("log", *type, asString(stateOf(entity)->bytes()));
    }
}
