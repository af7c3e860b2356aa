// Any text handed to UnsealText either opens or is refused with a reason; what opens seals and opens
// back to itself.
#include "codec/Seal.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString sealed = QString::fromLatin1(reinterpret_cast<const char *>(data), qsizetype(size));
    const CipherKey key = DefaultCipherKey();
    QString text;
    QString error;
    if (!UnsealText(sealed, key, text, &error)) {
        if (error.isEmpty())
            std::abort();
        return 0;
    }
    QString again;
    if (!UnsealText(SealText(text, key), key, again) || again != text)
        std::abort();
    return 0;
}
