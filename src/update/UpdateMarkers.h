// The values of UpdateError: short fixed markers, the same in every language, shown inside the
// update error text. "" means no error.
#pragma once

#include <QString>

// The local file could not be created or written.
inline const QString MarkerLocalFileFailed = QStringLiteral("- IMPOSSIBILE CREARE IL FILE LOCALE -");
// No answer, an HTTP error status, a broken or stalled transfer, a version file of unlikely length.
inline const QString MarkerRemoteFileUnreadable = QStringLiteral("- FILE REMOTO ILLEGGIBILE -");
// The version file could be downloaded but not read back from the disk.
inline const QString MarkerVersionFileUnreadable = QStringLiteral("- FILE LOCALE ILLEGGIBILE -");
// The signature is missing or does not hold, or the package differs from what was signed (length, hash).
inline const QString MarkerSignatureInvalid = QStringLiteral("- FIRMA NON VALIDA -");
// The client was built without an update signing key: no package can be verified, so none is taken.
inline const QString MarkerNoVerificationKey = QStringLiteral("- CHIAVE DI VERIFICA ASSENTE -");
// The system did not take the verified package.
inline const QString MarkerPackageNotOpened = QStringLiteral("- IMPOSSIBILE APRIRE IL PACCHETTO -");
