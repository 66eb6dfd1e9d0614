// Prints the registered types in order. It includes only a header of the platform and uses nothing of
// libVorlTunnel, which must stay loaded all the same.
#include <Mox/Registry.h>
#include <iostream>

int main() {
    for (const Mox::MoxType* type : Mox::registeredTypes()) std::cout << type->name << '\n';
}
