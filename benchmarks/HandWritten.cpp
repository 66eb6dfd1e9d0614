/*
 * Packs the field values of two 64-bit words into a 16-byte table entry. Both entry points run one
 * template, which loads the buffer into two words, puts the fields in place one by one and stores
 * the words back. Its flag decides whether each step clears its own bits or all are cleared
 * beforehand; the resulting entry is the same.
 */
#include "HandWritten.h"

#include <cstring>

namespace {

template <bool merged>
void encodeLsp(U64 dword0, U64 dword1, U8* buffer) {
    U64 low = 0;
    U64 high = 0;
    std::memcpy(&low, buffer, sizeof low);
    std::memcpy(&high, buffer + 8, sizeof high);
    if (merged) {
        low = 0;
        // The fields fill the first word and the low 34 bits of the second, so only bits 34 to 63
        // of the second keep what the buffer held.
        high &= ~U64{0x3ffffffff};
    }
    // The value is not masked here: one wider than its field would spill into the next, so each
    // call cuts it to size first.
    const auto put = [](U64& word, unsigned shift, U64 mask, U64 value) {
        if (!merged) word &= ~(mask << shift);
        word |= value << shift;
    };

    put(low, 0, 0x1, dword0 >> 0 & 0x1);                 // orientationIsHub
    put(low, 1, 0x7, dword0 >> 1 & 0x7);                 // actionProfileIndex
    put(low, 4, 0x1, dword0 >> 4 & 0x1);                 // modelIsPipe
    put(low, 5, 0x3, dword0 >> 5 & 0x3);                 // terminationTypeLsb
    put(low, 7, 0xf, dword0 >> 7 & 0xf);                 // inLifProfile
    put(low, 11, 0x3, dword0 >> 11 & 0x3);               // tpidProfile
    put(low, 13, 0x3f, dword0 >> 13 & 0x3f);             // cosProfile
    put(low, 19, 0x7fff, dword0 >> 19 & 0x7fff);         // vsi
    if (!merged) put(low, 32, 0x3, dword0 >> 32 & 0x3);  // vsiMsb, again over the top of vsi
    put(low, 34, 0x7, dword0 >> 34 & 0x7);               // serviceType
    // dword0 gives this field 12 bits and the entry 13, so bit 49 becomes 0 and the next two
    // fields sit one bit higher than in dword0.
    put(low, 37, 0x1fff, dword0 >> 37 & 0xfff);          // inRifMsb
    put(low, 50, 0x1, dword0 >> 49 & 0x1);               // inRifValid
    // With no clearing in between, this bit would be ORed into forwardingCode, so the merged form
    // has to skip it.
    if (!merged) put(low, 51, 0x1, dword0 >> 54 & 0x1);  // expectBos, which forwardingCode overwrites
    put(low, 51, 0xf, dword0 >> 50 & 0xf);               // forwardingCode
    put(low, 55, 0x3, dword0 >> 55 & 0x3);               // daNotFoundProfile
    put(low, 57, 0x7f, dword0 >> 57 & 0x7f);             // destination, low bits
    put(high, 0, 0xfff, dword1 >> 0 & 0xfff);            // destination, high bits
    put(high, 12, 0x1, dword1 >> 12 & 0x1);              // destinationValidOrTerminationTypeMsb
    put(high, 13, 0x1, dword1 >> 13 & 0x1);              // ttLearnEnable
    put(high, 14, 0x3, dword1 >> 14 & 0x3);              // vsiAssignmentMode
    put(high, 16, 0x1, dword1 >> 16 & 0x1);              // oamLifSet
    put(high, 17, 0x1, dword1 >> 17 & 0x1);              // protectionPath
    put(high, 18, 0x3fff, dword1 >> 18 & 0x3fff);        // protectionPointer
    put(high, 32, 0x3, 2);                               // type

    std::memcpy(buffer, &low, sizeof low);
    std::memcpy(buffer + 8, &high, sizeof high);
}

}  // namespace

void encodeLspByFields(U64 dword0, U64 dword1, U8* buffer) { encodeLsp<false>(dword0, dword1, buffer); }

void encodeLspMerged(U64 dword0, U64 dword1, U8* buffer) { encodeLsp<true>(dword0, dword1, buffer); }
