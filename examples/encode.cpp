// Encodes one entry of each of the three kinds for a chip of each FAP type, and says where it would go.
#include <VorlTunnel/VorlTunnel.h>
#include <cstdio>
#include <vector>

using namespace Hardware;
using namespace Hardware::VorlTunnel;

namespace {

template <class Table, class Value>
void show(const char* title, const Value& value, U8 variant, U32 tableEntry) {
    std::printf("%s: %s\n", title, valueToStrep(value).c_str());
    for (const ChipType chipType : {ChipType{3}, ChipType{8}}) {
        // An encoder leaves the bits that are not its own, so start from zeros.
        std::vector<U32> words(Table::tableWidth(chipType, variant));
        value.writeToChipFormat(chipType, reinterpret_cast<U8*>(words.data()));

        U32 address = 0;
        U8 zero = 0;
        U8 block = 0;
        Table::getSchanAddress(chipType, variant, address, zero, block, 0, tableEntry, 0);

        std::printf("  chip type %u (FAP type %u), block %2d, address 0x%07x:", chipType,
                    Vorl::chipTypeToFapType(chipType), block, address);
        for (const U32 word : words) std::printf(" %08x", word);
        std::printf("\n");
    }
}

}  // namespace

int main() {
    AradLifLabelProtocolOrLsp lif(lifLabelProtocolOrLsp, 0, 0);
    lif.vsiIs(0x1234);
    lif.inRifMsbIs(77);
    lif.inRifValidIs(1);
    lif.destinationIs(0x40123);
    show<LifTable>("LIF entry", lif, lif.variant(), 5);

    OutAcFormat action;
    action.vid1Is(100);
    action.vid2Is(200);
    action.vlanEditProfileIs(3);
    OutAcValue actions;
    actions.acFormatIs(true, action);
    show<OutAcBank>("Out-AC pair", actions, 1, 6);

    EvecFormat command;
    command.nTagsToRemoveIs(1);
    command.outerVlanIdSrcIs(eveVidSrcEditInfo0);
    EvecValue commands;
    commands.evecFormatIs(false, command);
    show<EvecTable>("Egress VLAN-edit commands", commands, 0, 7);
}
