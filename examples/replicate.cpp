// Carries a configuration entity to a replica: first all of it, then only what has changed.
#include <VorlTunnel/VorlTunnel.h>
#include <iostream>

using namespace Hardware::VorlTunnel;
namespace Log = Mox::NboAttrLog;

int main() {
    const auto source = Mox::makePtr<TunnelTerminationConfig>("terminations");
    const auto copy = Mox::makePtr<TunnelTerminationConfig>("copy");
    Log::Adapter adapter(source);
    Log::Replica replica(copy);

    const auto carry = [&] {
        const auto out = Mox::makePtr<Log::Out>();
        adapter.flush(out);
        Log::In in(out->bytes());  // in a real system, the bytes travel between these two lines
        replica.apply(in);

        std::cout << "After " << out->bytes().size() << " bytes the replica has:\n";
        for (const auto& member : copy->config()) {
            std::cout << "  " << member.key().tunnelType() << " at " << member.key().terminatingIpAddr()
                      << '\n';
        }
    };

    const TunnelTerminationEntry vxlan(Fyr::tunnelTypeVxlan, Pelno::IpAddr(0x0a000001));
    const TunnelTerminationEntry gre(Fyr::tunnelTypeGre, Pelno::IpAddr(0x0a000002));
    source->configIs(vxlan, true);
    source->configIs(gre, true);
    carry();

    source->configDel(vxlan);
    carry();
}
