// A part of the client kept in a library of its own (a module) and loaded on first use, so that a
// start that never needs it never loads it or what it links. A loaded module stays loaded until the
// process ends: its code may still run.
#pragma once

#include <QObject>
#include <QString>

struct ModuleRoot {
    QObject *Root = nullptr; // the module's entry object; null when it could not be loaded
    QString Error;           // then why, naming the file
};

// The entry object of the module at path, loading it or finding it already loaded.
ModuleRoot LoadModuleRoot(const QString &path);

template <typename Module> struct ModuleLoad {
    const Module *module = nullptr; // null when it could not be loaded
    QString error;                  // then why, naming the file
};

// The module at path as the interface Module (declared with Q_DECLARE_INTERFACE); what names the
// module in the error when the file holds another.
template <typename Module> ModuleLoad<Module> LoadModule(const QString &path, const QString &what)
{
    const ModuleRoot loaded = LoadModuleRoot(path);
    if (!loaded.Root)
        return {nullptr, loaded.Error};
    if (const auto *module = qobject_cast<Module *>(loaded.Root))
        return {module, {}};
    return {nullptr, path + QStringLiteral(": not ") + what};
}
