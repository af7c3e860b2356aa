// The access screen, the first the student sees: the language, the example Test, local access with the
// server address stored or typed in, and remote access by a teacher chosen from the list or a code
// typed in. Where these lead (a connection, the lookup, the example Test) is the window's business:
// the screen asks through its signals.
#pragma once

#include "shell/Dialogs.h"
#include "shell/TeacherProfiles.h"

#include <QFrame>

#include <memory>
#include <utility>
#include <vector>

namespace Ui {
class AccessScreen;
}
class Announcer;
class QLabel;
struct LookupResult;

class AccessScreen : public QFrame
{
    Q_OBJECT

public:
    AccessScreen(Dialogs &dialogs, QWidget *window);
    ~AccessScreen() override;

    void retranslate();
    QSize sizeHint() const override;

    void ComboBoxLangChange();
    // Local (tag 0) or remote (tag 1) access.
    void ButtonAccessModeClick(int tag);
    void EditDocNewCanFocus();
    void EditDocNewKeyDown(int key);
    // The code of the chosen or typed teacher; empty, with the reason shown, when there is none.
    QString GetUtenzaDoc();
    // The answer to remoteLookupRequested: shows why it failed, or remembers the teacher and says the
    // teacher's server is found.
    void ShowLookupResult(const LookupResult &result);

    // The indicator that something is awaited: the lookup, the connection, the update check.
    void showWaiting(bool waiting);
    // The example Test runs only while no server is connected.
    void enableExample(bool enabled);

Q_SIGNALS:
    // The texts of the chosen language are loaded: every screen is to show them.
    void languageChanged();
    void informationRequested();
    void exampleTestRequested();
    // ServerIP and ServerPort name the school's server (local access) or the teacher's server found by
    // the lookup: the connection is to start.
    void serverChosen();
    void remoteLookupRequested(const QString &teacherCode);

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showLanguageFlags();
    void setUpTeacherList();
    // The teacher lists of the client state follow the profiles the screen keeps.
    void publishTeachers();
    void remoteAccess();
    void useLocalServer();
    // An error shown under its button is told to a screen reader as it appears.
    void showError(QLabel *label, const QString &text);
    void showRemoteError(const QString &text);
    void hideRemoteError();
    // The screen's layout (AccessScreenLayout.cpp): the controls' minimum widths as their texts need,
    // the instructions beside their controls, or above them where the screen is too narrow.
    void keepDesignedWidths();
    void keepTextsRoom();
    void arrangeAccesses();

    std::unique_ptr<Ui::AccessScreen> ui;
    Dialogs &m_dialogs;
    Announcer *m_announcer;
    TeacherProfiles m_teachers;
    std::vector<std::pair<QWidget *, int>> m_designedWidths;
    bool m_instructionsAbove = false; // as designed: beside
};
