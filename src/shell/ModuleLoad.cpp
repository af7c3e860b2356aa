#include "shell/ModuleLoad.h"

#include <QPluginLoader>

ModuleRoot LoadModuleRoot(const QString &path)
{
    // Never unloaded: the loader going out of scope leaves the library in place.
    QPluginLoader loader(path);
    if (QObject *root = loader.instance())
        return {root, {}};
    // Qt names the file for a damaged library but not for a missing one.
    const QString reason = loader.errorString();
    return {nullptr, reason.contains(path) ? reason : path + QStringLiteral(": ") + reason};
}
