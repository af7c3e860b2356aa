// A control of the window found by its object name, as the style sheet finds it: a name that is
// missing, or names a control of another type, ends the test saying which.
#pragma once

#include <QObject>
#include <QtGlobal>

template <typename T> T *Control(const QObject &root, const char *name)
{
    T *found = root.findChild<T *>(QLatin1String(name));
    if (!found)
        qFatal("no %s named %s within %s", T::staticMetaObject.className(), name,
               qPrintable(root.objectName()));
    return found;
}
