// The update (Control+8): the action on the window, its confirmations, the result of the check and the
// hand-over of a verified package. The check itself is made by whoever wires the window (src/app):
// it answers checkRequested by calling ShowUpdateResult.
#pragma once

#include "shell/Dialogs.h"
#include "update/UpdateCheck.h"

#include <QObject>

#include <functional>

class QAction;
class QWidget;

class UpdateAction : public QObject
{
    Q_OBJECT

public:
    UpdateAction(QWidget &window, Dialogs &dialogs);

    // Refused while connected; disabled while a check runs or waits for its confirmation.
    void AggiornaExecute();
    void ShowUpdateResult(const UpdateResult &result);
    // What hands a package to the system; true when it was taken.
    void setPackageOpener(std::function<bool(const QString &path)> opener)
    {
        m_openPackage = std::move(opener);
    }

Q_SIGNALS:
    // The student confirmed: the check is to start; its result comes back through ShowUpdateResult.
    void checkRequested();
    // A check started (true) or ended (false): the window shows that it waits.
    void checkRunning(bool running);
    // The package was handed over: the window closes for the installation.
    void closeRequested();

private:
    bool refuseWhileConnected();
    void handOverPackage();
    void enableAgain();

    QAction *m_action;
    Dialogs &m_dialogs;
    std::function<bool(const QString &)> m_openPackage;
};
