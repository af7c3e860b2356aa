/*
 * Pairs each text a window shows with the colour it is meant to be drawn in and the colours found
 * in the window's picture. TextSpots drops the widgets a student cannot see or use, hands grids to
 * addCells, because their cells are not widgets, and reads the others through shownText. The text
 * colour comes from palettes or cell items, while commonest and holds read the pixels. Areas are
 * mapped to window coordinates and used directly as pixel positions, so picture and window must
 * share origin and scale.
 */
#include "TextSpots.h"

#include "widgets/HtmlText.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGraphicsOpacityEffect>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTextEdit>

namespace {

// Gives the backdrop as long as the glyphs cover less of the area than it does. Parts outside the
// picture are left out; when nothing remains, the result is black. On a tie the colour the hash
// yields first wins.
QColor commonest(const QImage &picture, const QRect &area)
{
    QHash<QRgb, int> counts;
    const QRect inside = area.intersected(picture.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            ++counts[picture.pixel(x, y) | 0xFF000000];
    QRgb best = 0;
    int most = -1;
    for (auto count = counts.cbegin(); count != counts.cend(); ++count)
        if (count.value() > most) {
            best = count.key();
            most = count.value();
        }
    return QColor::fromRgb(best);
}

// Antialiased glyphs blend the text into its backdrop; the cores of strokes hold the colour itself.
bool holds(const QImage &picture, const QRect &area, const QColor &colour)
{
    const QRect inside = area.intersected(picture.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x) {
            // The three channel differences are summed, so against black a pixel of (4,4,4) still
            // matches with 12 and one of (5,4,4) does not with 13.
            const QColor pixel = picture.pixelColor(x, y);
            if (qAbs(pixel.red() - colour.red()) + qAbs(pixel.green() - colour.green()) +
                    qAbs(pixel.blue() - colour.blue()) <=
                12)
                return true;
        }
    return false;
}

// The text a control shows, empty when it shows none.
QString shownText(QWidget *widget)
{
    if (auto *label = qobject_cast<QLabel *>(widget))
        return label->text();
    if (auto *button = qobject_cast<QAbstractButton *>(widget))
        return button->text();
    if (auto *edit = qobject_cast<QLineEdit *>(widget))
        return edit->text().isEmpty() ? edit->placeholderText() : edit->text();
    if (auto *box = qobject_cast<QComboBox *>(widget))
        return box->currentText();
    if (auto *text = qobject_cast<QTextEdit *>(widget))
        return text->toPlainText();
    if (auto *html = qobject_cast<HtmlText *>(widget))
        return html->plainText();
    return {};
}

QRect areaIn(QWidget &window, QWidget *widget, const QRect &local)
{
    return QRect(widget->mapTo(&window, local.topLeft()), local.size());
}

void addCells(QWidget &window, const QImage &picture, QTableWidget *grid, std::vector<TextSpot> &spots)
{
    for (int row = 0; row < grid->rowCount(); ++row)
        for (int column = 0; column < grid->columnCount(); ++column) {
            const QTableWidgetItem *item = grid->item(row, column);
            if (item == nullptr || item->text().isEmpty())
                continue;
            // The rectangle is in the coordinates of the grid's viewport, not of the grid, so both
            // the visibility test and the mapping to the window go through the viewport.
            const QRect cell = grid->visualItemRect(item);
            // A cell scrolled away, in the grid or with the screen around it, is not in the picture.
            if (!grid->viewport()->visibleRegion().intersects(cell))
                continue;
            // A selected cell is drawn in the selection's colours, whatever the item asks for.
            const QColor colour = item->isSelected() ? grid->palette().color(QPalette::HighlightedText)
                                  : item->foreground().style() != Qt::NoBrush
                                      ? item->foreground().color()
                                      : grid->palette().color(QPalette::Text);
            const QRect area = areaIn(window, grid->viewport(), cell);
            spots.push_back({QStringLiteral("%1[%2,%3]").arg(grid->objectName()).arg(row).arg(column),
                             item->text().left(30), colour, commonest(picture, area),
                             holds(picture, area, colour)});
        }
}

// Whether what the picture shows at the centre of widget is widget itself, not a panel over it.
bool onTop(QWidget &window, QWidget *widget)
{
    // childAt returns the deepest child at the point, so a hit on something inside widget counts
    // as widget itself. It returns null where the window has no child, and then the widget is not
    // on top.
    QWidget *hit = window.childAt(widget->mapTo(&window, widget->rect().center()));
    return hit == widget || widget->isAncestorOf(hit);
}

// Whether widget is faded behind a notice, as inactive as a disabled control.
bool faded(QWidget &window, QWidget *widget)
{
    // An opacity effect fades everything below its widget, so the parents are searched as well, up
    // to but not including the window.
    for (QWidget *w = widget; w != nullptr && w != &window; w = w->parentWidget())
        if (const auto *effect = qobject_cast<QGraphicsOpacityEffect *>(w->graphicsEffect());
            effect != nullptr && effect->opacity() < 1)
            return true;
    return false;
}

} // namespace

std::vector<TextSpot> TextSpots(QWidget &window, const QImage &picture)
{
    std::vector<TextSpot> spots;
    for (QWidget *widget : window.findChildren<QWidget *>()) {
        if (!widget->isVisibleTo(&window) || !widget->isEnabled() || !onTop(window, widget) ||
            faded(window, widget))
            continue;
        if (auto *grid = qobject_cast<QTableWidget *>(widget)) {
            addCells(window, picture, grid, spots);
            continue;
        }
        const QString text = shownText(widget).trimmed();
        if (text.isEmpty())
            continue;
        // A QTextEdit paints its text on its viewport, so the palette is taken from there.
        const QWidget *drawn =
            qobject_cast<QTextEdit *>(widget) ? static_cast<QTextEdit *>(widget)->viewport() : widget;
        // Text fields draw with the Text role whatever their foreground role says; labels and
        // buttons follow their own role.
        const QPalette::ColorRole role =
            qobject_cast<QTextEdit *>(widget) || qobject_cast<QLineEdit *>(widget) ? QPalette::Text
                                                                                   : widget->foregroundRole();
        const QColor colour = drawn->palette().color(role);
        const QRect area = areaIn(window, widget, widget->rect());
        spots.push_back({widget->objectName(), text.left(30), colour, commonest(picture, area),
                         holds(picture, area, colour)});
    }
    return spots;
}
