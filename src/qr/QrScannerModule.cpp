#include "qr/QrScannerModule.h"

#include <QPluginLoader>

QrScannerModuleLoad LoadQrScannerModule(const QString &path)
{
    // Never unloaded: the loader going out of scope leaves the library in place.
    QPluginLoader loader(path);
    QObject *root = loader.instance();
    if (!root) {
        // Qt names the file for a damaged library but not for a missing one.
        const QString reason = loader.errorString();
        return {nullptr, reason.contains(path) ? reason : path + QStringLiteral(": ") + reason};
    }
    if (const auto *module = qobject_cast<QrScannerModule *>(root))
        return {module, {}};
    return {nullptr, path + QStringLiteral(": not the QR scanner's module")};
}
