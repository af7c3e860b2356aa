// The welcome screen, from the start of a connection to the teacher's server until a Test starts: the
// connection's status line, TEST request and the tools menu (information, recovery of a Test, the
// server address typed or scanned, deletion of the Test files, the high-contrast look). Its buttons ask
// through signals; which of them the student may use is the window's to say.
#pragma once

#include "shell/Dialogs.h"

#include <QFrame>
#include <QTimer>

#include <memory>

class Announcer;
class ProgramFocus;

namespace Ui {
class WelcomeScreen;
}

// Which of the welcome screen's buttons are usable.
struct WelcomeButtons {
    bool Request = false;    // TEST request
    bool LocalTools = false; // the server address typed or scanned: local access, not connected
    bool Tools = false;      // recovery by Test code, deletion of the Test files
};

// What the status line tells: connecting to or connected with a server, reached how.
struct ConnectionStatus {
    bool Connected = false;
    bool Remote = false;
    QString ClientId;
    QString Server; // address:port
};

class WelcomeScreen : public QFrame
{
    Q_OBJECT

public:
    // How long connecting may fail before the status line says the server cannot be reached.
    static constexpr int UnreachableAfterMs = 10000;

    WelcomeScreen(Dialogs &dialogs, QWidget *window);
    ~WelcomeScreen() override;

    void retranslate();
    void showButtons(const WelcomeButtons &enabled);
    // The status line, its heading and picture; the address tools read as usable by local access only.
    void AggiornaLabel(const ConnectionStatus &status);

    void ButtonExpandClick();
    void ButtonChangeLocalIPClick();
    void ChangeServerLocalIP();
    // The server allowed it: the Test files go once the student confirms.
    void ClearServiceFiles();

Q_SIGNALS:
    void testRequestPressed();
    void informationRequested();
    void recoveryRequested();
    void qrScanRequested();
    void clearFilesPressed();
    // The student switched the high-contrast look on or off.
    void highContrastChosen(bool on);
    // A new server address was stored: the client starts again to use it.
    void closeRequested();

private:
    void showToolsMenu();
    // The size drawn in the .ui for the default font, with or without the tools menu.
    QSize designedSize() const;
    void showStatusTexts();
    void paintQRScanLabel();
    void watchReachability();
    void showUnreachable();

    std::unique_ptr<Ui::WelcomeScreen> ui;
    Dialogs &m_dialogs;
    ConnectionStatus m_status;
    bool m_statusShown = false; // the status line keeps its designed text until a connection starts
    QString m_picture;          // the status picture on screen
    QTimer m_reachability;      // runs while connecting, from the first attempt
    bool m_unreachable = false; // connecting has failed for UnreachableAfterMs: the status line says so
    Announcer *m_announcer;
    ProgramFocus *m_focus;
};
