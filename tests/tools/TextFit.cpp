/*
 * Finds the controls of a window whose text is cut, and says why in words. CutTexts gathers the
 * labels and buttons, drops the hidden and the empty ones, and puts the rest through two
 * independent tests: textCut compares the size a text needs with the room inside its control, and
 * placeCut climbs the parents to see whether they show the control whole. Scroll areas go through
 * boxCut, which looks at the HtmlText inside. An empty string means a test passed, so verdict and
 * reason travel in one value, and a control that fails both tests is reported twice.
 */
#include "TextFit.h"

#include "widgets/HtmlText.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStyleOptionButton>
#include <QTextDocument>

namespace {

constexpr int Rounding = 1; // a pixel lost to rounding cuts nothing

// Climbs from w itself to the first widget with a name of its own. Names that start with "qt_"
// belong to Qt's inner widgets, such as a scroll area's viewport, and are passed over. A null w
// goes straight to the last return.
QString nameOf(const QWidget *w)
{
    for (; w; w = w->parentWidget())
        if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_")))
            return w->objectName();
    return QStringLiteral("(unnamed)");
}

QString sizeText(QSize size)
{
    return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
}

// The size a label's text takes at the width it has, the way the label lays it out.
QSize labelTextSize(const QLabel &label, int width)
{
    // Under AutoText a label picks plain or rich layout from the text itself, so the same guess is
    // made here; the two layouts can give different sizes.
    const bool rich = label.textFormat() == Qt::RichText ||
                      (label.textFormat() == Qt::AutoText && Qt::mightBeRichText(label.text()));
    if (rich) {
        QTextDocument document;
        // A QTextDocument starts with a margin of 4 pixels on each side, which would add 8 to both
        // dimensions and report labels that fit.
        document.setDocumentMargin(0);
        document.setDefaultFont(label.font());
        document.setHtml(label.text());
        if (label.wordWrap())
            document.setTextWidth(width);
        // idealWidth is the width the lines really use, so a word too long to wrap comes out wider
        // than the label and is caught.
        return QSize(qCeil(document.idealWidth()), qCeil(document.size().height()));
    }
    const QFontMetrics metrics = label.fontMetrics();
    if (label.wordWrap())
        return metrics
            .boundingRect(QRect(0, 0, width, QWIDGETSIZE_MAX),
                          int(label.alignment() & Qt::AlignHorizontal_Mask) | Qt::TextWordWrap, label.text())
            .size();
    return metrics.size(Qt::TextShowMnemonic, label.text());
}

// The room a button has for its text and icon, inside its border and padding.
QRect buttonRoom(const QAbstractButton &button)
{
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    option.icon = button.icon();
    option.iconSize = button.iconSize();
    // Beside its indicator a check box or radio button has less room for text, so each asks the
    // style for its own contents rectangle. Any other button is measured as a push button.
    const bool box = qobject_cast<const QCheckBox *>(&button) || qobject_cast<const QRadioButton *>(&button);
    if (box) {
        const QStyle::SubElement contents = qobject_cast<const QCheckBox *>(&button)
                                                ? QStyle::SE_CheckBoxContents
                                                : QStyle::SE_RadioButtonContents;
        return button.style()->subElementRect(contents, &option, &button);
    }
    return button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button);
}

QSize buttonTextSize(const QAbstractButton &button)
{
    QSize size = button.fontMetrics().size(Qt::TextShowMnemonic, button.text());
    // The icon sits beside the text, so widths add up while the taller of the two sets the height:
    // a text of 40x14 with an icon of 16x16 needs 60x16.
    if (!button.icon().isNull() && qobject_cast<const QPushButton *>(&button)) {
        size.rwidth() += button.iconSize().width() + 4; // the style's gap beside the icon
        size.setHeight(qMax(size.height(), button.iconSize().height()));
    }
    return size;
}

bool fits(QSize text, QSize room)
{
    return text.width() <= room.width() + Rounding && text.height() <= room.height() + Rounding;
}

// Why a control's text does not fit inside it, empty when it does.
QString textCut(const QWidget &control)
{
    if (const auto *label = qobject_cast<const QLabel *>(&control)) {
        if (label->text().isEmpty())
            return {};
        const QRect room = label->contentsRect().marginsRemoved(
            QMargins(label->margin(), label->margin(), label->margin(), label->margin()));
        const QSize text = labelTextSize(*label, room.width());
        if (!fits(text, room.size()))
            return QStringLiteral("text of %1 in %2").arg(sizeText(text), sizeText(room.size()));
    } else if (const auto *button = qobject_cast<const QAbstractButton *>(&control)) {
        if (button->text().isEmpty())
            return {};
        const QRect room = buttonRoom(*button);
        const QSize text = buttonTextSize(*button);
        if (!fits(text, room.size()))
            return QStringLiteral("text of %1 in %2").arg(sizeText(text), sizeText(room.size()));
    }
    return {};
}

// Why the control's parents do not show it whole, empty when they do. A scroll area that scrolls in
// the direction its content overflows shows all of it.
QString placeCut(const QWidget &control)
{
    // r is kept in the coordinates of child's parent, and the two climb together until child is a
    // window. Changing one without the other would compare rectangles of different origins.
    QRect r = control.geometry();
    for (const QWidget *child = &control; !child->isWindow();) {
        const QWidget *parent = child->parentWidget();
        const auto *scroll =
            parent->parentWidget() ? qobject_cast<const QScrollArea *>(parent->parentWidget()) : nullptr;
        // The content of a scroll area is a child of its viewport, hence the look two levels up.
        // Overflow cuts only where the bar in that direction is always off.
        if (scroll && scroll->viewport() == parent) {
            const bool across = child->width() > parent->width() &&
                                scroll->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff;
            const bool down = child->height() > parent->height() &&
                              scroll->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff;
            if (across || down)
                return QStringLiteral("in %1, which cannot scroll to all of it").arg(nameOf(scroll));
            // The scroll area now stands in for its content. The containment test below is
            // skipped, since it would fail a control that is merely scrolled out of view.
            r = scroll->geometry();
            child = scroll;
            continue;
        }
        if (!parent->rect().contains(r))
            return QStringLiteral("at %1,%2 %3 outside %4 (%5)")
                .arg(r.x())
                .arg(r.y())
                .arg(sizeText(r.size()), nameOf(parent), sizeText(parent->size()));
        r = QRect(parent->mapToParent(r.topLeft()), r.size());
        child = parent;
    }
    return {};
}

// Why a box of rich text shows less than a line of it, empty when it shows one at least: it scrolls
// to the rest.
QString boxCut(const QScrollArea &box)
{
    // The cast gives null for a scroll area without a widget too, so that passes like one holding
    // some other widget.
    const auto *text = qobject_cast<const HtmlText *>(box.widget());
    if (!text || text->plainText().isEmpty())
        return {};
    const int line = text->fontMetrics().height();
    if (box.viewport()->height() + Rounding < line)
        return QStringLiteral("a box of %1 for lines of %2").arg(box.viewport()->height()).arg(line);
    return {};
}

} // namespace

std::vector<CutText> CutTexts(QWidget &window)
{
    std::vector<CutText> cuts;
    std::vector<QWidget *> controls;
    for (QLabel *label : window.findChildren<QLabel *>())
        controls.push_back(label);
    for (QAbstractButton *button : window.findChildren<QAbstractButton *>())
        controls.push_back(button);
    for (QWidget *control : controls) {
        if (!control->isVisibleTo(&window) || control->windowOpacity() == 0)
            continue;
        // The list holds labels and buttons only, so whatever is not a label casts to a button.
        const bool hasText = qobject_cast<QLabel *>(control)
                                 ? !qobject_cast<QLabel *>(control)->text().isEmpty()
                                 : !qobject_cast<QAbstractButton *>(control)->text().isEmpty();
        if (!hasText)
            continue;
        for (const QString &why : {textCut(*control), placeCut(*control)})
            if (!why.isEmpty())
                cuts.push_back({nameOf(control), why});
    }
    for (QScrollArea *box : window.findChildren<QScrollArea *>())
        if (box->isVisibleTo(&window))
            if (const QString why = boxCut(*box); !why.isEmpty())
                cuts.push_back({nameOf(box), why});
    return cuts;
}
