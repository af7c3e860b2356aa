// A hostile update site's version file: the parser keeps only well-formed values, a signature holds
// only over a complete manifest, and whatever it reads as a whole manifest writes back and reads again
// to the same values. The seeds hold a file signed with the key below, so that changes to a signed
// file are tried too.
#include "FuzzCheck.h"
#include "update/Ed25519.h"
#include "update/UpdateCheck.h"
#include "update/UpdateManifest.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const QByteArray publicKey = Ed25519PublicKey(QByteArray(32, '\x5a'));
    const QByteArray content = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    const UpdateManifest m = ParseVersionFile(content);
    check(m.Sha256.isEmpty() || m.Sha256.size() == 32);
    check(m.Signature.isEmpty() || m.Signature.size() == Ed25519SignatureSize);
    check(m.Length >= -1);
    check(m.Length < 0 ||
          PackageDeadlineMs(UpdateSettings{}, m.Length) >= UpdateSettings{}.PackageDeadlineFloorMs);
    const std::optional<int> version = VersionNumberOf(m.VersionText);
    check(!version || (*version >= 0 && !m.VersionText.isEmpty()));
    check(!VerifyManifest(m, publicKey) || (m.Sha256.size() == 32 && m.Length >= 0));
    if (!version || m.Sha256.isEmpty() || m.Length < 0 || m.Signature.isEmpty())
        return 0;
    const UpdateManifest again =
        ParseVersionFile(VersionFileText(m.VersionText, m.Sha256, m.Length, m.Signature));
    check(again.VersionText == m.VersionText && again.Sha256 == m.Sha256 && again.Length == m.Length &&
          again.Signature == m.Signature);
    check(again.SignedBytes == ManifestSignedBytes(m.VersionText, m.Sha256, m.Length));
    return 0;
}
