#include "TFormDom.h"

#include "TFormDomControls.h"

#include "ClientState.h"
#include "EnterPressesButtons.h"
#include "HoverZoom.h"
#include "HtmlText.h"
#include "OrderingGrid.h"
#include "QuestionStrip.h"
#include "Identity.h"
#include "ScreenLooks.h"
#include "TestSession.h"
#include "Texts.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QCloseEvent>
#include <QLineEdit>
#include <QScrollArea>
#include <QMouseEvent>
#include <QScreen>

#include <algorithm>
#include <functional>

namespace {

// Pictures and icons of panels hidden at the start are read when first shown: decoding them (each
// picture is parsed whole; the brand's lettering needs font faces of its own) took a good part of
// the start. The buttons here are all placed by position.
void deferHiddenPictures(const std::initializer_list<std::pair<QLabel *, const char *>> &pictures,
                         const std::initializer_list<std::pair<QAbstractButton *, const char *>> &icons)
{
    const auto file = [](const char *name) { return QStringLiteral(":/pictures/%1.svg").arg(QLatin1String(name)); };
    for (const auto &[label, picture] : pictures)
        SetPictureWhenShown(label, file(picture));
    for (const auto &[button, picture] : icons)
        SetIconWhenShown(button, file(picture));
}

void deferWindowPictures(Ui::TFormDom &ui)
{
    deferHiddenPictures({{ui.ImageConn, "DISCONN"}, {ui.TMSFMXImageConnect, "DISCONN"},
                         {ui.ImageTextIstruz, "Instruction"}},
                        {{ui.BitBtnRispondi, "OK"}, {ui.ButtonRichiedi, "RequestTest"}, {ui.ButtonInfoWel, "Menu"},
                         {ui.ButtonRiinvia, "Recover"}, {ui.ButtonChangeLocalIP, "Server"}, {ui.ButtonQRScan, "QRScan"},
                         {ui.ButtonClearFiles, "Erase"}});
}

void deferNoticePictures(Ui::TFormDom &ui)
{
    deferHiddenPictures({{ui.ImageBrand, "Brand"}},
                        {{ui.ButtonChiudiInfo, "Close"}, {ui.ButtonCloseQRScan, "Close"}, {ui.ButtonInvia, "Send"},
                         {ui.ButtonChiudi, "Close"}, {ui.ButtonConferma, "Validate"}, {ui.ButtonSalta, "Skip"},
                         {ui.ButtonAnnulla, "Cancel"}, {ui.ButtonOKWarn, "OK"}});
}

// The focusable controls within part, in the window's focus chain order.
std::vector<QWidget *> focusableIn(QWidget *window, const std::function<bool(QWidget *)> &part)
{
    std::vector<QWidget *> found;
    for (QWidget *w = window->nextInFocusChain(); w != window; w = w->nextInFocusChain())
        if (w->focusPolicy() != Qt::NoFocus && part(w))
            found.push_back(w);
    return found;
}

void chainAfter(QWidget *anchor, const std::vector<QWidget *> &widgets)
{
    for (QWidget *w : widgets) {
        QWidget::setTabOrder(anchor, w);
        anchor = w;
    }
}

// Controls made after the window join the end of its focus chain: the question pages' controls go
// back to where they stand on screen, before the instruction line and the navigation bar, so that
// focus moves on to the Answer button as when the pages were made with the window.
void restoreFocusOrder(QWidget *window, QWidget *pages)
{
    QWidget *anchor = pages->previousInFocusChain();
    while (anchor != window && anchor->focusPolicy() == Qt::NoFocus)
        anchor = anchor->previousInFocusChain();
    chainAfter(anchor, focusableIn(window, [pages](QWidget *w) { return pages->isAncestorOf(w); }));
}

// The notice panels open the window's focus chain, as when they were made with it first: where the
// chain starts is where focus goes when the window is activated with no control focused.
void focusNoticesFirst(QWidget *window, const std::vector<QWidget *> &panels)
{
    const auto inPanels = [&panels](QWidget *w) {
        return std::any_of(panels.begin(), panels.end(), [w](QWidget *p) { return p->isAncestorOf(w); });
    };
    const Qt::FocusPolicy policy = window->focusPolicy();
    window->setFocusPolicy(Qt::TabFocus);  // setTabOrder links focusable widgets only
    chainAfter(window, focusableIn(window, inPanels));
    window->setFocusPolicy(policy);
}

} // namespace

bool CloseNeedsServerRelease(bool connected, bool stopAccepted, bool noServerSession)
{
    return connected && !stopAccepted && !noServerSession;
}

TFormDom::TFormDom(Dialogs &dialogs, QWidget *parent)
    : QWidget(parent), ui(std::make_unique<Ui::TFormDom>()), m_dialogs(dialogs)
{
    ui->Ui_TFormDomWindow::setupUi(this);
    deferWindowPictures(*ui);
    FormCreate();
}

// FormDestroy: the controls, timers and the decoder go with the window.
TFormDom::~TFormDom() = default;

void TFormDom::FormCreate()
{
    ClientState &c = Client();
    setWindowTitle(c.AppTitle);
    paintQRScanLabel();
    ui->ImageTextIstruz->hide();
    ui->PanelNav->hide();
    ui->PageControlDomande->hide();
    ui->LayoutTestInfo->hide();

    TimerDomanda.setInterval(1000);
    TimerAlive.setInterval(5000);
    TimerRispondi.setInterval(2000);
    TimerSalvaTemp.setInterval(30000);

    c.GridSelecting = 0;
    c.NoServerSession = 1;
    ui->ButtonRichiedi->setEnabled(false);
    ui->ButtonChangeLocalIP->setEnabled(true);
    ui->ButtonClearFiles->setEnabled(false);
    ui->ButtonProva->setEnabled(true);
    ui->LabelFixWaitConn->show();
    ui->TMSFMXGridDomande->hide();
    ui->AniIndicatorWaitUpd->setEnabled(false);
    ui->AniIndicatorWaitUpd->hide();
    ui->PanelIMG->setEnabled(false);
    ui->RectangleOverlay->show();

    c.MenuExpanded = 1;
    ButtonExpandClick();  // collapses the tools menu
    ui->ButtonRiinvia->setEnabled(false);
    ui->PanelWelcome->hide();
    ui->PanelAccess->show();
    c.CurrentQuestion = 0;

    MostraTestiControlli();
    new EnterPressesButtons(this);
    connectHandlers();
    connectTestScreen();
    ui->ComboBoxLang->setCurrentIndex(c.Language);  // a change from the designed index writes the language file
    connectApplicationEvents();

    c.LastMinuteWarned = 0;
    ui->ComboBoxDocProfile->setEnabled(false);
    setUpIdentity();
    setUpTeacherList();

    ui->TMSFMXLEDBarTempo->setMaximum(100);
    ui->LabelErrLocal->hide();
    ui->LabelErrRemote->hide();
    c.ServerIP = NoServerAddress;
    setMinimumToScreen();
    ui->ButtonTest->hide();
}

void TFormDom::fillControlTables()
{
    ChoiceTextControls = {ui->HTMLTextRispEI_A, ui->HTMLTextRispEI_B, ui->HTMLTextRispEI_C, ui->HTMLTextRispEI_D,
                          ui->HTMLTextRispEI_E};
    ChoicePanels = {ui->PanelRispIE_A, ui->PanelRispIE_B, ui->PanelRispIE_C, ui->PanelRispIE_D, ui->PanelRispIE_E};
    ChoiceSwitches = {ui->SwitchRispA, ui->SwitchRispB, ui->SwitchRispC, ui->SwitchRispD, ui->SwitchRispE};
    ChoiceSwitchLabels = {ui->LabelRispA, ui->LabelRispB, ui->LabelRispC, ui->LabelRispD, ui->LabelRispE};
    ChoiceRadios = {ui->RadioButtonRispA, ui->RadioButtonRispB, ui->RadioButtonRispC, ui->RadioButtonRispD,
                    ui->RadioButtonRispE};
    SequenceLeftControls = {ui->HTMLTextItemOrdA_01, ui->HTMLTextItemOrdA_02, ui->HTMLTextItemOrdA_03,
                            ui->HTMLTextItemOrdA_04, ui->HTMLTextItemOrdA_05, ui->HTMLTextItemOrdA_06,
                            ui->HTMLTextItemOrdA_07, ui->HTMLTextItemOrdA_08, ui->HTMLTextItemOrdA_09,
                            ui->HTMLTextItemOrdA_10};
    SequenceNumberLabels = {ui->StaticTextOrd_01, ui->StaticTextOrd_02, ui->StaticTextOrd_03, ui->StaticTextOrd_04,
                            ui->StaticTextOrd_05, ui->StaticTextOrd_06, ui->StaticTextOrd_07, ui->StaticTextOrd_08,
                            ui->StaticTextOrd_09, ui->StaticTextOrd_10};
    KeywordLabels = {ui->LabelParolaChiave1, ui->LabelParolaChiave2, ui->LabelParolaChiave3, ui->LabelParolaChiave4,
                     ui->LabelParolaChiave5};
    KeywordEdits = {ui->EditParolaCOM1, ui->EditParolaCOM2, ui->EditParolaCOM3, ui->EditParolaCOM4,
                    ui->EditParolaCOM5};
    CompletionTextControls = {ui->HTMLTextDomCOM, ui->HTMLTextTestoCOM};
    CompletionPanels = {ui->PanelDomCOM, ui->PanelTestoCOM};
}

void TFormDom::connectHandlers()
{
    for (QAbstractButton *b : {static_cast<QAbstractButton *>(ui->ButtonMobileChiudi),
                               static_cast<QAbstractButton *>(ui->ButtonMobileChiudiSys)})
        connect(b, &QAbstractButton::clicked, this, &TFormDom::ButtonMobileChiudiClick);
    for (QAbstractButton *b : {static_cast<QAbstractButton *>(ui->ButtonInfoWel),
                               static_cast<QAbstractButton *>(ui->ButtonInfoAcc)})
        connect(b, &QAbstractButton::clicked, this, &TFormDom::ButtonInfoWelClick);
    connect(ui->ButtonChangeLocalIP, &QAbstractButton::clicked, this, &TFormDom::ButtonChangeLocalIPClick);
    connect(ui->ButtonExpand, &QAbstractButton::clicked, this, &TFormDom::ButtonExpandClick);
    connect(ui->ButtonLocalAcc, &QAbstractButton::clicked, this, [this] { ButtonAccessModeClick(0); });
    connect(ui->ButtonRemoteAcc, &QAbstractButton::clicked, this, [this] { ButtonAccessModeClick(1); });
    connect(ui->ButtonRichiedi, &QAbstractButton::clicked, this, &TFormDom::ButtonRichiediClick);
    connect(ui->ButtonQRScan, &QAbstractButton::clicked, this, &TFormDom::ButtonQRScanClick);
    connect(ui->ButtonClearFiles, &QAbstractButton::clicked, this, &TFormDom::ButtonClearFilesClick);
    connect(ui->ComboBoxLang, &QComboBox::currentIndexChanged, this, &TFormDom::ComboBoxLangChange);
    makeClickable(ui->LabelInfo, &TFormDom::ButtonInfoWelClick);
    makeClickable(ui->LabelChangeIP, &TFormDom::ButtonChangeLocalIPClick);
    ui->EditDocNew->installEventFilter(this);
}

void TFormDom::connectApplicationEvents()
{
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state != Qt::ApplicationActive)  // inactive, hidden or suspended
            Q_EMIT applicationLeaving();
    });
    connect(qApp, &QCoreApplication::aboutToQuit, this, &TFormDom::applicationLeaving);
}

void TFormDom::connectTestScreen()
{
    connect(&TimerDomanda, &QTimer::timeout, this, &TFormDom::TimerDomandaTimer);
    connect(&TimerRispondi, &QTimer::timeout, this, &TFormDom::TimerRispondiTimer);
    connect(&TimerSalvaTemp, &QTimer::timeout, this, &TFormDom::TimerSalvaTempTimer);
    connect(ui->ButtonProva, &QAbstractButton::clicked, this, &TFormDom::ButtonProvaClick);
    connect(ui->BitBtnRispondi, &QAbstractButton::clicked, this, &TFormDom::BitBtnRispondiClick);

    m_zoom = new HoverZoom(this);
    m_zoom->setPicture(ui->PanelIMG, ui->ImageIMG, ui->PanelNav);
    m_zoom->setInstructionIcon(ui->ImageTextIstruz, ui->PanelTextIstruz);

    m_strip = new QuestionStrip(ui->TMSFMXGridDomande, this);
    connect(m_strip, &QuestionStrip::slotChosen, this, &TFormDom::SelectQuestion);
}

// The question pages hold most of the window's controls and are not seen before a Test starts:
// they are made then, with their tables, handlers and texts, instead of with the window.
void TFormDom::ensureQuestionPages()
{
    if (ui->TabSheetEI)
        return;
    ensureNoticePanels();  // a running Test reaches its notices without asking
    ui->Ui_TFormDomPages::setupUi(ui->PageControlDomande);
    restoreFocusOrder(this, ui->PageControlDomande);
    fillControlTables();
    for (QWidget *panel : {ui->PanelRispEI, ui->PanelEscl, ui->PanelAbb, ui->PanelParole})
        panel->installEventFilter(this);
    std::vector<QCheckBox *> options(ChoiceRadios.begin(), ChoiceRadios.end());
    options.insert(options.end(), ChoiceSwitches.begin(), ChoiceSwitches.end());
    options.insert(options.end(), {ui->RadioButtonV, ui->RadioButtonF});
    for (QCheckBox *box : options)
        connect(box, &QAbstractButton::clicked, this, [this, box] { ColoraVoce(box); });
    connect(ui->BitBtnInserisci, &QAbstractButton::clicked, this, &TFormDom::BitBtnInserisciClick);
    // Enter in a keyword field moves on to the next one, then to Insert.
    for (QLineEdit *edit : KeywordEdits)
        connect(edit, &QLineEdit::returnPressed, this, [this] { focusNextChild(); });
    // A clear button's icon loads every image format plugin: only once the keywords are seen.
    WhenFirstShown(ui->PanelParole, [this] {
        for (QLineEdit *edit : KeywordEdits)
            edit->setClearButtonEnabled(true);
    });

    for (QWidget *box : {static_cast<QWidget *>(ui->PanelDomEI), static_cast<QWidget *>(ui->PanelPropVF),
                         static_cast<QWidget *>(ui->PanelDomCOM), static_cast<QWidget *>(ui->PanelTestoCOM)})
        m_zoom->addTextBox(box);
    for (QScrollArea *box : ChoicePanels)
        m_zoom->addTextBox(box);
    // Formula pictures are the only pictures the question's texts can show.
    for (HtmlText *text : ui->PageControlDomande->findChildren<HtmlText *>())
        text->setPictures(m_formulas.byName());
    static_cast<OrderingGrid *>(ui->TMSFMXGridAO)->setPictures(m_formulas.byName());
    MostraTestiControlli();
}

// The panels laid over the window (information, QR scan, result, sending, confirm, warning) are
// made, hidden, on first need: with their handlers, deferred pictures and texts. Made after the
// window's other controls, they stack above them, as designed.
void TFormDom::ensureNoticePanels()
{
    if (ui->PanelInfo)
        return;
    ui->Ui_TFormDomNotices::setupUi(this);
    focusNoticesFirst(this, {ui->PanelInfo, ui->PanelQRCode, ui->PanelEsito, ui->PanelEsitoInvio, ui->PanelConferma,
                             ui->PanelWarningGlo});
    deferNoticePictures(*ui);
    ui->ProgressBarRiinvio->setRange(0, 2);
    ui->ProgressBarRiinvio->hide();
    ui->AniIndicatorServer->setEnabled(false);
    ui->AniIndicatorServer->hide();
    connect(ui->ButtonChiudi, &QPushButton::clicked, this, &TFormDom::Chiudi);
    connect(ui->ButtonChiudiInfo, &QAbstractButton::clicked, this, &TFormDom::ButtonChiudiInfoClick);
    makeClickable(ui->ImageBrand, &TFormDom::ImageBrandClick);
    for (QAbstractButton *b : {ui->ButtonConferma, ui->ButtonSalta, ui->ButtonAnnulla})
        connect(b, &QAbstractButton::clicked, this, [this, b] { ButtonConfermaSaltaClick(b->property("tag").toInt()); });
    connect(ui->ButtonOKWarn, &QAbstractButton::clicked, this, &TFormDom::HideWarningGlo);
    connect(ui->ButtonInvia, &QAbstractButton::clicked, this, &TFormDom::ButtonInviaClick);
    showNoticeTexts();
}

void TFormDom::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    relayoutQuestion();
}

// The answer controls follow the size of their panels, which the window's layout changes.
void TFormDom::relayoutQuestion()
{
    if (!m_runStarted || Client().CurrentQuestion == 0)
        return;
    const TestModel &m = Session().Model;
    const QuestionSlot slot = m.slot(Client().CurrentQuestion);
    if (slot.Type == SingleChoice || slot.Type == MultipleChoice)
        layOutChoices(m.choiceQuestion(slot.FamilyIndex).ChoiceCount);
    else if (slot.Type == Ordering || slot.Type == Matching)
        layOutSequence(m.sequenceQuestion(slot.FamilyIndex).ItemCount, slot.Type == Matching);
    else if (slot.Type == Completion)
        layOutKeywords(m.completionQuestion(slot.FamilyIndex).KeywordCount);
    placePicturePanel();
}

// Labels that act as the button beside them: a click on an enabled label runs the same handler.
void TFormDom::makeClickable(QWidget *widget, void (TFormDom::*handler)())
{
    widget->setCursor(Qt::PointingHandCursor);
    widget->installEventFilter(this);
    m_clickable.emplace_back(widget, handler);
}

bool TFormDom::eventFilter(QObject *watched, QEvent *event)
{
    const bool answerPanel = watched == ui->PanelRispEI || watched == ui->PanelEscl || watched == ui->PanelAbb
                             || watched == ui->PanelParole;
    if (event->type() == QEvent::Resize && answerPanel && !m_relayingOut) {
        m_relayingOut = true;  // laying out moves children, never the panel itself; guard all the same
        relayoutQuestion();
        m_relayingOut = false;
    }
    if (watched == ui->EditDocNew && event->type() == QEvent::FocusIn)
        EditDocNewCanFocus();
    if (watched == ui->EditDocNew && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            EditDocNewKeyDown(key);
            return true;
        }
    }
    if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
        for (const auto &[widget, handler] : m_clickable)
            if (widget == watched && widget->isEnabled()) {
                (this->*handler)();
                return true;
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
        c.TeacherCodes = m_teachers.TeacherCodes;
        c.TeacherNames = m_teachers.TeacherNames;
        c.TeacherSurnames = m_teachers.TeacherSurnames;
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

void TFormDom::FormShow()
{
    ui->ButtonMobileChiudi->hide();
    ui->ButtonMobileChiudiSys->hide();
    const QRect area = screen() ? screen()->availableGeometry() : QRect(QPoint(), size());
    if (height() > area.height() || width() > area.width())
        showMaximized();
}

void TFormDom::closeEvent(QCloseEvent *event)
{
    const ClientState &c = Client();
    if (CloseNeedsServerRelease(c.LinkConnected, c.StopAccepted, c.NoServerSession)) {
        event->ignore();
        Q_EMIT serverStopRequested();
        return;
    }
    event->accept();
}

void TFormDom::Chiudi()
{
    close();
}

void TFormDom::ButtonMobileChiudiClick()
{
    const ClientState &c = Client();
    if (CloseNeedsServerRelease(c.LinkConnected, c.StopAccepted, c.NoServerSession))
        Q_EMIT serverStopRequested();
}
