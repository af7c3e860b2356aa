#include "screen/TFormDom.h"

#include "screen/TFormDomControls.h"

#include "quiz/TestState.h"
#include "screen/AccessScreen.h"
#include "screen/ScreenLooks.h"
#include "screen/UpdateAction.h"
#include "shell/ClientState.h"
#include "shell/Identity.h"
#include "shell/Texts.h"
#include "widgets/EnterPressesButtons.h"
#include "widgets/SvgIcon.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>

TFormDom::TFormDom(Dialogs &dialogs, QWidget *parent)
    : QWidget(parent), ui(std::make_unique<Ui::TFormDom>()), m_dialogs(dialogs)
{
    ui->Ui_TFormDomWindow::setupUi(this);
    SetSvgIcons(this);
    FormCreate();
}

// FormDestroy: the controls, timers and the decoder go with the window.
TFormDom::~TFormDom() = default;

void TFormDom::FormCreate()
{
    ClientState &c = Client();
    setWindowTitle(c.AppTitle);
    ui->PageControlDomande->hide();

    useRunTimers(std::make_unique<QtRunTimers>());
    m_aheadTimer.setSingleShot(true);
    m_aheadTimer.setInterval(100); // time for the question shown to be painted first

    c.GridSelecting = 0;
    c.NoServerSession = 1;
    ui->RectangleOverlay->show();

    c.MenuExpanded = 0; // the tools menu starts collapsed
    makeAccessScreen();
    c.CurrentQuestion = 0;

    MostraTestiControlli();
    new EnterPressesButtons(this);
    connectHandlers();
    connectTestScreen();
    connectApplicationEvents();
    setUpUpdateAction();

    c.LastMinuteWarned = 0;
    setUpIdentity();

    c.ServerIP = NoServerAddress;
    setMinimumToScreen();
}

void TFormDom::fillControlTables()
{
    ChoiceTextControls = {ui->HTMLTextRispEI_A, ui->HTMLTextRispEI_B, ui->HTMLTextRispEI_C,
                          ui->HTMLTextRispEI_D, ui->HTMLTextRispEI_E};
    ChoicePanels = {ui->PanelRispIE_A, ui->PanelRispIE_B, ui->PanelRispIE_C, ui->PanelRispIE_D,
                    ui->PanelRispIE_E};
    ChoiceSwitches = {ui->SwitchRispA, ui->SwitchRispB, ui->SwitchRispC, ui->SwitchRispD, ui->SwitchRispE};
    ChoiceSwitchLabels = {ui->LabelRispA, ui->LabelRispB, ui->LabelRispC, ui->LabelRispD, ui->LabelRispE};
    ChoiceRadios = {ui->RadioButtonRispA, ui->RadioButtonRispB, ui->RadioButtonRispC, ui->RadioButtonRispD,
                    ui->RadioButtonRispE};
    SequenceLeftControls = {ui->HTMLTextItemOrdA_01, ui->HTMLTextItemOrdA_02, ui->HTMLTextItemOrdA_03,
                            ui->HTMLTextItemOrdA_04, ui->HTMLTextItemOrdA_05, ui->HTMLTextItemOrdA_06,
                            ui->HTMLTextItemOrdA_07, ui->HTMLTextItemOrdA_08, ui->HTMLTextItemOrdA_09,
                            ui->HTMLTextItemOrdA_10};
    SequenceNumberLabels = {ui->StaticTextOrd_01, ui->StaticTextOrd_02, ui->StaticTextOrd_03,
                            ui->StaticTextOrd_04, ui->StaticTextOrd_05, ui->StaticTextOrd_06,
                            ui->StaticTextOrd_07, ui->StaticTextOrd_08, ui->StaticTextOrd_09,
                            ui->StaticTextOrd_10};
    KeywordLabels = {ui->LabelParolaChiave1, ui->LabelParolaChiave2, ui->LabelParolaChiave3,
                     ui->LabelParolaChiave4, ui->LabelParolaChiave5};
    KeywordEdits = {ui->EditParolaCOM1, ui->EditParolaCOM2, ui->EditParolaCOM3, ui->EditParolaCOM4,
                    ui->EditParolaCOM5};
    CompletionTextControls = {ui->HTMLTextDomCOM, ui->HTMLTextTestoCOM};
    CompletionPanels = {ui->PanelDomCOM, ui->PanelTestoCOM};
}

void TFormDom::connectHandlers()
{
    connect(ui->ButtonMobileChiudiSys, &QAbstractButton::clicked, this, &TFormDom::ButtonMobileChiudiClick);
}

// The access screen, centred over the window; where it leads is the window's to route.
void TFormDom::makeAccessScreen()
{
    m_access = new AccessScreen(m_dialogs, this);
    ui->layoutFormDom->addWidget(m_access, 0, 0, 5, 1, Qt::AlignCenter);
    connect(m_access, &AccessScreen::languageChanged, this, &TFormDom::MostraTestiControlli);
    connect(m_access, &AccessScreen::informationRequested, this, &TFormDom::showInformationPanel);
    connect(m_access, &AccessScreen::serverChosen, this, &TFormDom::LaunchConnThread);
    connect(m_access, &AccessScreen::remoteLookupRequested, this, &TFormDom::remoteLookupRequested);
}

void TFormDom::connectApplicationEvents()
{
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state != Qt::ApplicationActive) // inactive, hidden or suspended
            Q_EMIT applicationLeaving();
    });
    connect(qApp, &QCoreApplication::aboutToQuit, this, &TFormDom::applicationLeaving);
    connect(this, &TFormDom::applicationLeaving, this, &TFormDom::switchCameraOff);
}

// The update's action; the check it asks for is wired by src/app.
void TFormDom::setUpUpdateAction()
{
    m_update = new UpdateAction(*this, m_dialogs);
    connect(m_update, &UpdateAction::checkRunning, m_access, &AccessScreen::showWaiting);
    connect(m_update, &UpdateAction::closeRequested, this, &TFormDom::Chiudi);
}

void TFormDom::connectTestScreen()
{
    connect(&m_aheadTimer, &QTimer::timeout, this, &TFormDom::layOutNextQuestionAhead);
    connect(&m_prepared, &PreparedPictures::finished, this, &TFormDom::layOutNextQuestionAhead);
    connect(m_access, &AccessScreen::exampleTestRequested, this, &TFormDom::ButtonProvaClick);
}

void TFormDom::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    relayoutQuestion();
}

// The answer controls follow the size of their panels, which the window's layout changes.
void TFormDom::relayoutQuestion()
{
    if (!m_runStarted || !questionOnScreen())
        return;
    const TestModel &m = CurrentTest().Model;
    const QuestionSlot slot = m.slot(Client().CurrentQuestion);
    if (slot.Type == SingleChoice || slot.Type == MultipleChoice)
        layOutChoices(m.choiceQuestion(slot.FamilyIndex).ChoiceCount);
    else if (slot.Type == Ordering || slot.Type == Matching)
        layOutSequence(m.sequenceQuestion(slot.FamilyIndex).ItemCount, slot.Type == Matching);
    else if (slot.Type == Completion)
        layOutKeywords(m.completionQuestion(slot.FamilyIndex).KeywordCount);
    placePicturePanel();
}

bool TFormDom::eventFilter(QObject *watched, QEvent *event)
{
    const bool answerPanel = watched == ui->PanelRispEI || watched == ui->PanelEscl ||
                             watched == ui->PanelAbb || watched == ui->PanelParole;
    if (event->type() == QEvent::Resize && answerPanel && !m_relayingOut) {
        m_relayingOut = true; // laying out moves children, never the panel itself; guard all the same
        relayoutQuestion();
        m_relayingOut = false;
    }
    return QWidget::eventFilter(watched, event);
}

void TFormDom::setUpIdentity()
{
    ClientState &c = Client();
    const ClientIdResult id = LoadClientId(c.IdStudFilePath, DefaultCipherKey());
    c.ClientId = id.ClientId;
}

void TFormDom::setMinimumToScreen()
{
    const QSize designed = size();
    const QRect area = screen() ? screen()->availableGeometry() : QRect(QPoint(), designed);
    setMinimumSize(qMin(designed.width(), area.width()), qMin(designed.height(), area.height()));
}

void TFormDom::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!m_shown) {
        m_shown = true;
        FormShow();
    }
}

// A hidden window shows no camera picture, yet hiding it need not take the application out of the
// foreground (the offscreen platform, a window hidden by code): the camera goes off all the same.
void TFormDom::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    switchCameraOff();
}

void TFormDom::FormShow()
{
    ui->ButtonMobileChiudiSys->hide();
    const QRect area = screen() ? screen()->availableGeometry() : QRect(QPoint(), size());
    if (height() > area.height() || width() > area.width())
        showMaximized();
}

void TFormDom::closeEvent(QCloseEvent *event)
{
    if (mayCloseNow())
        event->accept();
    else
        event->ignore();
}

void TFormDom::Chiudi()
{
    close();
}

void TFormDom::ButtonMobileChiudiClick()
{
    mayCloseNow();
}

// Asks the server's leave, gives up a pending Test request or tells the student what the window waits
// for; never more than one request for leave at a time.
bool TFormDom::mayCloseNow()
{
    const ClientState &c = Client();
    switch (m_classroom.closeStep(!c.NoServerSession, c.StopAccepted)) {
    case CloseStep::CloseNow:
        return true;
    case CloseStep::AskLeave:
        m_classroom.leaveAsked();
        Q_EMIT serverStopRequested();
        break;
    case CloseStep::CancelRequest:
        m_closeWanted = true;
        Q_EMIT testRequestCancelRequested();
        break;
    case CloseStep::WaitForDelivery:
        m_dialogs.show(Dialogs::Kind::Information, TxtCloseWhileSending);
        break;
    case CloseStep::AlreadyAsking:
        break;
    }
    return false;
}
