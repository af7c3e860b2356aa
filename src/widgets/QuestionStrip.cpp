/*
 * Turns a one-row table into a strip of numbered cells and takes over its mouse and keyboard
 * input. The event filter passes clicks and keys to handleMouse and handleKey, whose choices go
 * through trySelect, as selectByProgram's do; it checks the slot, records it and emits slotChosen.
 * Looks are separate state: setLook stores one in m_looks and showLook copies it to the table
 * item, so a selection changes no look by itself. Until reset has made the cells, looks and
 * selections are ignored as out of range. Slots count from 1, table columns from 0.
 */
#include "widgets/QuestionStrip.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTableWidget>

#include <algorithm>

namespace {

// Both colours are 0xAARRGGBB, with FF in front for opaque.
struct CellLook {
    QRgb fill;
    QRgb text;
    bool bold;
};

// Grey, light grey, olive and dark blue cells; the grey and the olive a shade darker than their
// plain forms, so that white numbers read on them.
CellLook cellLook(QuestionStrip::Look look)
{
    switch (look) {
    case QuestionStrip::Look::Current:
        return {0xFFD3D3D3, 0xFF000000, true};
    case QuestionStrip::Look::Skipped:
        return {0xFF7A7A00, 0xFFFFFFFF, false};
    case QuestionStrip::Look::Confirmed:
        return {0xFF000099, 0xFFFFFFFF, false};
    case QuestionStrip::Look::Open:
        break;
    }
    return {0xFF767676, 0xFFFFFFFF, false};
}

const QString &stateWord(const StripTexts &texts, QuestionStrip::Look look)
{
    switch (look) {
    case QuestionStrip::Look::Current:
        return texts.current;
    case QuestionStrip::Look::Skipped:
        return texts.skipped;
    case QuestionStrip::Look::Confirmed:
        return texts.confirmed;
    case QuestionStrip::Look::Open:
        break;
    }
    return texts.open;
}

// Cells separated by vertical lines only, and a keyboard focus that stays visible on the strong
// cell colours (the style's dotted focus rectangle does not).
class StripDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QStyleOptionViewItem plain(option);
        // The focus flag is cleared only in the copy, so the base class draws no focus rectangle
        // while option still tells the code below whether the cell has the focus.
        plain.state &= ~QStyle::State_HasFocus;
        QStyledItemDelegate::paint(painter, plain, index);
        painter->save();
        if (option.state & QStyle::State_HasFocus) {
            const bool selected = option.state & QStyle::State_Selected;
            painter->setPen(
                QPen(option.palette.color(selected ? QPalette::HighlightedText : QPalette::Highlight), 2));
            // A pen 2 pixels wide reaches 1 pixel to either side of its line; moving the rectangle
            // in by 1 keeps the whole frame inside the cell.
            painter->drawRect(QRectF(option.rect).adjusted(1, 1, -1, -1));
        }
        // The last column gets no line: with 5 columns, columns 0 to 3 draw one at their right
        // edge.
        if (index.column() + 1 < index.model()->columnCount()) {
            const QWidget *view = option.widget;
            const int gridHint = view->style()->styleHint(QStyle::SH_Table_GridLineColor, &option, view);
            painter->setPen(QColor::fromRgba(static_cast<QRgb>(gridHint)));
            painter->drawLine(option.rect.topRight(), option.rect.bottomRight());
        }
        painter->restore();
    }
};

} // namespace

bool StudentMaySelect(bool gridSelecting, bool freeNavigation, bool closed, bool isCurrent)
{
    return gridSelecting || (freeNavigation && !closed && !isCurrent);
}

QuestionStrip::Look ClosedLook(int outcome)
{
    return outcome == 1 ? QuestionStrip::Look::Confirmed : QuestionStrip::Look::Skipped;
}

QuestionStrip::QuestionStrip(QTableWidget *grid, QObject *parent)
    : QObject(parent), m_grid(grid), m_watchedGrid(grid), m_watchedViewport(grid->viewport())
{
    configureGrid();
    // Keys arrive at the grid itself but mouse events at its viewport, so both need the filter.
    m_grid->installEventFilter(this);
    m_grid->viewport()->installEventFilter(this);
}

void QuestionStrip::configureGrid()
{
    m_grid->setRowCount(1);
    m_grid->horizontalHeader()->hide();
    m_grid->verticalHeader()->hide();
    // Every question keeps a cell the pointer can reach, however many there are.
    m_grid->horizontalHeader()->setMinimumSectionSize(1);
    m_grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_grid->verticalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_grid->setShowGrid(false);
    // The view does not take ownership of a delegate; the grid as parent deletes it.
    m_grid->setItemDelegate(new StripDelegate(m_grid));
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectItems);
    m_grid->setAutoScroll(false);
    m_grid->setDragEnabled(false);
    m_grid->setWordWrap(false);
    m_grid->setTextElideMode(Qt::ElideNone);
    m_grid->setTabKeyNavigation(false);
    m_grid->setFocusPolicy(Qt::StrongFocus);
}

void QuestionStrip::reset(int questionCount)
{
    // Going down to no columns deletes the old items and leaves no current cell, so nothing of the
    // earlier strip carries over.
    m_grid->setColumnCount(0);
    m_grid->setRowCount(1);
    m_grid->setColumnCount(questionCount);
    // Filled before the loop, since showLook reads the looks; a negative count gives an empty
    // strip.
    m_looks.assign(size_t(std::max(questionCount, 0)), Look::Open);
    m_selected = 0;
    for (int slot = 1; slot <= questionCount; ++slot) {
        auto *item = new QTableWidgetItem(QString::number(slot));
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        item->setTextAlignment(Qt::AlignCenter);
        // The item must be in the grid before showLook, which fetches it from there and uses it
        // unchecked. The grid owns it from here on.
        m_grid->setItem(0, slot - 1, item);
        showLook(slot);
    }
}

void QuestionStrip::setLook(int slot, Look look)
{
    if (slot < 1 || slot > questionCount())
        return;
    m_looks[size_t(slot - 1)] = look;
    showLook(slot);
}

QuestionStrip::Look QuestionStrip::look(int slot) const
{
    // A slot outside the strip reads as Open, so isClosed is false for it; trySelect therefore
    // checks the range itself.
    return slot >= 1 && slot <= questionCount() ? m_looks[size_t(slot - 1)] : Look::Open;
}

void QuestionStrip::setFreeNavigation(bool freeNavigation)
{
    m_freeNavigation = freeNavigation;
}

void QuestionStrip::selectByProgram(int slot)
{
    trySelect(slot, true);
}

void QuestionStrip::setTexts(const StripTexts &texts)
{
    m_texts = texts;
    for (int slot = 1; slot <= questionCount(); ++slot)
        showLook(slot);
}

bool QuestionStrip::isClosed(int slot) const
{
    const Look l = look(slot);
    return l == Look::Skipped || l == Look::Confirmed;
}

void QuestionStrip::trySelect(int slot, bool byProgram)
{
    if (slot < 1 || slot > questionCount())
        return;
    // With slot 3 selected, a student's click on 3 stops here, while the program selecting 3 again
    // goes through and emits slotChosen once more.
    if (!StudentMaySelect(byProgram, m_freeNavigation, isClosed(slot), slot == m_selected))
        return;
    // Recorded before the signal, so a receiver that asks selectedSlot gets the new slot. Setting
    // the current cell also brings the keyboard focus position along.
    m_selected = slot;
    m_grid->setCurrentCell(0, slot - 1, QItemSelectionModel::ClearAndSelect);
    Q_EMIT slotChosen(slot);
}

void QuestionStrip::showLook(int slot)
{
    QTableWidgetItem *item = m_grid->item(0, slot - 1);
    const Look l = look(slot);
    const CellLook colours = cellLook(l);
    item->setBackground(QColor::fromRgba(colours.fill));
    item->setForeground(QColor::fromRgba(colours.text));
    QFont font = m_grid->font();
    font.setBold(colours.bold);
    item->setFont(font);
    // Each arg fills the lowest place marker left, so the number must come first: slot 3, open,
    // gives "Question 3, open" with the default texts.
    const QString said = m_texts.cell.arg(slot).arg(stateWord(m_texts, l));
    item->setData(Qt::AccessibleTextRole, said);
    item->setToolTip(said);
}

bool QuestionStrip::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_watchedViewport)
        return handleMouse(event);
    if (watched == m_watchedGrid && event->type() == QEvent::KeyPress)
        return handleKey(event);
    return false;
}

// Every button event on the cells is the strip's: the grid itself never selects, drags or scrolls.
bool QuestionStrip::handleMouse(const QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto *mouse = static_cast<const QMouseEvent *>(event);
        const QModelIndex index = m_grid->indexAt(mouse->position().toPoint());
        // Other buttons, and presses beside the cells, choose nothing but are still swallowed
        // below.
        if (mouse->button() == Qt::LeftButton && index.isValid())
            trySelect(index.column() + 1, false);
        return true;
    }
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
        return true;
    // Everything else, such as painting, must go through to the viewport.
    default:
        return false;
    }
}

// Left and Right move the keyboard focus along the strip, Home and End to its ends; Enter or Space
// chooses the focused question. Other keys that would move the grid's cursor or search its cells
// are swallowed; Tab and the rest go on as usual.
bool QuestionStrip::handleKey(const QEvent *event)
{
    const auto *key = static_cast<const QKeyEvent *>(event);
    switch (key->key()) {
    case Qt::Key_Left:
        // On slot 1 this asks for slot 0, which moveFocusTo ignores: the focus stops at the ends
        // instead of wrapping round.
        moveFocusTo(focusedSlot() - 1);
        return true;
    case Qt::Key_Right:
        moveFocusTo(focusedSlot() + 1);
        return true;
    case Qt::Key_Home:
        moveFocusTo(1);
        return true;
    case Qt::Key_End:
        moveFocusTo(questionCount());
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
    case Qt::Key_Select:
        // Passed as the student's choice, so Enter on a closed question does nothing.
        trySelect(focusedSlot(), false);
        return true;
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        return true;
    default:
        // Printable text would start the table's search by typing. Tab's text is a control
        // character, not a printable one, so Tab still leaves the grid.
        return !key->text().isEmpty() && key->text().at(0).isPrint();
    }
}

void QuestionStrip::moveFocusTo(int slot)
{
    if (slot < 1 || slot > questionCount())
        return;
    // NoUpdate moves the current cell and leaves the selection alone: the focus can stand on slot
    // 5 while slot 2 stays selected, until Enter or Space chooses.
    m_grid->selectionModel()->setCurrentIndex(m_grid->model()->index(0, slot - 1),
                                              QItemSelectionModel::NoUpdate);
}

int QuestionStrip::focusedSlot() const
{
    const QModelIndex current = m_grid->currentIndex();
    // With no current cell and nothing selected this is 0: Right then goes to slot 1, and
    // trySelect turns Enter away.
    return current.isValid() ? current.column() + 1 : m_selected;
}
