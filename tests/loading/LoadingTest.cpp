// What loading libVorlTunnel by dlopen registers and declares.
#include <cstdlib>
#include <dlfcn.h>
#include <iostream>
#include <set>

#include "Mox/GenericIf.h"
#include "Mox/Name.h"
#include "Mox/Registry.h"

namespace {

// Ends the program at the first claim that fails, so code after a call may rely on the claim.
void require(bool holds, const char* claim) {
    if (holds) return;
    std::cerr << "not true: " << claim << '\n';
    std::exit(EXIT_FAILURE);
}

// Listens to what the library declares while it loads. Its two lists are compared with the
// registry at the end of main.
struct Recorder final : Mox::IntrospectionReactor {
    void onNamespace(std::string_view name) override {
        // The type list doubles as a marker of progress: a namespace that arrives once it has an
        // element comes too late.
        require(types.empty(), "the namespaces come before the types");
        namespaces.emplace_back(name);
    }

    void onType(const Mox::MoxType& type) override {
        // Both lookups run at every type declared, which pins the order of the library's static
        // initialisation: one mask is already in the registry and the global one is not.
        require(Mox::findType("Hardware::VorlTunnel::TapAggNormalFapMask") != nullptr &&
                    Mox::findType("TapAggNormalFapMask") == nullptr,
                "the schema is declared between the registrations of the two masks");
        // Keeps the address, not a copy, because main compares these pointers with those in the
        // registry.
        types.push_back(&type);
    }

    std::vector<std::string> namespaces;
    std::vector<const Mox::MoxType*> types;
};

void* load(const char* path) {
    // RTLD_NOW resolves the symbols during the call, so an undefined function fails here and not
    // at first use. RTLD_LOCAL keeps them out of the global scope, and the program goes through
    // the registry instead.
    void* library = dlopen(path, RTLD_NOW | RTLD_LOCAL);
    // dlerror supplies the text of the claim; since `require` exits, no null handle is returned.
    if (library == nullptr) require(false, dlerror());
    return library;
}

// Called after the first load, after the close and after the second load. The count must be 84
// each time, so loading again may not register anything twice.
void useTheTypes() {
    require(Mox::registeredTypes().size() == 84, "84 types are registered");
    const Mox::MoxType* type = Mox::findType("Hardware::VorlTunnel::TagPopPushStatus");
    require(type != nullptr, "a type is found by its name");

    // The object is made from a type found by name, with its constructor argument as a generic
    // value, because this program includes no header of the library's types.
    const Mox::GenericValue arguments[] = {Mox::Name("status")};
    const Mox::GenericIf status(type->create(arguments));
    status.attributeIs("enabled", true);
    require(status.attribute("enabled").as<bool>(), "values pass between the program and the library");
}

}  // namespace

int main(int argc, char** argv) {
    require(argc == 3, "the arguments are the library's path, and 'active' or 'inactive'");
    const char* path = argv[1];
    // Any other word than "active" counts as inactive.
    const bool activeWhileLoading = std::string_view(argv[2]) == "active";
    require(Mox::registeredTypes().empty(), "nothing is registered before the library loads");

    Recorder recorder;
    // The recorder is made active in both runs, and the inactive run takes it away again before
    // loading. That run therefore also shows that activeIs(nullptr) works.
    Mox::IntrospectionReactor::activeIs(&recorder);
    if (!activeWhileLoading) Mox::IntrospectionReactor::activeIs(nullptr);
    void* library = load(path);
    // Active again once the library is there: in the inactive run the lists must still be empty at
    // the end, so nothing may be declared late.
    Mox::IntrospectionReactor::activeIs(&recorder);
    useTheTypes();

    require(dlclose(library) == 0, "the library closes");
    // The types are used through code and data of the library, so they must outlive the close.
    useTheTypes();
    load(path);
    useTheTypes();
    Mox::IntrospectionReactor::activeIs(nullptr);

    if (activeWhileLoading) {
        // Sets of pointers leave order aside. The length of the recorded list is checked as well,
        // since a set alone would hide a type declared twice.
        const std::set registered(Mox::registeredTypes().begin(), Mox::registeredTypes().end());
        const std::set declared(recorder.types.begin(), recorder.types.end());
        require(recorder.namespaces == std::vector<std::string>{"Hardware", "VorlTunnel"},
                "each namespace is declared once");
        require(recorder.types.size() == 84 && declared.size() == 84 && declared == registered,
                "each type is declared once");
    } else {
        require(recorder.namespaces.empty() && recorder.types.empty(), "nothing is declared");
    }
}
