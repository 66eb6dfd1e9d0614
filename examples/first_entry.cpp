// The README's example: encodes one LIF entry, reads a field back, and asks where the entry goes.
#include <VorlTunnel/VorlTunnel.h>
#include <cstdio>

int main() {
    using namespace Hardware;
    VorlTunnel::AradLifAcMp lif(VorlTunnel::lifAcMp, 0, 0);
    lif.vsiIs(4001);

    U8 entry[16] = {};
    lif.writeToChipFormat(ChipType{8}, entry);

    const LifTable table(ChipType{8}, entry, sizeof entry, false, lif.variant());
    U32 address = 0;
    U8 zero = 0, block = 0;
    table.getSchanAddress(address, zero, block, /*identifier=*/0, /*tableEntry=*/5, /*arrayIndex=*/0);
    std::printf("vsi %d goes to address 0x%x of block %d\n", table.vsi(), address, block);
}
