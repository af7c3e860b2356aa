// The one window of the client. Its controls come from TFormDom.ui; its handlers keep the names the
// window's events are known by and are spread over source files by concern:
//   TFormDom.cpp        creation, showing, closing
//   TFormDomTexts.cpp   texts of the controls and the language box
//   TFormDomAccess.cpp  access and welcome screens: information panel, server address, teachers
#pragma once

#include "Dialogs.h"
#include "TeacherProfiles.h"

#include <QTimer>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>

namespace Ui {
class TFormDom;
}
class HtmlText;
class QCheckBox;
class QLabel;
class QLineEdit;
class QScrollArea;

class TFormDom : public QWidget
{
    Q_OBJECT

public:
    explicit TFormDom(Dialogs &dialogs, QWidget *parent = nullptr);
    ~TFormDom() override;

    Ui::TFormDom &controls() { return *ui; }

    // Window lifecycle.
    void Chiudi();
    void ButtonMobileChiudiClick();

    // Information panel and brand.
    void ButtonInfoWelClick();
    void ButtonChiudiInfoClick();
    void ImageBrandClick();

    // Texts.
    void MostraTestiControlli();
    void ComboBoxLangChange();

    // Welcome screen.
    void ButtonExpandClick();

    // Workstation files.
    void ButtonChangeLocalIPClick();
    void ChangeServerLocalIP();
    void ClearServiceFiles();

    // Teachers and student.
    void EditDocNewCanFocus();
    void EditDocNewKeyDown(int key);
    // The code of the chosen or typed teacher; empty, with the reason shown, when there is none.
    QString GetUtenzaDoc();
    // Asks the student's surname and name; then runs only when a name was given.
    void AskStudentName(std::function<void()> then);

    QTimer TimerDomanda;
    QTimer TimerRispondi;
    QTimer TimerSalvaTemp;
    QTimer TimerAlive;

    // The Test screen's controls by position (position k at [k - 1]).
    std::array<HtmlText *, 5> ChoiceTextControls{};
    std::array<QScrollArea *, 5> ChoicePanels{};
    std::array<QCheckBox *, 5> ChoiceSwitches{};
    std::array<QLabel *, 5> ChoiceSwitchLabels{};
    std::array<QCheckBox *, 5> ChoiceRadios{};
    std::array<HtmlText *, 10> SequenceLeftControls{};
    std::array<QLabel *, 10> SequenceNumberLabels{};
    std::array<QLabel *, 5> KeywordLabels{};
    std::array<QLineEdit *, 5> KeywordEdits{};
    std::array<HtmlText *, 2> CompletionTextControls{};
    std::array<QScrollArea *, 2> CompletionPanels{};

Q_SIGNALS:
    // Closing needs the server's leave first; the server link answers by calling Chiudi again.
    void serverStopRequested();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FormCreate();
    void FormShow();
    void fillControlTables();
    void connectHandlers();
    void setUpIdentity();
    void setUpTeacherList();
    void setMinimumToScreen();
    void makeClickable(QWidget *widget, void (TFormDom::*handler)());

    std::unique_ptr<Ui::TFormDom> ui;
    Dialogs &m_dialogs;
    TeacherProfiles m_teachers;
    bool m_shown = false;
    std::vector<std::pair<QWidget *, void (TFormDom::*)()>> m_clickable;
};

// Whether closing the window must wait for the server to release the workstation.
bool CloseNeedsServerRelease(bool connected, bool stopAccepted, bool noServerSession);
