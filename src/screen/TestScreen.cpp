/*
 * Draws a Test and passes the student's actions on: the heading, the strip of questions, the
 * answer controls, the time left and the picture panel. The constructor builds what is common to
 * every Test, Inizializza fills in one Test before its run starts, and then the run's events
 * arrive through the window as calls such as showNextQuestion and showTimeLeft. Choices and
 * presses leave as signals. The Test and the client state are shared, read through CurrentTest()
 * and Client(), with questions numbered from 1 and CurrentQuestion 0 when there is none. Resizing,
 * of the screen or of a watched panel, leads to relayoutQuestion.
 */
#include "screen/TestScreen.h"

#include "ui_TestScreen.h"

#include "quiz/RunRules.h"
#include "quiz/TestState.h"
#include "run/TestRun.h"
#include "screen/Captions.h"
#include "screen/ScreenLooks.h"
#include "shell/ClientState.h"
#include "shell/ControlTexts.h"
#include "shell/Placeholders.h"
#include "shell/Texts.h"
#include "widgets/Announcer.h"
#include "widgets/Fades.h"
#include "widgets/HoverZoom.h"
#include "widgets/QuestionStrip.h"
#include "widgets/SvgIcon.h"

#include <QVBoxLayout>

#include <QVariantAnimation>
#include <algorithm>

namespace {
const QColor TimeWarningColour(0xFF, 0xA5,
                               0x00); // orange: the last minute of a Test, the last part of a question
} // namespace

// The order matters: setupUi makes the controls, fillControlTables gathers them into the tables
// that the loops below run over, and the strip and the announcer are made before connectControls
// and retranslate, which use the strip. The page for unknown types is added before retranslate, so
// that it exists when the captions are set.
TestScreen::TestScreen(QWidget *window) : QWidget(window), ui(std::make_unique<Ui::TestScreen>())
{
    ui->setupUi(this);
    ui->PanelIMG->show(); // the picture panel stands over the navigation bar; the run places it
    SetSvgIcons(this);
    // The time's controls keep their place when hidden: the Answer button stays where it was designed.
    for (QWidget *w : {static_cast<QWidget *>(ui->LabelFissoTempo), static_cast<QWidget *>(ui->LabelTempo),
                       static_cast<QWidget *>(ui->TMSFMXLEDBarTempo)}) {
        // sizePolicy() returns a copy, so the changed policy has to be set back on the widget.
        QSizePolicy policy = w->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        w->setSizePolicy(policy);
    }
    // Read when first shown: decoding every picture is left out of making the screen.
    SetPictureWhenShown(ui->ImageConn, PictureFile(QStringLiteral("DISCONN")));
    SetPictureWhenShown(ui->ImageTextIstruz, PictureFile(QStringLiteral("Instruction")));
    makeUnknownTypePage();
    fillControlTables();
    setUpAnswerKeys();
    // One shot for each start; its timeout leads to layOutNextQuestionAhead.
    m_aheadTimer.setSingleShot(true);
    m_aheadTimer.setInterval(100); // time for the question shown to be painted first
    m_zoom = new HoverZoom(this);
    m_zoom->setPicture(ui->PanelIMG, ui->ImageIMG, ui->PanelNav);
    m_zoom->setInstructionIcon(ui->ImageTextIstruz, ui->PanelTextIstruz);
    for (QWidget *box : {static_cast<QWidget *>(ui->PanelDomEI), static_cast<QWidget *>(ui->PanelPropVF),
                         static_cast<QWidget *>(ui->PanelDomCOM), static_cast<QWidget *>(ui->PanelTestoCOM)})
        m_zoom->addTextBox(box);
    // Empty until fillControlTables has run, so this loop and the one below must stay after that
    // call.
    for (QScrollArea *box : ChoicePanels)
        m_zoom->addTextBox(box);
    m_strip = new QuestionStrip(ui->TMSFMXGridDomande, this);
    m_announcer = new Announcer(this);
    m_announcer->setObjectName(QStringLiteral("TimeAnnouncer"));
    // An option's text is read with its letter: its box is no stop of its own for the keyboard.
    for (QScrollArea *box : ChoicePanels)
        box->setFocusPolicy(Qt::NoFocus);
    // Formula pictures are the only pictures the question's texts can show.
    for (HtmlText *text : ui->PageControlDomande->findChildren<HtmlText *>())
        text->setPictures(m_formulas.byName());
    ui->TMSFMXGridAO->setPictures(m_formulas.byName());
    connectControls();
    retranslate();
}

TestScreen::~TestScreen() = default;

// The tables are parallel: one index means one option, item or keyword in each of them. Index 2,
// for example, is option C in the texts, panels, switches, labels and radios alike. The naming and
// layout code pairs controls by index, so a change of order in one table has to be made in the
// others too.
void TestScreen::fillControlTables()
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
    // Keyword 1 is at index 0, here and in KeywordLabels; retranslate subtracts 1 for this reason.
    KeywordEdits = {ui->EditParolaCOM1, ui->EditParolaCOM2, ui->EditParolaCOM3, ui->EditParolaCOM4,
                    ui->EditParolaCOM5};
}

void TestScreen::connectControls()
{
    // Laying out the next question ahead has two triggers, the short timer and the end of the
    // pictures' preparation, so the method must cope with either coming first.
    connect(&m_aheadTimer, &QTimer::timeout, this, &TestScreen::layOutNextQuestionAhead);
    connect(&m_prepared, &PreparedPictures::finished, this, &TestScreen::layOutNextQuestionAhead);
    connect(ui->BitBtnRispondi, &QAbstractButton::clicked, this, &TestScreen::BitBtnRispondiClick);
    connect(ui->ButtonMobileChiudi, &QAbstractButton::clicked, this, &TestScreen::closeRequested);
    // Choices by the student and by the program both end in SelectQuestion, which tells them apart
    // by GridSelecting.
    connect(m_strip, &QuestionStrip::slotChosen, this, &TestScreen::SelectQuestion);
    // These panels can change size while the screen does not, so resizeEvent alone would miss
    // them; eventFilter catches their resizing and lays the question out again.
    for (QWidget *panel :
         std::initializer_list<QWidget *>{ui->TestScreenContent, ui->PanelRispEI, ui->PanelEscl, ui->PanelAbb,
                                          ui->PanelParole, ui->PanelNav})
        panel->installEventFilter(this);
    // The viewport narrows when a vertical scroll bar appears, and the heading is measured against
    // its width.
    ui->ScrollTestScreen->viewport()->installEventFilter(this);
    // Radios, switches and the true/false pair are all QCheckBox, so one list serves them. clicked
    // comes from the user's action and not from setChecked, so setting a box from code does not
    // call ColoraVoce by this path.
    std::vector<QCheckBox *> options(ChoiceRadios.begin(), ChoiceRadios.end());
    options.insert(options.end(), ChoiceSwitches.begin(), ChoiceSwitches.end());
    options.insert(options.end(), {ui->RadioButtonV, ui->RadioButtonF});
    for (QCheckBox *box : options)
        connect(box, &QAbstractButton::clicked, this, [this, box] { ColoraVoce(box); });
    connect(ui->BitBtnInserisci, &QAbstractButton::clicked, this, &TestScreen::BitBtnInserisciClick);
    // Enter in a keyword field moves on to the next one, then to Insert.
    for (QLineEdit *edit : KeywordEdits)
        connect(edit, &QLineEdit::returnPressed, this, [this] { focusNextChild(); });
    // A clear button's icon loads every image format plugin: only once the keywords are seen.
    WhenFirstShown(ui->PanelParole, [this] {
        for (QLineEdit *edit : KeywordEdits)
            edit->setClearButtonEnabled(true);
    });
}

// The page for a question whose type has no page of its own: it holds one large label for the
// question's number. It is made without a parent and gets one when it is added to
// PageControlDomande at the end.
void TestScreen::makeUnknownTypePage()
{
    m_unknownTypePage = new QWidget;
    m_unknownTypePage->setObjectName(QStringLiteral("TabSheetUnknown"));
    m_unknownTypeNumber = new QLabel(m_unknownTypePage);
    m_unknownTypeNumber->setObjectName(QStringLiteral("LabelNumeroDomanda"));
    m_unknownTypeNumber->setAlignment(Qt::AlignCenter);
    QFont big = m_unknownTypeNumber->font();
    // Four times the label's own size: 9 points become 36.
    big.setPointSize(big.pointSize() * 4);
    big.setBold(true);
    m_unknownTypeNumber->setFont(big);
    auto *layout = new QVBoxLayout(m_unknownTypePage);
    layout->addWidget(m_unknownTypeNumber);
    ui->PageControlDomande->addWidget(m_unknownTypePage);
}

// Sets the texts that depend on the language. It can run again while a question is open, so at the
// end the answer controls are named anew from the texts they show at that moment.
void TestScreen::retranslate()
{
    ShowCaptions(this);
    for (int k = 1; k <= MaxKeywords; ++k) {
        SetCaption(KeywordLabels[k - 1], KeywordCaption(k));
        KeywordEdits[k - 1]->setAccessibleName(KeywordCaption(k));
    }
    // Turns the text's own placeholders into Qt's numbered ones, to be filled in later by the
    // control that gets the text. With a count of 2 the values put in are "%1" and "%2".
    const auto argument = [](const QString &text, int count) {
        QStringList numbered;
        for (int i = 1; i <= count; ++i)
            numbered << QLatin1Char('%') + QString::number(i);
        return FillPlaceholders(text, numbered);
    };
    m_strip->setTexts(
        {argument(TxtStripCell, 2), TxtStripOpen, TxtStripCurrent, TxtStripSkipped, TxtStripConfirmed});
    ui->TMSFMXGridDomande->setAccessibleName(TxtStripName);
    ui->TMSFMXGridAO->setPositionFormat(argument(TxtItemPosition, 3));
    namePictures();
    if (questionOnScreen())
        nameAnswerControls(CurrentTest().Model.slot(Client().CurrentQuestion));
}

// What a screen reader says for the answer controls: each option by its letter and its text, the
// texts of the question by their words, the grid by what it asks.
void TestScreen::nameAnswerControls(const QuestionSlot &slot)
{
    // Every option is named, on its radio and on its switch, whatever the question's type. The
    // words are read back from the text controls, so these must hold the question's texts before
    // this is called.
    for (int i = 0; i < MaxChoices; ++i) {
        const QString text = ChoiceTextControls[i]->spokenText();
        ChoiceRadios[i]->setAccessibleName(ChoiceRadios[i]->text() + QLatin1Char(' ') + text);
        ChoiceSwitches[i]->setAccessibleName(ChoiceSwitchLabels[i]->text() + QLatin1Char(' ') + text);
    }
    // A box without an HtmlText inside keeps the name it had.
    for (QScrollArea *box : {ui->PanelDomEI, ui->PanelPropVF, ui->PanelDomCOM, ui->PanelTestoCOM})
        if (const auto *text = box->findChild<HtmlText *>())
            box->setAccessibleName(text->spokenText());
    // Any type other than Matching gets the ordering name, including the types that do not use the
    // grid.
    ui->TMSFMXGridAO->setAccessibleName(slot.Type == Matching ? TxtMatchingName : TxtOrderingName);
}

// The screen's parts in the order the keyboard should visit them: the heading, the question, its
// picture and instructions, then the navigation bar and the strip.
std::vector<QWidget *> TestScreen::focusOrder() const
{
    return {ui->LayoutTestInfo,  ui->PageControlDomande, ui->PanelIMG,
            ui->PanelTextIstruz, ui->PanelNav,           ui->TMSFMXGridDomande};
}

// The common test before code touches the current question: it covers both a screen with no run
// yet and a run between questions.
bool TestScreen::questionOnScreen() const
{
    return m_run && m_run->questionOpen();
}

// The heading is fitted even when no question is open; relayoutQuestion returns at once in that
// case.
void TestScreen::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    fitHeading();
    relayoutQuestion();
}

namespace {
constexpr int DesignedStudentWidth = 400;
// Also sets a floor for the room shared out in fitHeading: the two columns count on at least 200
// pixels, even in a narrower window.
constexpr int NarrowestColumn = 100;

// The text's width plus the margin on both sides and one spare pixel, so that rounding does not
// make it wrap: 120 pixels of text with a margin of 4 need 129.
int oneLineWidth(const QLabel *label)
{
    return label->fontMetrics().horizontalAdvance(label->text()) + 2 * label->margin() + 1;
}
} // namespace

// The Test's names and the student's each take one line while the heading has room for both;
// short of room the two columns share it and their texts wrap.
void TestScreen::fitHeading()
{
    // Both labels of a column get the same width, set by the wider text. Take needs of 250 on the
    // left and 200 on the right. With a room of 700 they get 250 and 400, the designed width; with
    // 500 they get 250 and the remaining 250; with 300 the needs do not fit, and the room is split
    // in proportion into 166 and 134.
    QLabel *left[] = {ui->LabelMateria, ui->LabelNomeDoc};
    QLabel *right[] = {ui->LabelNomeStu, ui->LabelClasse};
    const int leftNeed = std::max(oneLineWidth(left[0]), oneLineWidth(left[1]));
    const int rightNeed = std::max(oneLineWidth(right[0]), oneLineWidth(right[1]));
    // What the row needs besides the two columns. Their present minimums, set by the previous
    // call, are taken out; otherwise each fit would be counted as a fixed need in the next one.
    const int others =
        ui->layoutTestInfoRow->minimumSize().width() - left[0]->minimumWidth() - right[0]->minimumWidth();
    const int room = std::max(2 * NarrowestColumn, ui->ScrollTestScreen->viewport()->width() - others);
    int leftWidth = leftNeed;
    // The student's column keeps its designed width while there is room for it.
    int rightWidth = std::max(rightNeed, std::min(DesignedStudentWidth, room - leftNeed));
    // Compared on the needs alone, since the extra width given to the student's column is not a
    // reason to wrap.
    if (leftNeed + rightNeed > room) {
        // The product is computed in 64 bits, so it cannot overflow before the division.
        leftWidth = std::max(NarrowestColumn, int(qint64(room) * leftNeed / (leftNeed + rightNeed)));
        rightWidth = std::max(NarrowestColumn, room - leftWidth);
    }
    // Both labels must get the width: the next call subtracts the first label's minimum as that of
    // the whole column.
    for (QLabel *label : left)
        label->setMinimumWidth(leftWidth);
    for (QLabel *label : right)
        label->setMinimumWidth(rightWidth);
}

// The answer controls follow the size of their panels, which the screen's layout changes.
void TestScreen::relayoutQuestion()
{
    // Before Inizializza, or with no question open, there are no answer controls to lay out, and
    // CurrentQuestion may not name a slot.
    if (!m_runStarted || !questionOnScreen())
        return;
    const TestModel &m = CurrentTest().Model;
    const QuestionSlot slot = m.slot(Client().CurrentQuestion);
    // Minimums left by the previous layout are dropped before new ones are worked out; kept, they
    // could stop the controls from shrinking with their panels.
    clearAnswerMinimums();
    // A slot gives the question's type and its index among the questions of that family, so each
    // branch asks the model for the matching family. Choice and sequence layouts each serve two
    // types. An unknown type matches no branch, and only the picture panel is placed.
    if (slot.Type == SingleChoice || slot.Type == MultipleChoice)
        layOutChoices(m.choiceQuestion(slot.FamilyIndex).ChoiceCount);
    else if (slot.Type == Ordering || slot.Type == Matching)
        layOutSequence(m.sequenceQuestion(slot.FamilyIndex).ItemCount, slot.Type == Matching);
    else if (slot.Type == Completion)
        layOutKeywords(m.completionQuestion(slot.FamilyIndex).KeywordCount);
    else if (slot.Type == TrueFalse)
        layOutTrueFalse();
    placePicturePanel();
}

// Resizing is only observed: the event always goes on to the base class, so the watched widget
// still handles it. A resize caused by the layout itself finds m_relayingOut set and starts no
// second layout.
bool TestScreen::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Resize && !m_relayingOut) {
        m_relayingOut = true; // laying out moves children, never the panel itself; guard all the same
        if (watched == ui->ScrollTestScreen->viewport()) // a scroll bar came or went
            fitHeading();
        relayoutQuestion();
        m_relayingOut = false;
    }
    return QWidget::eventFilter(watched, event);
}

// The panel is placed by hand as a square at the right end of the navigation bar, as high as the
// bar. With content 1000 wide and a bar 80 high at y 600, it stands at x 920, y 600 and measures
// 80 by 80. It is raised because it lies over the bar.
void TestScreen::placePicturePanel()
{
    const int side = ui->PanelNav->height();
    ui->PanelIMG->setGeometry(ui->TestScreenContent->width() - side, ui->PanelNav->y(), side, side);
    ui->PanelIMG->raise();
}

// Prepares the screen for one Test, new or recovered, and must run before the run starts. It
// expects CurrentTest() to be loaded already, and reads the header, the limits and the states from
// it. No question is shown yet: that comes with the run's first questionDue.
void TestScreen::Inizializza(int startSlot)
{
    ClientState &c = Client();
    TestState &s = CurrentTest();
    const TestModel &m = s.Model;
    // Without free navigation the strip is hidden but still filled and used, since the program
    // selects the questions through it.
    ui->TMSFMXGridDomande->setVisible(m.Header.FreeNavigation);
    for (QWidget *w : {static_cast<QWidget *>(ui->LabelFissoTempo), static_cast<QWidget *>(ui->LabelTempo),
                       static_cast<QWidget *>(ui->TMSFMXLEDBarTempo)})
        w->setVisible(m.Effective.TimeLimited);
    // Hidden without a limit, the label keeps its designed width only, not its text's.
    ui->LabelFissoTempo->setText(m.Effective.TimeLimited ? TimeLeftText(m.Effective.WholeTestTiming)
                                                         : QString());
    for (QWidget *w :
         {static_cast<QWidget *>(ui->PanelNav), static_cast<QWidget *>(ui->PageControlDomande),
          static_cast<QWidget *>(ui->LayoutTestInfo), static_cast<QWidget *>(ui->PanelTextIstruz)})
        w->show();
    ui->ImageTextIstruz->hide();
    // From here on relayoutQuestion does its work, as soon as a question is open.
    m_runStarted = true;
    placePicturePanel();

    QString student = c.StudentName;
    // The marker is taken out of the displayed copy only; the client state keeps the name as it
    // was given.
    student.remove(m.Header.AlternativeTimingMarker, Qt::CaseSensitive);
    ui->LabelNomeStu->setText(student + QStringLiteral(" (") + c.ClientId + QLatin1Char(')'));
    ui->LabelNomeDoc->setText(TxtTeacherPrefix + m.Header.TestTeacherName);
    ui->LabelClasse->setText(TxtClassPrefix + m.Header.TestClassName);
    ui->LabelMateria->setText(TxtTestOf + m.Header.TestSubject);
    // Comes after the four labels are set, because the widths are measured on their texts.
    fitHeading();

    const int n = m.Counts.QuestionCount;
    // Starts with n fresh cells; the loop then marks the questions already closed in a recovered
    // Test. Cells and States both count from 1.
    m_strip->reset(n);
    for (int i = 1; i <= n; ++i)
        if (s.States[i].Closed)
            m_strip->setLook(i, ClosedLook(s.States[i].Outcome));
    ui->PanelIMG->setEnabled(true);
    ui->BitBtnRispondi->setEnabled(false); // until a question shows
    // The preparation starts before the first question shows, and goes on while the student reads it.
    if (const int first = StartSlot(s.States, n, startSlot))
        prepareFormulaPictures(first);
}

// Handles leaving one question for another, in a fixed order. Going from 3 to 5, the answers given
// to 3 are saved, cell 3 turns to Open unless it is closed, cell 5 becomes Current, and only then
// is the choice announced. Until the signal goes out CurrentQuestion is still 3, which the first
// two steps depend on.
void TestScreen::SelectQuestion(int slot)
{
    const ClientState &c = Client();
    const QuestionStates &states = CurrentTest().States;
    // A choice made by the program saves nothing here, and with CurrentQuestion 0 there is no
    // question to save.
    if (!c.GridSelecting && c.CurrentQuestion > 0)
        SalvaScelte(c.CurrentQuestion);
    // A closed question keeps the look of its outcome. If the slot chosen is the current one, the
    // next line puts Current back.
    if (c.CurrentQuestion > 0 && !states[c.CurrentQuestion].Closed)
        m_strip->setLook(c.CurrentQuestion, QuestionStrip::Look::Open);
    m_strip->setLook(slot, QuestionStrip::Look::Current);
    Q_EMIT questionChosen(slot);
}

// The run's next question is chosen in the strip by the program, which shows it.
void TestScreen::showNextQuestion(int slot)
{
    ClientState &c = Client();
    // The flag is up only during the call below: the strip's signal is handled before
    // selectByProgram returns, so SelectQuestion sees it set. Left up, it would stop the student's
    // later choices from being saved.
    c.GridSelecting = 1;
    m_strip->selectByProgram(slot);
    c.GridSelecting = 0;
}

// The run reports the outcome as an int, narrowed here to the type ClosedLook takes.
void TestScreen::showClosedQuestion(int slot, int outcome)
{
    m_strip->setLook(slot, ClosedLook(quint8(outcome)));
}

// Sets whether the strip is seen as well as whether it works, while updateStripAccess changes only
// its use during the run.
void TestScreen::showStripFor(bool freeNavigation)
{
    ui->TMSFMXGridDomande->setVisible(freeNavigation);
    ui->TMSFMXGridDomande->setEnabled(freeNavigation);
}

void TestScreen::updateStripAccess(bool free)
{
    // Both the widget and the strip's own logic are told, so that they agree on whether the
    // student may choose.
    ui->TMSFMXGridDomande->setEnabled(free);
    m_strip->setFreeNavigation(free);
}

void TestScreen::startLastMinuteLook()
{
    // Cleared as well as hidden: a hidden label keeps its place, and with its text it would keep
    // that place as wide as the text.
    ui->LabelFissoTempo->clear();
    ui->LabelFissoTempo->hide(); // the clock takes its place
    QFont big = ui->LabelTempo->font();
    big.setPointSizeF(big.pointSizeF() + 10);
    ui->LabelTempo->setFont(big);
    // The label is the parent, so the animation is destroyed with it.
    auto *blink = new QVariantAnimation(ui->LabelTempo);
    blink->setDuration(2 * FadeMs);
    // White at both ends and orange halfway, so that each repeat joins the one before without a
    // jump.
    blink->setKeyValueAt(0.0, QColor(Qt::white));
    blink->setKeyValueAt(0.5, TimeWarningColour);
    blink->setKeyValueAt(1.0, QColor(Qt::white));
    // -1 repeats without end.
    blink->setLoopCount(-1);
    connect(blink, &QVariantAnimation::valueChanged, ui->LabelTempo,
            [this](const QVariant &colour) { SetTextColour(ui->LabelTempo, colour.value<QColor>()); });
    blink->start();
}

void TestScreen::showTimeLeft()
{
    const ClientState &c = Client();
    const TestState &s = CurrentTest();
    // With a limit on the whole Test, the colour is left alone at the end of this method:
    // resetting it each second would fight the blinking of the last minute.
    const bool whole = s.Model.Effective.WholeTestTiming;
    // One clock serves both kinds of limit: TimedEntry gives the entry whose time counts, that of
    // the whole Test or that of the current question.
    const QuestionState &entry = s.States[TimedEntry(s.Model.Effective, c.CurrentQuestion)];
    const QString clock = TimeLeftClock(entry, whole);
    ui->LabelTempo->setText(clock);
    ui->LabelTempo->setAccessibleName(FillPlaceholders(TxtTimeLeftName, {clock}));
    ui->TMSFMXLEDBarTempo->setValue(TimeBarValue(entry, ui->TMSFMXLEDBarTempo->maximum()));
    // Read back from the bar after it is set, so the spoken value is the one on screen.
    ui->TMSFMXLEDBarTempo->setAccessibleName(
        FillPlaceholders(TxtTimeUsedName, {QString::number(ui->TMSFMXLEDBarTempo->value())}));
    // A question's limit turns to the warning colour in its last part; the whole Test's last minute has
    // a look of its own.
    if (!whole && InQuestionWarning(entry))
        SetTextColour(ui->LabelTempo, TimeWarningColour);
    else if (!whole && !ui->LabelTempo->styleSheet().isEmpty())
        ui->LabelTempo->setStyleSheet(QString());
}

void TestScreen::announceTime(TimeNotice notice)
{
    const QuestionState &entry =
        CurrentTest().States[TimedEntry(CurrentTest().Model.Effective, Client().CurrentQuestion)];
    switch (notice) {
    case TimeNotice::QuestionEnding:
        // Whole seconds, rounded down: a limit of 60000 ms with 45500 ms gone leaves 14500 ms,
        // announced as 14. The 64-bit cast keeps the difference signed even if more time has gone
        // than the limit allows.
        m_announcer->announce(FillPlaceholders(
            TxtQuestionTimeEnding, {QString::number((qint64(entry.LimitMs) - entry.ElapsedMs) / 1000)}));
        break;
    case TimeNotice::FiveMinutes:
        m_announcer->announce(TxtFiveMinutesLeft);
        break;
    case TimeNotice::OneMinute:
        m_announcer->announce(TxtOneMinuteLeft);
        break;
    case TimeNotice::None:
        break;
    }
}

// Ends the wait in which the Answer button is off after a question appears. The window says
// whether its confirm panel is up, since this screen does not know of it.
void TestScreen::TimerRispondiTimer(bool panelShown)
{
    // Not under the confirm/skip panel (a question's time may run out first) nor without a question.
    ui->BitBtnRispondi->setEnabled(questionOnScreen() && !panelShown);
}

// Sets how the question looks and works beneath a panel of the window. Opacity and enabling are
// separate arguments, so the question can be dimmed and still be used, or the reverse.
void TestScreen::setUnderlay(double opacity, bool enabled)
{
    for (QWidget *w :
         {static_cast<QWidget *>(ui->PanelTextIstruz), static_cast<QWidget *>(ui->BitBtnRispondi),
          static_cast<QWidget *>(ui->PageControlDomande)}) {
        // At full opacity the fade is removed instead of being run to 1, which leaves no effect on
        // the widgets.
        if (opacity < 1.0)
            FadeTo(w, opacity);
        else
            ClearFade(w);
    }
    ui->BitBtnRispondi->setEnabled(enabled);
    ui->PageControlDomande->setEnabled(enabled);
    // The picture follows the opacity and not the enabled argument: it reacts only while nothing
    // is dimmed.
    ui->PanelIMG->setEnabled(opacity >= 1.0);
}

// Only dims: what was enabled stays enabled, unlike with setUnderlay, so the student can go on
// answering under the warning.
void TestScreen::dimUnderWarning()
{
    for (QWidget *w :
         {static_cast<QWidget *>(ui->PanelTextIstruz), static_cast<QWidget *>(ui->BitBtnRispondi),
          static_cast<QWidget *>(ui->PageControlDomande)})
        FadeTo(w, 0.5);
}

// Clears the question's parts away for the result, while the heading stays. Inizializza shows the
// question page, the instructions and the navigation bar again for the next Test, and the strip if
// navigation is free.
void TestScreen::hideForResult()
{
    for (QWidget *w : {static_cast<QWidget *>(ui->PageControlDomande),
                       static_cast<QWidget *>(ui->PanelTextIstruz), static_cast<QWidget *>(ui->PanelNav),
                       static_cast<QWidget *>(ui->TMSFMXGridDomande), static_cast<QWidget *>(ui->PanelIMG)})
        w->hide();
    ui->PanelIMG->setEnabled(false);
}

void TestScreen::showConnected(bool connected)
{
    // Goes through the same delayed loading as in the constructor, so a status change while the
    // screen is hidden need not decode the picture.
    SetPictureWhenShown(ui->ImageConn,
                        PictureFile(connected ? QStringLiteral("CONN") : QStringLiteral("DISCONN")));
}

void TestScreen::BitBtnRispondiClick()
{
    // The press is only passed on: whether it closes the question or needs a confirmation is for
    // the run to say.
    Q_EMIT answerPressed();
}
