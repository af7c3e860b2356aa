#include "screen/TFormDom.h"

#include "screen/TFormDomControls.h"

#include "quiz/TestState.h"
#include "screen/AccessScreen.h"
#include "screen/ScreenLooks.h"
#include "screen/StartScreens.h"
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
    m_runTimers = std::make_unique<QtRunTimers>(); // the run itself is made with the Test screen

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

void TFormDom::connectHandlers()
{
    connect(ui->ButtonMobileChiudiSys, &QAbstractButton::clicked, this, &TFormDom::ButtonMobileChiudiClick);
}

// The access screen, centred over the window among the start screens; where it leads is the
// window's to route.
void TFormDom::makeAccessScreen()
{
    m_startScreens = new StartScreens(this);
    ui->layoutFormDom->addWidget(m_startScreens, 0, 0, 5, 1);
    m_access = new AccessScreen(m_dialogs, m_startScreens->area());
    m_startScreens->add(m_access);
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
    connect(m_access, &AccessScreen::exampleTestRequested, this, &TFormDom::ButtonProvaClick);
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
