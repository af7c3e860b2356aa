#include "QrScannerModule.h"

#include <QPluginLoader>

QrScannerModuleLoad LoadQrScannerModule(const QString &path)
{
    // Never unloaded: the loader going out of scope leaves the library in place.
    QPluginLoader loader(path);
    QObject *root = loader.instance();
    if (!root)
        return {nullptr, loader.errorString()};
    if (const auto *module = qobject_cast<QrScannerModule *>(root))
        return {module, {}};
    return {nullptr, path + QStringLiteral(": not the QR scanner's module")};
}
