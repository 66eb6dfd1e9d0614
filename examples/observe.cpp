// An observer follows a directory, and each of its children for as long as that is there.
#include <VorlTunnel/VorlTunnel.h>
#include <iostream>
#include <map>

using namespace Hardware::VorlTunnel;
using namespace Hardware::Vorl;

namespace {

class RequestPrinter : public LifAppConfig::NotifieeConst {
    void onReqCount(const AradLifEntry& lif) override {
        std::cout << "  " << notifier()->app() << " asks " << notifier()->reqCount(lif) << " times for VSI "
                  << AradLifAcMp(lif).vsi() << '\n';
    }
};

class DirectoryPrinter : public LifAppConfigDir::NotifieeConst {
    // A handler is told which member changed, and looks to see what became of it.
    void onAppConfig(VtAppId app) override {
        if (const auto config = notifier()->appConfig(app)) {
            std::cout << app << " came\n";
            printers_[app] = Mox::makePtr<RequestPrinter>();
            printers_[app]->notifierIs(config);
        } else {
            std::cout << app << " went\n";
            printers_.erase(app);
        }
    }

    std::map<VtAppId, Mox::Ptr<RequestPrinter>> printers_;
};

}  // namespace

int main() {
    auto directory = Mox::makePtr<LifAppConfigDir>("lif-config");
    const auto printer = Mox::makePtr<DirectoryPrinter>();
    printer->notifierIs(directory);

    AradLifAcMp lif(lifAcMp, 0, 0);
    lif.vsiIs(4001);
    directory->appConfigIs(vtAppVxlan)->reqCountInc(lif, 2);
    directory->appConfigIs(vtAppVxlan)->reqCountDec(lif, 1);
    directory->appConfigIs(vtAppMpls)->reqCountIs(lif, 7);
    directory->appConfigDel(vtAppVxlan);

    directory = nullptr;  // a dying directory removes the children that it still has
}
