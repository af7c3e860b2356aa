/*
 * Hands the path to the shared LoadModule template, fixing the interface type and display name.
 */
#include "qr/QrScannerModule.h"

QrScannerModuleLoad LoadQrScannerModule(const QString &path)
{
    return LoadModule<QrScannerModule>(path, QStringLiteral("the QR scanner's module"));
}
