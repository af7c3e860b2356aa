/*
 * Puts a newly built form into the state of one program screen by writing sample texts, pictures
 * and results straight into its controls. arrangeStartUp has to run first, because the screen
 * functions mostly show what they need and rely on the rest being hidden. The question screens go
 * through showTestScreen, which fills the common parts and lets the layouts settle, and then place
 * their own controls from the measured panel sizes. The confirmation, warning and delivery screens
 * are built on top of the single-choice screen. Changes are not undone, so each form should serve
 * one screen only.
 */
#include "PreviewScreens.h"

#include "ScreenLooks.h"
#include "ui_TFormDom.h"

#include <QApplication>
#include <QGraphicsOpacityEffect>
#include <QHeaderView>
#include <QPainter>
#include <QPainterPath>

#include <array>

namespace {

const QColor Highlight(0xF9, 0xC0, 0x47);

// Runs the pending show, resize and layout events, so that widths and heights read afterwards are
// the final ones. Code that measures a panel right after changing visibility or a fixed width
// would otherwise get the old size.
void settle()
{
    QApplication::processEvents();
    QApplication::sendPostedEvents();
}

QPixmap picture(const QString &name)
{
    // The path points into the compiled-in resources, which must be registered before the first
    // call.
    return QIcon(QStringLiteral(":/pictures/%1.svg").arg(name)).pixmap(48, 48);
}

void setTextColour(QWidget *widget, const QColor &colour)
{
    // HexArgb keeps the alpha channel: Qt::transparent becomes #00000000 and the text vanishes,
    // while the plain #RRGGBB form would turn it black. The call replaces any style sheet set
    // earlier on this same widget.
    widget->setStyleSheet(QStringLiteral("color: %1;").arg(colour.name(QColor::HexArgb)));
}

// An opacity of 0 makes a widget invisible but leaves its space in the layout, which hide() would
// normally give up. The widget owns the effect and deletes an earlier one when a new one is set.
void setOpacity(QWidget *widget, qreal opacity)
{
    auto *effect = new QGraphicsOpacityEffect(widget);
    effect->setOpacity(opacity);
    widget->setGraphicsEffect(effect);
}

// A formula picture as the Test would carry it.
const QHash<QString, QImage> &formulaPictures()
{
    // Built on the first call, since drawing text needs the application object to exist. It is
    // static because showTestScreen hands its address to the text controls, so it must outlive
    // every form.
    static const QHash<QString, QImage> pictures = [] {
        QImage image(150, 44, QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds undefined pixels; the transparent fill also lets the background of
        // the question show through around the formula.
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QColor(0xE8, 0xEA, 0xED));
        QFont font(QStringLiteral("Lato"), 15);
        font.setItalic(true);
        painter.setFont(font);
        painter.drawText(QRect(0, 0, 40, 44), Qt::AlignCenter, QStringLiteral("s ="));
        // The fraction fills the columns from 40 to 80: numerator in the upper 22 pixels, bar at y
        // = 22, denominator in the lower 22. The left side of the formula ends at 40 and the last
        // term starts at 80.
        painter.drawText(QRect(40, 0, 40, 22), Qt::AlignCenter, QStringLiteral("g t²"));
        painter.drawLine(44, 22, 76, 22);
        painter.drawText(QRect(40, 22, 40, 22), Qt::AlignCenter, QStringLiteral("2"));
        painter.drawText(QRect(80, 0, 70, 44), Qt::AlignCenter, QStringLiteral("+ s₀"));
        // The key must equal the src of the img tag in showMultipleChoice, or the formula is not
        // found.
        return QHash<QString, QImage>{{QStringLiteral("EQUA_0"), image}};
    }();
    return pictures;
}

// A picture the question itself carries, shown as a thumbnail at the end of the navigation bar.
QPixmap questionPicture()
{
    QPixmap pixmap(160, 160);
    pixmap.fill(QColor(0xF4, 0xF5, 0xF7));
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0x1E, 0x21, 0x27), 4));
    // Both axes start at (20, 140), near the lower left corner because y grows downwards; the
    // curve below starts from the same point and climbs to the right.
    painter.drawLine(20, 140, 150, 140);
    painter.drawLine(20, 140, 20, 10);
    painter.setPen(QPen(QColor(0xD9, 0x6C, 0x1F), 6));
    QPainterPath curve(QPointF(20, 140));
    curve.quadTo(QPointF(70, 135), QPointF(145, 20));
    painter.drawPath(curve);
    return pixmap;
}

QString highlighted(const QString &text)
{
    // The background is the same colour as Highlight written out as text, so the two must be
    // changed together. The non-breaking spaces pad the word on both sides, where ordinary spaces
    // could collapse.
    return QStringLiteral("<span style=\"background-color:#F9C047; color:#1E2127;\">&nbsp;%1&nbsp;</span>")
        .arg(text);
}

// ---- start screens ------------------------------------------------------------------------------

void showWelcome(Ui::TFormDom &ui, bool expanded)
{
    // arrangeStartUp leaves the access panel visible, so it has to go before the welcome panel
    // takes over.
    ui.PanelAccess->hide();
    ui.PanelWelcome->show();
    // The narrow width equals the one set in arrangeStartUp; the wide one makes room for the menu,
    // so width, menu and icon all follow the same flag.
    ui.PanelWelcome->setFixedWidth(expanded ? 420 : 278);
    ui.PanelMenu->setVisible(expanded);
    ui.ButtonExpand->setIcon(QIcon(expanded ? QStringLiteral(":/pictures/Hide.svg")
                                            : QStringLiteral(":/pictures/Tools.svg")));
    ui.LabelFixWaitConn->setText(QStringLiteral("0A1B2C3D connected to 192.168.1.10"));
    ui.LabelFixInfo->setText(QStringLiteral("Workstation connected. To start, click on \"TEST request\"."));
    ui.TMSFMXImageConnect->setPixmap(picture(QStringLiteral("LOCAL")));
    ui.ButtonRichiedi->setEnabled(true);
    ui.ButtonRiinvia->setEnabled(true);
    ui.ButtonClearFiles->setEnabled(true);
}

// ---- the Test screen ----------------------------------------------------------------------------

enum class Look { Open, Current, Skipped, Confirmed };

// Takes the current question as a number counted from 1, while columns count from 0. The strip
// must already have its row, since only the columns are set up here.
void fillQuestionStrip(QTableWidget *strip, int current)
{
    // Sample states for fifteen questions; the column count follows from this list. None is marked
    // Current, because the parameter decides that.
    constexpr std::array looks{Look::Confirmed, Look::Skipped, Look::Confirmed, Look::Open, Look::Open,
                               Look::Skipped, Look::Open, Look::Open, Look::Open, Look::Open,
                               Look::Open, Look::Open, Look::Open, Look::Open, Look::Open};
    strip->setColumnCount(int(looks.size()));
    strip->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    for (int column = 0; column < strip->columnCount(); ++column) {
        auto *cell = new QTableWidgetItem(QString::number(column + 1));
        cell->setTextAlignment(Qt::AlignCenter);
        // The current question overrides its sample state: with current = 4, column 3 is drawn
        // light grey with bold black digits although the list has it as Open. A number outside 1
        // to 15 leaves no cell marked.
        const Look look = column + 1 == current ? Look::Current : looks[std::size_t(column)];
        const QColor fill = look == Look::Current ? QColor(0xD3, 0xD3, 0xD3)
                            : look == Look::Skipped ? QColor(0x99, 0x99, 0x00)
                            : look == Look::Confirmed ? QColor(0x00, 0x00, 0x99)
                                                      : QColor(0x80, 0x80, 0x80);
        cell->setBackground(fill);
        cell->setForeground(look == Look::Current ? Qt::black : Qt::white);
        QFont font = strip->font();
        font.setBold(look == Look::Current);
        cell->setFont(font);
        // The table takes ownership of the cell and deletes one that was there before.
        strip->setItem(0, column, cell);
    }
}

// Common base of all question screens. The page selects the kind of question: 0 for single and
// multiple choice, 1 for true or false, 2 for ordering and matching, 3 for completion. Callers set
// their own texts and positions after it returns.
void showTestScreen(Ui::TFormDom &ui, int page, const QString &instruction)
{
    ui.PanelAccess->hide();
    ui.RectangleOverlay->hide();
    // The casts give the list one element type; a braced list of different widget classes could
    // not be deduced.
    for (QWidget *band : {static_cast<QWidget *>(ui.LayoutTestInfo), static_cast<QWidget *>(ui.PageControlDomande),
                          static_cast<QWidget *>(ui.PanelTextIstruz), static_cast<QWidget *>(ui.PanelNav),
                          static_cast<QWidget *>(ui.TMSFMXGridDomande)})
        band->show();
    ui.PageControlDomande->setCurrentIndex(page);
    ui.LabelMateria->setText(QStringLiteral("Test of Physics"));
    ui.LabelNomeDoc->setText(QStringLiteral("Teacher M. Bianchi"));
    ui.LabelNomeStu->setText(QStringLiteral("ROSSI ANNA - 0A1B2C3D"));
    ui.LabelClasse->setText(QStringLiteral("Class: 3B"));
    ui.ImageConn->setPixmap(picture(QStringLiteral("CONN")));
    ui.StaticTextIstruz->setText(instruction);
    ui.LabelFissoTempo->setText(QStringLiteral("Time left for\nthe current question"));
    ui.LabelTempo->setText(QStringLiteral("01:24"));
    ui.TMSFMXLEDBarTempo->setValue(35);
    fillQuestionStrip(ui.TMSFMXGridDomande, 4);
    // Reaches the text controls on all pages, not just the visible one, and runs before the
    // callers set their HTML, so the picture table is in place by then.
    for (auto *text : ui.PageControlDomande->findChildren<HtmlText *>())
        text->setPictures(&formulaPictures());
    // Must stay last: the callers measure panels that have only just been made visible.
    settle();
}

void placePicturePanel(Ui::TFormDom &ui, bool withPicture)
{
    const QWidget *nav = ui.PanelNav;
    const int side = nav->height();
    // A square as high as the navigation bar, flush with the right edge of the bar's parent: in a
    // parent 1000 wide with a bar 80 high, x is 920. The coordinates fit only if the picture panel
    // has the same parent, and they need a settled layout.
    ui.PanelIMG->setGeometry(nav->parentWidget()->width() - side, nav->y(), side, side);
    ui.PanelIMG->setVisible(withPicture);
    ui.ImageIMG->setPixmap(questionPicture());
}

// This array and the two below list the controls from A to E, so one index from 0 to 4 picks the
// matching option, box and text.
const std::array<QCheckBox *, 5> optionBoxes(Ui::TFormDom &ui)
{
    return {ui.RadioButtonRispA, ui.RadioButtonRispB, ui.RadioButtonRispC, ui.RadioButtonRispD,
            ui.RadioButtonRispE};
}

const std::array<QScrollArea *, 5> choiceBoxes(Ui::TFormDom &ui)
{
    return {ui.PanelRispIE_A, ui.PanelRispIE_B, ui.PanelRispIE_C, ui.PanelRispIE_D, ui.PanelRispIE_E};
}

const std::array<HtmlText *, 5> choiceTexts(Ui::TFormDom &ui)
{
    return {ui.HTMLTextRispEI_A, ui.HTMLTextRispEI_B, ui.HTMLTextRispEI_C, ui.HTMLTextRispEI_D,
            ui.HTMLTextRispEI_E};
}

// Places the choice boxes for n choices: equal shares of the panel, 5 apart.
void layOutChoices(Ui::TFormDom &ui, int count)
{
    const int width = ui.PanelRispEI->width();
    // Kept as a fraction so that rounding does not add up from box to box. A panel 403 high with 4
    // choices gives 100.75, hence tops at 0, 100, 201 and 302 and a box height of 95. The count
    // must be above zero.
    const double share = ui.PanelRispEI->height() / double(count);
    const auto boxes = choiceBoxes(ui);
    for (int i = 0; i < 5; ++i) {
        // Boxes beyond the count get positions too: in the example the fifth starts at 403, the
        // lower edge of the panel, where it is clipped. They are also disabled and given the
        // invisible style.
        boxes[std::size_t(i)]->setGeometry(0, int(i * share), width, int(share) - 5);
        boxes[std::size_t(i)]->setEnabled(i < count);
        if (i >= count)
            setStyleName(boxes[std::size_t(i)], QStringLiteral("framedscrollboxInvis"));
    }
}

// showSingleChoice reads one entry for each of the five boxes without a check, so the list must
// keep at least five.
const QStringList &choiceSamples()
{
    static const QStringList samples{
        QStringLiteral("<I>s</I> = <I>g</I> <I>t</I><SUP>2</SUP> / 2, measured from the point of release"),
        QStringLiteral("<I>s</I> = <I>g</I> <I>t</I>"),
        QStringLiteral("<I>s</I> = 2 <I>g</I> <I>t</I><SUP>2</SUP>"),
        QStringLiteral("<I>s</I> = <I>g</I> / <I>t</I><SUP>2</SUP>"),
        QStringLiteral("None of the formulas above, since the distance also depends on the mass of the body")};
    return samples;
}

void showSingleChoice(Ui::TFormDom &ui)
{
    showTestScreen(ui, 0, QStringLiteral("SELECT, AS REQUIRED, ONLY ONE ANSWER AMONG THE FOLLOWING "
                                         "(NOT NECESSERLY THAT ONE SELECTED)."));
    // Page 0 serves both kinds of choice, so each screen hides the panel of the other: PanelIncl
    // here, PanelEscl for multiple choice.
    ui.PanelIncl->hide();
    ui.HTMLTextDomEI->setHtml(QStringLiteral(
        "A body falls freely from rest, starting at height <I>s</I><SUB>0</SUB>. Which formula gives the "
        "distance it has travelled after a time <I>t</I>? <B>Neglect air resistance.</B>"));
    // Counted from 0, so 2 stands for answer C. The check mark, picture name, text colour and box
    // style below all follow from it and have to agree.
    const int chosen = 2;
    for (int i = 0; i < 5; ++i) {
        const std::size_t k = std::size_t(i);
        choiceTexts(ui)[k]->setHtml(choiceSamples()[i]);
        optionBoxes(ui)[k]->setChecked(i == chosen);
        optionBoxes(ui)[k]->setProperty("pictureName", i == chosen ? QStringLiteral("ItemON") : QStringLiteral("ItemOFF"));
        // Only the chosen option gets a colour of its own; the others keep the one from the
        // general style.
        if (i == chosen)
            setTextColour(optionBoxes(ui)[k], Highlight);
        setStyleName(choiceBoxes(ui)[k], i == chosen ? QStringLiteral("framedscrollboxSel")
                                                      : QStringLiteral("framedscrollboxUnsel"));
    }
    placePicturePanel(ui, true);
}

void showMultipleChoice(Ui::TFormDom &ui)
{
    // Must agree with the upper limit in the instruction below and with the number of entries in
    // texts.
    constexpr int count = 4;
    showTestScreen(ui, 0, QStringLiteral("SELECT, AS REQUIRED, A NUMBER OF ANSWERS BETWEEN\n0 AND 4."));
    ui.PanelEscl->hide();
    ui.HTMLTextDomEI->setHtml(QStringLiteral(
        "Which of these quantities are <U>vectors</U>? The formula <img src=\"EQUA_0\"> may help."));
    const std::array switches{ui.SwitchRispA, ui.SwitchRispB, ui.SwitchRispC, ui.SwitchRispD, ui.SwitchRispE};
    const std::array letters{ui.LabelRispA, ui.LabelRispB, ui.LabelRispC, ui.LabelRispD, ui.LabelRispE};
    const QStringList texts{QStringLiteral("Velocity"), QStringLiteral("Mass"),
                            QStringLiteral("Acceleration of gravity"), QStringLiteral("Temperature")};
    // Runs before the loop, which then restyles only the boxes in use.
    layOutChoices(ui, count);
    // The same division as in layOutChoices, taken from the switch panel, so letters and switches
    // line up with the boxes when both panels are equally high.
    const double share = ui.PanelIncl->height() / double(count);
    for (int i = 0; i < 5; ++i) {
        const std::size_t k = std::size_t(i);
        // Velocity and acceleration, the two vectors among the samples, are shown as selected.
        const bool on = i == 0 || i == 2;
        letters[k]->setGeometry(76, int(i * share), 24, int(share));
        // Centres the switch in its share: with a share of 100 and a switch 30 high, the second
        // one lands at 100 + 35 = 135.
        switches[k]->move(10, int(i * share + (share - switches[k]->height()) / 2));
        switches[k]->setChecked(on && i < count);
        switches[k]->setEnabled(i < count);
        // texts has only four entries, so the test also keeps the fifth pass from reading past its
        // end.
        choiceTexts(ui)[k]->setHtml(i < count ? texts[i] : QString());
        if (i >= count)
            setTextColour(letters[k], Qt::transparent);
        else if (on)
            setTextColour(letters[k], Highlight);
        // Unused boxes are left out, or the invisible style from layOutChoices would be
        // overwritten.
        if (i < count)
            setStyleName(choiceBoxes(ui)[k], on ? QStringLiteral("framedscrollboxSel")
                                                : QStringLiteral("framedscrollboxUnsel"));
    }
    placePicturePanel(ui, false);
}

void showTrueFalse(Ui::TFormDom &ui)
{
    showTestScreen(ui, 1, QStringLiteral("DETERMINE IF THE STATEMENT IS TRUE OR FALSE."));
    ui.HTMLTextPropVF->setHtml(QStringLiteral(
        "In a vacuum, a feather and a hammer dropped from the same height reach the ground at the "
        "<B>same time</B>.<BR>The acceleration of a falling body does not depend on its mass."));
    // The checked state and the colour are set separately, so a change of the sample answer has to
    // touch both lines.
    ui.RadioButtonV->setChecked(true);
    setTextColour(ui.RadioButtonV, Highlight);
    placePicturePanel(ui, false);
}

// Shared by ordering and matching, in order of birth. fillSequenceRows takes its index modulo the
// row count, so that count must not exceed the four names here.
const QStringList &sequenceSamples()
{
    static const QStringList samples{QStringLiteral("Galileo Galilei"), QStringLiteral("Isaac Newton"),
                                     QStringLiteral("Albert Einstein"), QStringLiteral("Marie Curie")};
    return samples;
}

// Lays out the numbers, the left texts and the grid of movable items for count rows. Ordering
// passes a left width of 0 and no texts, which leaves only numbers and grid; matching passes half
// the panel and one text per row.
void fillSequenceRows(Ui::TFormDom &ui, int count, int leftWidth, const QStringList &left)
{
    ui.PanelAbb->setFixedWidth(leftWidth);
    // The new fixed width moves the neighbouring controls, so the layout must settle again before
    // heights and the grid's viewport are read.
    settle();
    const double share = ui.PanelAbb->height() / double(count);
    for (int r = 0; r < 10; ++r) {
        // The form holds ten prepared rows named with two digits: r = 0 looks for StaticTextOrd_01
        // and r = 9 for StaticTextOrd_10. The results are used without a null check, so those
        // names must exist in the form.
        auto *number = ui.PanelNumeriOrd->findChild<QLabel *>(QStringLiteral("StaticTextOrd_%1").arg(r + 1, 2, 10,
                                                                                               QLatin1Char('0')));
        auto *text = ui.PanelAbb->findChild<HtmlText *>(QStringLiteral("HTMLTextItemOrdA_%1").arg(r + 1, 2, 10,
                                                                                            QLatin1Char('0')));
        number->setVisible(r < count);
        number->setGeometry(0, int(r * share), number->width(), int(share));
        // Leaves 8 pixels on either side; with a left width of 0 the limit gives 0 instead of -16.
        text->setGeometry(8, int(r * share), qMax(0, leftWidth - 16), int(share));
        // Rows without a left text are emptied, which covers both the surplus rows and the whole
        // column when ordering.
        text->setHtml(r < left.size() ? left[r] : QString());
    }
    QTableWidget *grid = ui.TMSFMXGridAO;
    grid->setRowCount(count);
    // The second column shrinks to one pixel and the first takes the rest, so together they fill
    // the viewport exactly.
    grid->setColumnWidth(1, 1);
    grid->setColumnWidth(0, grid->viewport()->width() - 1);
    for (int r = 0; r < count; ++r) {
        // Starts two names further on, so the rows begin unsolved: with four rows they show
        // entries 2, 3, 0 and 1, that is Einstein, Curie, Galilei, Newton.
        grid->setItem(r, 0, new QTableWidgetItem(sequenceSamples()[(r + 2) % count]));
        // Whole-number division: four rows in a viewport of 403 are 100 high each and leave 3
        // pixels free at the bottom.
        grid->setRowHeight(r, grid->viewport()->height() / count);
    }
    grid->selectRow(1);
}

void showOrdering(Ui::TFormDom &ui)
{
    showTestScreen(ui, 2, QStringLiteral("DRAG THE ITEMS, ORDERING THEM AS REQUIRED."));
    ui.HTMLTextDomORD->setHtml(QStringLiteral("Put these scientists in order of <B>birth</B>, earliest first."));
    fillSequenceRows(ui, 4, 0, {});
    placePicturePanel(ui, false);
}

void showMatching(Ui::TFormDom &ui)
{
    showTestScreen(ui, 2, QStringLiteral("DRAG THE ITEMS IN THE RIGHT COLUMN, MATCHING THEM WITH THE ITEMS IN THE "
                                         "LEFT COLUMN."));
    ui.HTMLTextDomORD->setHtml(QStringLiteral("Match each discovery with the scientist who made it."));
    // Half of what remains after a gap of 10: a panel 810 wide gives 400. The width is valid
    // because showTestScreen has settled the layout.
    const int half = (ui.PanelDomOrd->width() - 10) / 2;
    // The left texts stand in the order of sequenceSamples, but the grid is shifted by two, so the
    // first law faces Einstein and no pair matches yet.
    fillSequenceRows(ui, 4, half,
                     {QStringLiteral("Law of falling bodies"), QStringLiteral("Law of universal gravitation"),
                      QStringLiteral("Theory of relativity"), QStringLiteral("Radioactivity")});
    placePicturePanel(ui, false);
}

void showCompletion(Ui::TFormDom &ui)
{
    // Has to agree with the number in the instruction and with the gaps in the passage.
    constexpr int count = 3;
    showTestScreen(ui, 3, QStringLiteral(
        "WRITE IN THE RIGHT TEXT BOX THE 3 KEYWORDS REQUESTED AND INSERT THEM INSIDE THE TEXT CLICKING ON THE "
        "BUTTON \"INSERT\".\nATTENTION: THE KEYWORDS NOT INSERTED WILL NOT BE AQUIRED."));
    ui.HTMLTextDomCOM->setHtml(QStringLiteral("Complete the passage about the cell with the missing keywords."));
    // The three texts go in with one arg call, which replaces the markers in a single pass, so a
    // percent sign inside an inserted text is not taken for a marker.
    ui.HTMLTextTestoCOM->setHtml(
        QStringLiteral("The %1 is the powerhouse of the cell: it turns the energy of food into a form the cell "
                       "can use. The genetic material is kept in the %2, while the %3 controls what enters "
                       "and leaves the cell.")
            .arg(highlighted(QStringLiteral("mitochondrion")), highlighted(QStringLiteral("________(2)")),
                 highlighted(QStringLiteral("________(3)"))));
    const std::array edits{ui.EditParolaCOM1, ui.EditParolaCOM2, ui.EditParolaCOM3, ui.EditParolaCOM4,
                           ui.EditParolaCOM5};
    const std::array labels{ui.LabelParolaChiave1, ui.LabelParolaChiave2, ui.LabelParolaChiave3,
                            ui.LabelParolaChiave4, ui.LabelParolaChiave5};
    for (std::size_t k = 0; k < edits.size(); ++k) {
        const bool used = int(k) < count;
        edits[k]->setEnabled(used);
        if (!used) {
            // Made invisible rather than hidden, so the fields in use keep their places; being
            // disabled, the unused ones cannot take the focus either.
            setOpacity(edits[k], 0);
            setOpacity(labels[k], 0);
        }
    }
    edits[0]->setText(QStringLiteral("mitochondrion"));
    // Typed but not yet inserted: the second gap in the passage still shows its placeholder, while
    // the first word is already in place.
    edits[1]->setText(QStringLiteral("nucleus"));
    // Keeps the button's x and puts it 10 pixels above the bottom of the panel: a panel 200 high
    // and a button 40 high give y = 150.
    ui.BitBtnInserisci->move(ui.BitBtnInserisci->x(),
                             ui.PanelParole->height() - ui.BitBtnInserisci->height() - 10);
    edits[1]->setFocus();
    placePicturePanel(ui, false);
}

// ---- notices ------------------------------------------------------------------------------------

void dimTestScreen(Ui::TFormDom &ui)
{
    setOpacity(ui.PanelTextIstruz, 0.5);
    setOpacity(ui.BitBtnRispondi, 0.5);
    setOpacity(ui.PageControlDomande, 0.5);
}

void showConfirm(Ui::TFormDom &ui, bool expired)
{
    showSingleChoice(ui);
    dimTestScreen(ui);
    ui.BitBtnRispondi->setEnabled(false);
    ui.PanelConferma->show();
    // Once the time has expired there is no way back to the question, so cancelling is switched
    // off and the title changes; otherwise the title from the form stays.
    ui.ButtonAnnulla->setEnabled(!expired);
    if (expired)
        ui.LabelTitConferma->setText(QStringLiteral("Time expired. Confirm your choice or skip the question."));
    ui.ButtonConferma->setFocus();
}

void showWarning(Ui::TFormDom &ui)
{
    showSingleChoice(ui);
    dimTestScreen(ui);
    ui.PanelWarningGlo->show();
}

enum class Delivery { Sending, Sent, NotSent };

// Fixed sample figures; nothing is counted from the questions shown on the other screens.
void fillResult(Ui::TFormDom &ui)
{
    ui.LabelRS->setText(QStringLiteral("6 / 8"));
    ui.LabelRMTot->setText(QStringLiteral("2 / 4"));
    ui.LabelRMParz->setText(QStringLiteral("1 / 4"));
    ui.LabelCOMTot->setText(QStringLiteral("1 / 2"));
    ui.LabelCOMParz->setText(QStringLiteral("0 / 2"));
    ui.LabelSaltate->setText(QStringLiteral("2"));
}

void showDelivery(Ui::TFormDom &ui, Delivery delivery)
{
    // Fills the header with the Test's details, which stays visible; the question parts it also
    // shows are hidden again right after.
    showSingleChoice(ui);
    for (QWidget *hidden : {static_cast<QWidget *>(ui.PageControlDomande), static_cast<QWidget *>(ui.PanelTextIstruz),
                            static_cast<QWidget *>(ui.PanelNav), static_cast<QWidget *>(ui.TMSFMXGridDomande),
                            static_cast<QWidget *>(ui.PanelIMG)})
        hidden->hide();
    // showTestScreen hides the overlay, so it has to be shown after that call.
    ui.RectangleOverlay->show();
    ui.PanelEsito->show();
    fillResult(ui);
    ui.PanelEsitoInvio->show();
    ui.ProgressBarRiinvio->hide();
    const bool sending = delivery == Delivery::Sending;
    // While sending, only the busy indicator shows. After success there is just the close button;
    // after a failure there are both close and send, and the focus goes to send.
    ui.AniIndicatorServer->setVisible(sending);
    ui.ButtonChiudi->setVisible(!sending);
    ui.ButtonInvia->setVisible(delivery == Delivery::NotSent);
    if (sending) {
        setTextColour(ui.LabelEsitoInvio, QColor(0x80, 0x80, 0x80));
        ui.LabelEsitoInvio->setText(QStringLiteral("sending..."));
    } else if (delivery == Delivery::Sent) {
        setTextColour(ui.LabelEsitoInvio, Qt::white);
        ui.LabelEsitoInvio->setText(QStringLiteral("Answers sent correctly to the SERVER."));
        ui.ButtonChiudi->setFocus();
    } else {
        setTextColour(ui.LabelEsitoInvio, Qt::yellow);
        ui.LabelEsitoInvio->setText(QStringLiteral("Answers locally saved.\nTry sending again by communicating "
                                                   "this code to the teacher: 0A1B2C3D"));
        ui.ButtonInvia->setFocus();
    }
}

QPixmap cameraSample()
{
    QPixmap pixmap(300, 300);
    pixmap.fill(QColor(0x3A, 0x3F, 0x48));
    QPainter painter(&pixmap);
    painter.fillRect(QRect(60, 60, 180, 180), Qt::white);
    // A code-like pattern: three finder squares and a scatter of modules.
    for (const QPoint corner : {QPoint(72, 72), QPoint(186, 72), QPoint(72, 186)}) {
        // Each finder square is three nested fills of 42, 30 and 18 pixels, inset by 6 each time,
        // which leaves a black ring, a white ring and a black core.
        painter.fillRect(QRect(corner, QSize(42, 42)), Qt::black);
        painter.fillRect(QRect(corner + QPoint(6, 6), QSize(30, 30)), Qt::white);
        painter.fillRect(QRect(corner + QPoint(12, 12), QSize(18, 18)), Qt::black);
    }
    // Fixed arithmetic instead of random numbers, so each run draws the same picture. The offsets
    // stay between 0 and 101, so a module ends at 235 at most, inside the white area that ends at
    // 240. For i = 3 they are 9 and 57, giving (135, 183).
    for (int i = 0; i < 60; ++i)
        painter.fillRect(QRect(126 + (i * 37 % 102), 126 + (i * 53 % 102), 8, 8), Qt::black);
    painter.setPen(QPen(Highlight, 3));
    painter.drawLine(40, 150, 260, 150);
    return pixmap;
}

void showQrScanner(Ui::TFormDom &ui)
{
    // The scanner panel appears over the welcome screen with its menu open, so that state is built
    // first.
    showWelcome(ui, true);
    ui.PanelQRCode->show();
    ui.LabelScanQRCode->setText(QStringLiteral("Scan QR code 3"));
    ui.ImageQRCode->setPixmap(cameraSample());
}

}  // namespace

void arrangeStartUp(Ui::TFormDom &ui)
{
    // Hiding a child explicitly before its window is shown keeps it hidden when the window
    // appears; without this, showing the form would bring all of these up.
    for (QWidget *hidden :
         {static_cast<QWidget *>(ui.ImageTextIstruz), static_cast<QWidget *>(ui.PanelTextIstruz),
          static_cast<QWidget *>(ui.PanelNav), static_cast<QWidget *>(ui.PageControlDomande),
          static_cast<QWidget *>(ui.LayoutTestInfo), static_cast<QWidget *>(ui.TMSFMXGridDomande),
          static_cast<QWidget *>(ui.AniIndicatorServer), static_cast<QWidget *>(ui.ButtonMobileChiudi),
          static_cast<QWidget *>(ui.ButtonMobileChiudiSys), static_cast<QWidget *>(ui.LabelErrLocal),
          static_cast<QWidget *>(ui.LabelErrRemote), static_cast<QWidget *>(ui.ProgressBarRiinvio),
          static_cast<QWidget *>(ui.PanelIMG), static_cast<QWidget *>(ui.AniIndicatorWaitUpd)})
        hidden->hide();
    // showWelcome enables these three buttons again, while the combo box stays disabled on every
    // screen here.
    ui.ButtonRichiedi->setEnabled(false);
    ui.ButtonRiinvia->setEnabled(false);
    ui.ButtonClearFiles->setEnabled(false);
    ui.ComboBoxDocProfile->setEnabled(false);
    ui.PanelWelcome->setFixedWidth(278);
    ui.PanelAccess->show();
    setTextColour(ui.LabelQRScan, Qt::white);
}

// Pairs each file name with the function that arranges its screen. The names must differ, or a
// later picture would replace an earlier one; functions that need a further argument are wrapped
// in a lambda.
std::vector<PreviewScreen> previewScreens()
{
    return {
        {QStringLiteral("01-access.png"), [](Ui::TFormDom &) {}},
        {QStringLiteral("02-welcome.png"), [](Ui::TFormDom &ui) { showWelcome(ui, false); }},
        {QStringLiteral("03-welcome-menu.png"), [](Ui::TFormDom &ui) { showWelcome(ui, true); }},
        {QStringLiteral("04-information.png"),
         [](Ui::TFormDom &ui) {
             showWelcome(ui, true);
             ui.PanelInfo->show();
         }},
        {QStringLiteral("05-single-choice.png"), showSingleChoice},
        {QStringLiteral("06-multiple-choice.png"), showMultipleChoice},
        {QStringLiteral("07-true-false.png"), showTrueFalse},
        {QStringLiteral("08-ordering.png"), showOrdering},
        {QStringLiteral("09-matching.png"), showMatching},
        {QStringLiteral("10-completion.png"), showCompletion},
        {QStringLiteral("11-confirm.png"), [](Ui::TFormDom &ui) { showConfirm(ui, false); }},
        {QStringLiteral("12-confirm-expired.png"), [](Ui::TFormDom &ui) { showConfirm(ui, true); }},
        {QStringLiteral("13-last-minute.png"), showWarning},
        {QStringLiteral("14-sending.png"), [](Ui::TFormDom &ui) { showDelivery(ui, Delivery::Sending); }},
        {QStringLiteral("15-sent.png"), [](Ui::TFormDom &ui) { showDelivery(ui, Delivery::Sent); }},
        {QStringLiteral("16-not-sent.png"), [](Ui::TFormDom &ui) { showDelivery(ui, Delivery::NotSent); }},
        {QStringLiteral("17-qr-scanner.png"), showQrScanner},
    };
}
