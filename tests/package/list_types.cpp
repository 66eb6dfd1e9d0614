// Prints the registered types in order. It uses nothing of libVorlTunnel by name, which must not lose it.
#include <VorlTunnel/VorlTunnel.h>
#include <iostream>

int main() {
    for (const Mox::MoxType* type : Mox::registeredTypes()) std::cout << type->name << '\n';
}
