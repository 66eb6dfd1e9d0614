// The yardsticks for the encoders: no checks, no tracing and no choice of layout. Both write the image of a
// `lifLabelProtocolOrLsp` entry as chip type 8 wants it.
#pragma once

#include "Mox/Basics.h"

/// Shifts and masks one field after the other into the entry's words, in the encoder's order and with all
/// of its steps, also those whose bits a later step writes again.
void encodeLspByFields(U64 dword0, U64 dword1, U8* buffer);

/// Clears all the fields' bits at once, and so leaves out the steps whose bits a later one writes again.
/// The compiler then merges neighbouring fields, which leaves some twenty instructions.
void encodeLspMerged(U64 dword0, U64 dword1, U8* buffer);
