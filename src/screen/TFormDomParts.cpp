// The parts of the window made on first use rather than with it: the welcome screen, the Test screen
// and the notice panels. Each is made once, with its
// handlers, deferred pictures and texts in the current language, and takes the place, stacking and
// focus order it would have had if made with the window.
#include "screen/TFormDom.h"

#include "screen/TFormDomControls.h"

#include "screen/ConfirmSkipPanel.h"
#include "screen/InformationPanel.h"
#include "screen/LastMinuteWarning.h"
#include "screen/ResultPanel.h"
#include "screen/ScreenLooks.h"
#include "screen/SendingPanel.h"
#include "screen/StartScreens.h"
#include "screen/TestScreen.h"
#include "screen/WelcomeScreen.h"
#include "widgets/ClickActions.h"
#include "widgets/HoverZoom.h"
#include "widgets/HtmlText.h"
#include "widgets/OrderingGrid.h"
#include "widgets/QuestionStrip.h"
#include "widgets/SvgIcon.h"

#include <algorithm>
#include <functional>

namespace {

// The focusable controls within part, in the window's focus chain order.
std::vector<QWidget *> focusableIn(QWidget *window, const std::function<bool(QWidget *)> &part)
{
    std::vector<QWidget *> found;
    for (QWidget *w = window->nextInFocusChain(); w != window; w = w->nextInFocusChain())
        if (w->focusPolicy() != Qt::NoFocus && part(w))
            found.push_back(w);
    return found;
}

std::function<bool(QWidget *)> withinAny(const std::vector<QWidget *> &parts)
{
    return [parts](QWidget *w) {
        return std::any_of(parts.begin(), parts.end(),
                           [w](QWidget *p) { return p == w || p->isAncestorOf(w); });
    };
}

QWidget *chainAfter(QWidget *anchor, const std::vector<QWidget *> &widgets)
{
    for (QWidget *w : widgets) {
        QWidget::setTabOrder(anchor, w);
        anchor = w;
    }
    return anchor;
}

// Makes the focus chain start with the controls of parts, in the order given: where the chain starts
// is where focus goes when the window is activated with no control focused, and the parts made
// later would otherwise join the chain's end.
QWidget *chainFirst(QWidget *window, const std::vector<QWidget *> &parts)
{
    const Qt::FocusPolicy policy = window->focusPolicy();
    window->setFocusPolicy(Qt::TabFocus); // setTabOrder links focusable widgets only
    QWidget *last = window;
    for (QWidget *part : parts)
        last = chainAfter(last, focusableIn(window, withinAny({part})));
    window->setFocusPolicy(policy);
    return last;
}

} // namespace

// The welcome screen is seen only once a connection starts: made then, among the start screens as
// the access screen is, below the notice panels.
void TFormDom::ensureWelcomePanel()
{
    if (m_welcome)
        return;
    Q_EMIT laterPartsComing();
    m_welcome = new WelcomeScreen(m_dialogs, m_startScreens->area());
    m_startScreens->add(m_welcome);
    connect(m_welcome, &WelcomeScreen::testRequestPressed, this, &TFormDom::ButtonRichiediClick);
    connect(m_welcome, &WelcomeScreen::informationRequested, this, &TFormDom::showInformationPanel);
    connect(m_welcome, &WelcomeScreen::recoveryRequested, this, &TFormDom::ButtonRiinviaClick);
    connect(m_welcome, &WelcomeScreen::qrScanRequested, this, &TFormDom::scanServerAddress);
    connect(m_welcome, &WelcomeScreen::clearFilesPressed, this, &TFormDom::ButtonClearFilesClick);
    connect(m_welcome, &WelcomeScreen::closeRequested, this, &TFormDom::Chiudi);
    connect(m_welcome, &WelcomeScreen::highContrastChosen, this, &TFormDom::highContrastChosen);
}

// The Test screen is not seen before a Test starts: it is made then, instead of with the window, over
// the whole of the window's grid and under the overlay that covers the window outside a Test.
void TFormDom::ensureTestScreen()
{
    if (m_testScreen)
        return;
    ensureNoticePanels(); // a running Test reaches its notices without asking
    m_testScreen = new TestScreen(this);
    ui->layoutFormDom->addWidget(m_testScreen, 0, 0, 5, 1);
    m_testScreen->stackUnder(ui->RectangleOverlay);
    if (!m_run)
        makeRun();
    m_testScreen->setRun(m_run.get());
    // After the notices, the Test screen from top to bottom.
    std::vector<QWidget *> order = noticePanels();
    const std::vector<QWidget *> screen = m_testScreen->focusOrder();
    order.insert(order.end(), screen.begin(), screen.end());
    chainFirst(this, order);
    connect(m_testScreen, &TestScreen::questionChosen, this, &TFormDom::enterQuestion);
    connect(m_testScreen, &TestScreen::answerPressed, this, &TFormDom::BitBtnRispondiClick);
    connect(m_testScreen, &TestScreen::closeRequested, this, &TFormDom::ButtonMobileChiudiClick);
    m_testScreen->show();
}

// The panels laid over the window (information, QR scan, result, sending, confirm, warning) are
// made, hidden, on first need: with their handlers, deferred pictures and texts. Made after the
// window's other controls, they stack above them, as designed.
void TFormDom::ensureNoticePanels()
{
    if (m_info)
        return;
    Q_EMIT laterPartsComing();
    m_info = new InformationPanel(this);
    m_qrPanel = new QrScanPanel(m_dialogs, m_makeQrCamera, this);
    PlaceOverWindow(m_info, QPoint(100, 50)); // where they stand over the window, as designed
    PlaceOverWindow(m_qrPanel, QPoint(350, 180));
    connect(m_qrPanel, &QrScanPanel::closeRequested, this, &TFormDom::Chiudi);
    m_result = new ResultPanel(this);
    m_sending = new SendingPanel(this);
    m_confirm = new ConfirmSkipPanel(this);
    m_warning = new LastMinuteWarning(this);
    chainFirst(this, noticePanels());
    connect(m_sending, &SendingPanel::closeRequested, this, &TFormDom::Chiudi);
    connect(m_result, &ResultPanel::closeRequested, this, &TFormDom::Chiudi);
    connect(m_sending, &SendingPanel::resendRequested, this, &TFormDom::requestDelivery);
    connect(m_confirm, &ConfirmSkipPanel::answered, this, &TFormDom::ButtonConfermaSaltaClick);
    connect(m_warning, &LastMinuteWarning::closed, this, &TFormDom::HideWarningGlo);
}

std::vector<QWidget *> TFormDom::noticePanels() const
{
    return {m_info, m_qrPanel, m_result, m_sending, m_confirm, m_warning};
}
