// Fills one table entry field by field, and prints its words and its address.
#include <cstdio>

#include "VorlTunnel/tables/EpniIsidTable.h"

int main() {
    U8 buffer[4] = {};
    Hardware::EpniIsidTable entry(Hardware::ChipType{8}, buffer, sizeof buffer, false, 0);
    entry.isidIs(0xabcdef);
    entry.parityIs(1);

    U32 address = 0;
    U8 zero = 0;
    U8 block = 0;
    if (!entry.getSchanAddress(address, zero, block, /*identifier=*/0, /*tableEntry=*/5, /*arrayIndex=*/0)) {
        return 1;
    }
    std::printf("word %08x goes to address 0x%x of block %d\n", entry.getAllFields(), address, block);
}
