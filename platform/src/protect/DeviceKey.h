#pragma once

#include <sodium.h>

namespace kolva::protect {

// Loads this device's sealing key, making it on first use. False when the
// key file cannot be read or made, or is not a key.
bool LoadDeviceKey(unsigned char key[crypto_secretbox_KEYBYTES]);

}  // namespace kolva::protect
