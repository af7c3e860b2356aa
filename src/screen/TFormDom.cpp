#include "screen/TFormDom.h"

#include "screen/TFormDomControls.h"

#include "screen/ScreenLooks.h"
#include "screen/UpdateAction.h"
#include "shell/ClientState.h"
#include "shell/Identity.h"
#include "shell/Texts.h"
#include "widgets/ClickActions.h"
#include "widgets/EnterPressesButtons.h"
#include "widgets/SvgIcon.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>

TFormDom::TFormDom(Dialogs &dialogs, QWidget *parent)
    : QWidget(parent), ui(std::make_unique<Ui::TFormDom>()), m_dialogs(dialogs)
{
    ui->Ui_TFormDomWindow::setupUi(this);
    SetSvgIcons(this);
    showLanguageFlags();
    FormCreate();
}

// FormDestroy: the controls, timers and the decoder go with the window.
TFormDom::~TFormDom() = default;

void TFormDom::FormCreate()
{
    ClientState &c = Client();
    setWindowTitle(c.AppTitle);
    useRunTimers(std::make_unique<QtRunTimers>());

    c.GridSelecting = 0;
    c.NoServerSession = 1;
    ui->ButtonProva->setEnabled(true);
    ui->AniIndicatorWaitUpd->setEnabled(false);
    ui->AniIndicatorWaitUpd->hide();
    ui->RectangleOverlay->show();

    c.MenuExpanded = 0; // the tools menu starts collapsed
    ui->PanelAccess->show();
    c.CurrentQuestion = 0;

    MostraTestiControlli();
    new EnterPressesButtons(this);
    m_clicks = new ClickActions(this);
    connectHandlers();
    connectTestScreen();
    ui->ComboBoxLang->setCurrentIndex(
        c.Language); // a change from the designed index writes the language file
    connectApplicationEvents();
    setUpUpdateAction();

    c.LastMinuteWarned = 0;
    ui->ComboBoxDocProfile->setEnabled(false);
    setUpIdentity();
    setUpTeacherList();

    ui->LabelErrLocal->hide();
    ui->LabelErrRemote->hide();
    c.ServerIP = NoServerAddress;
    setMinimumToScreen();
}

// The language box shows each language with its flag, in the order of its items.
void TFormDom::showLanguageFlags()
{
    const char *const flags[] = {"Flag_EN", "Flag_IT", "Flag_BR"};
    for (int i = 0; i < ui->ComboBoxLang->count() && i < int(std::size(flags)); ++i)
        ui->ComboBoxLang->setItemIcon(i, SvgIcon(PictureFile(QLatin1String(flags[i]))));
}

void TFormDom::connectHandlers()
{
    connect(ui->ButtonMobileChiudiSys, &QAbstractButton::clicked, this, &TFormDom::ButtonMobileChiudiClick);
    connect(ui->ButtonInfoAcc, &QAbstractButton::clicked, this, &TFormDom::showInformationPanel);
    connect(ui->ButtonLocalAcc, &QAbstractButton::clicked, this, [this] { ButtonAccessModeClick(0); });
    connect(ui->ButtonRemoteAcc, &QAbstractButton::clicked, this, [this] { ButtonAccessModeClick(1); });
    connect(ui->ComboBoxLang, &QComboBox::currentIndexChanged, this, &TFormDom::ComboBoxLangChange);
    ui->EditDocNew->installEventFilter(this);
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
    connect(m_update, &UpdateAction::checkRunning, this, [this](bool running) {
        ui->AniIndicatorWaitUpd->setEnabled(running);
        ui->AniIndicatorWaitUpd->setVisible(running);
    });
    connect(m_update, &UpdateAction::closeRequested, this, &TFormDom::Chiudi);
}

void TFormDom::connectTestScreen()
{
    connect(ui->ButtonProva, &QAbstractButton::clicked, this, &TFormDom::ButtonProvaClick);
}

bool TFormDom::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->EditDocNew && event->type() == QEvent::FocusIn)
        EditDocNewCanFocus();
    if (watched == ui->EditDocNew && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            EditDocNewKeyDown(key);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TFormDom::setUpIdentity()
{
    ClientState &c = Client();
    const ClientIdResult id = LoadClientId(c.IdStudFilePath, DefaultCipherKey());
    c.ClientId = id.ClientId;
}

void TFormDom::setUpTeacherList()
{
    ClientState &c = Client();
    const QSignalBlocker quiet(ui->ComboBoxDocProfile);
    ui->ComboBoxDocProfile->clear();
    if (LeggiDocProFile(c.ProRemoteFilePath, DefaultCipherKey(), m_teachers)) {
        c.TeacherList = QStringList{TxtChooseTeacherItem} + m_teachers.listItems();
        publishTeachers();
        ui->ComboBoxDocProfile->setEnabled(true);
        ui->ComboBoxDocProfile->addItems(c.TeacherList);
    }
    ui->ComboBoxDocProfile->setCurrentIndex(ui->ComboBoxDocProfile->count() > 0 ? 0 : -1);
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
