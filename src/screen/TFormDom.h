// The one window of the client: a shell around its screens. Its own controls come from TFormDom.ui
// (TFormDomControls.h): the overlay behind the screens and the close button; its handlers
// keep the names the window's events are known by and are spread over source files by concern:
//   TFormDom.cpp        creation, showing, closing
//   TFormDomParts.cpp   the parts made on first use: welcome screen, Test screen, notice panels
//   TFormDomTexts.cpp   texts of the controls
//   TFormDomAccess.cpp  the panels over the access and welcome screens, the student's name
//   TFormDomLink.cpp    reaching a teacher's server: connection start, Test request, the lookup
//   TFormDomServer.cpp  the server link's results: connection status, notices, DoDialogAction
//   TFormDomRun.cpp     a running Test: its TestRun's events to the Test screen, the student's actions
//                       to the run; the example Test
//   TFormDomNotices.cpp the notice panels of a Test and what their buttons do to the run
//   TFormDomRecovery.cpp  recovering a Test by its code: start, finish, perform again, resend
// Screens with their own .ui, texts and signals, which the window makes, owns and connects (none
// calls another):
//   AccessScreen        language, example Test, local and remote access, the teacher list
//   WelcomeScreen       the connection's status, TEST request and the tools menu
//   TestScreen          the question on screen, its answer controls, the time, the strip
//   ConfirmSkipPanel    confirm, skip or cancel a question
//   LastMinuteWarning   a minute left of the whole Test
//   SendingPanel        the answers going to the server, and the outcome
//   ResultPanel         the student's counts
//   InformationPanel    the brand, version and copyright over the access and welcome screens
//   QrScanPanel         the server address read from a QR code with the camera
//   UpdateAction        the update (Control+8), its confirmations and the hand-over of the package
// The update check and the QR camera are made and connected by src/app (ClientWindow).
#pragma once

#include "link/LinkTypes.h"
#include "markup/FormulaPictures.h"
#include "markup/PreparedPictures.h"
#include "run/ClassroomState.h"
#include "run/TestRun.h"
#include "screen/QrScanPanel.h"
#include "shell/Dialogs.h"

#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

namespace Ui {
class TFormDom;
}
class AccessScreen;
class ConfirmSkipPanel;
class InformationPanel;
class LastMinuteWarning;
class ResultPanel;
class SendingPanel;
class StartScreens;
class TestScreen;
class UpdateAction;
class WelcomeScreen;
struct LookupResult;
struct WelcomeButtons;
struct ConnectionStatus;

class TFormDom : public QWidget
{
    Q_OBJECT

public:
    explicit TFormDom(Dialogs &dialogs, QWidget *parent = nullptr);
    ~TFormDom() override;

    // Makes the notice panels (information, QR scan, result, sending, confirm, warning) if they are
    // not yet: they are made on first need, not with the window.
    void ensureNoticePanels();
    // Makes the welcome screen, hidden, if it is not yet.
    void ensureWelcomePanel();

    // Window lifecycle.
    void Chiudi();
    void ButtonMobileChiudiClick();

    // The information panel, over the access and welcome screens.
    void showInformationPanel();

    // Texts.
    void MostraTestiControlli();

    // Asks the student's surname and name; then runs only when a name was given.
    void AskStudentName(std::function<void()> then);

    // A teacher's server: connection start, Test request, leave to clear the files.
    void LaunchConnThread();
    void ButtonRichiediClick();
    void ButtonClearFilesClick();
    // The answer to remoteLookupRequested, for the access screen: the reason it failed, or the
    // connection to the teacher's server.
    void ShowLookupResult(const LookupResult &result);

    // The server link's results (TFormDomServer.cpp): the connection status, the sending attempt, a
    // notice that ended a Test request, and the end of every operation.
    void AggiornaLabel(bool connected, bool ready);
    void ShowConnectionResult(const LinkResult &result);
    // Where the workstation stands with the server: every button of the server and every close asks it.
    const ClassroomState &classroom() const { return m_classroom; }
    void ShowConnectAttempt(int attempt);
    void ShowTestNotice(const LinkResult &result);
    void DoDialogAction(const LinkResult &result);

    // What makes the QR scan's camera and decoder on the first scan (src/app wires it).
    void setQrCameraMaker(QrCameraMaker maker) { m_makeQrCamera = std::move(maker); }

    // A running Test.
    void ButtonProvaClick();
    // Starts the loaded Test at a slot; withServer also starts the times file and the keep-alive.
    void StartRun(int startSlot, bool withServer);
    void TimerRispondiTimer();
    // The rules of the run the window shows (made with the Test screen, when the first Test starts),
    // and the timers it counts on: tests replace them before a run starts (simulated time, shorter
    // intervals).
    const TestRun &run() const { return *m_run; }
    void useRunTimers(std::unique_ptr<RunTimers> timers);
    // The student chose another open question in the strip.
    void SelectQuestion(int slot);

    // The question on the Test screen, which the run's Test must have made (see TestScreen).
    void CaricaDomanda();
    void prepareFormulaPictures(int fromSlot);
    PreparedPictures &preparedPictures();
    const FormulaPictures &formulaPictures() const;
    bool SalvaScelte(int slot);
    // The Answer button: the run decides whether the confirm/skip panel opens.
    void BitBtnRispondiClick();

    // The notice panels of a Test, and what their buttons do to the run.
    void ShowConfermaSalta();
    void ButtonConfermaSaltaClick(int tag);
    void ShowControlliEsito();
    // Completes the sending panel when the delivery has ended.
    void ShowDeliveryOutcome(bool sent, const QString &fingerprint = QString());
    void MostraValutazione();

    // The update (Control+8): its action, wired to the update check by src/app.
    UpdateAction &updateAction() { return *m_update; }
    // Recovery by Test code.
    void ButtonRiinviaClick();
    void Riinvia();
    // Announces the resumed Test to the server (testRestartRequested).
    void Riesegui();
    // The server took the announcement: the run starts at CurrentQuestion; with none open (0) the
    // Test ends at once and its answers are delivered.
    void RestartAccepted();

Q_SIGNALS:
    // Closing needs the server's leave first; the server link answers by calling Chiudi again.
    void serverStopRequested();
    // A question was closed, counted and saved in a Test from a server: the share of the Test's
    // questions now closed, in percent, goes to the server.
    void progressReportRequested(int percent);
    // The Test is over and its answers file written: the answers go to the server.
    void answersDeliveryRequested();
    // A recovered Test resumes: the server link tells the server (opRestartTest) with the share of the
    // Test's questions already closed, in percent, and once it is done calls RestartAccepted.
    void testRestartRequested(int percent);
    // A Test from a server runs (or has ended, its answers not yet taken): the server hears the
    // workstation is alive.
    void keepAliveRequested();
    // The server link's work, asked for by the access and welcome screens: connect to ServerIP and
    // ServerPort; look up the server of a teacher's code; request the Test for StudentName; ask the
    // server to allow clearing the workstation's files.
    void connectionRequested();
    void remoteLookupRequested(const QString &teacherCode);
    void testRequested();
    // The window is closing while the Test request is under way: the request is given up, and the
    // server link reports it ended (Cancelled) unless it finished first.
    void testRequestCancelRequested();
    void clearFilesRequested();
    // The application leaves the foreground or ends: the camera, when scanning, must be switched off.
    void applicationLeaving();
    // The student switched the high-contrast look on or off in the welcome screen's tools menu.
    void highContrastChosen(bool on);
    // A part of the window made after the start (the welcome screen or the panels laid over the
    // window) is about to be made: the looks that only such parts use must be in place first.
    void laterPartsComing();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void FormCreate();
    void FormShow();
    void connectHandlers();
    void connectApplicationEvents();
    void makeAccessScreen();
    void stopWaitIndicator();
    void endStop(const LinkResult &result);
    // The session's state shown on the welcome screen's buttons and kept in the client state.
    void showSessionButtons();
    WelcomeButtons sessionButtons() const;
    // The welcome screen's status line for the server in the client state.
    ConnectionStatus connectionStatus(bool connected) const;
    // The connection is gone: the status line says so and, before a Test, it is opened again.
    void linkGone();
    void endTestRequest(const LinkResult &result);
    // The answers go to the server (again).
    void requestDelivery();
    // What closing takes now (see CloseStep); true when the window may close at once.
    bool mayCloseNow();
    void switchCameraOff();
    void scanServerAddress();
    void setUpIdentity();
    void setMinimumToScreen();
    void connectTestScreen();
    void ensureTestScreen();
    void hideWelcomePanel();
    // The panels over the window, in the focus order they take.
    std::vector<QWidget *> noticePanels() const;
    void makeRun();
    void ShowDomanda();
    void enterQuestion(int slot);
    void ProssimaDom(quint8 outcome);
    void HideConfermaSalta();
    void ShowWarningGlo();
    void HideWarningGlo();
    void showLastMinute();
    void endTest();
    void showSaveFailure();
    // The student may choose in the strip only with free navigation and while nothing waits for an
    // answer: neither the confirm/skip panel nor a message about the question.
    void updateStripAccess();
    void useTypedCode(const QString &typed);
    void askToRecover(Dialogs::Kind kind, const QString &text, std::function<void()> then);
    void startFromBeginning(bool withTimesFile);
    void finishTest();
    void resendAnswers();
    void resumeTest();

    // Whether a slot 1 … QuestionCount is on screen in a run not yet over.
    bool questionOnScreen() const { return m_run && m_run->questionOpen(); }
    // A message about the question on screen, with the strip locked while it is up; then runs with the
    // button pressed only while the same showing of the question is still open (timers go on under
    // the message).
    void askAboutQuestion(Dialogs::Kind kind, const QString &text, Dialogs::Buttons buttons,
                          Dialogs::Button defaultButton, std::function<void(Dialogs::Button)> then);
    // A message with the strip locked while it is up; then runs once it is closed, told whether the
    // question it was about is still open.
    void showWaitingMessage(Dialogs::Kind kind, const QString &text, Dialogs::Buttons buttons,
                            Dialogs::Button defaultButton, std::function<void(Dialogs::Button, bool)> then);
    void setUpUpdateAction();

    std::unique_ptr<Ui::TFormDom> ui;
    Dialogs &m_dialogs;
    bool m_shown = false;
    TestScreen *m_testScreen = nullptr;     // made when a Test first starts
    std::unique_ptr<RunTimers> m_runTimers; // made before m_run, which holds its timers
    std::unique_ptr<TestRun> m_run;
    UpdateAction *m_update = nullptr;
    QrCameraMaker m_makeQrCamera;
    InformationPanel *m_info = nullptr; // the panels are made on first need
    QrScanPanel *m_qrPanel = nullptr;
    StartScreens *m_startScreens = nullptr; // holds the access and welcome screens
    AccessScreen *m_access = nullptr;
    WelcomeScreen *m_welcome = nullptr; // made with the first connection
    ResultPanel *m_result = nullptr;
    SendingPanel *m_sending = nullptr;
    ConfirmSkipPanel *m_confirm = nullptr;
    LastMinuteWarning *m_warning = nullptr;
    ClassroomState m_classroom;
    bool m_closeWanted = false; // a close waits for the Test request to end
};
