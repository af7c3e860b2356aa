#include "codec/GcryptLibrary.h"

// libgcrypt rather than OpenSSL: Qt's own dependencies (libsystemd) already load it, whereas libcrypto
// added twenty thousand relocations and its provider set-up to every start of the client.
#include <gcrypt.h>

bool GcryptReady()
{
    // Whoever comes first sets the library up; libsystemd checks for that before doing it itself.
    static const bool ready = [] {
        if (!gcry_control(GCRYCTL_INITIALIZATION_FINISHED_P)) {
            if (!gcry_check_version(GCRYPT_VERSION))
                return false;
            gcry_control(GCRYCTL_DISABLE_SECMEM, 0);
            gcry_control(GCRYCTL_INITIALIZATION_FINISHED, 0);
        }
        return true;
    }();
    return ready;
}
