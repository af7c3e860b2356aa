#include "widgets/OrderingGrid.h"

#include "widgets/RegisteredPictures.h"
#include "widgets/RichTextDelegate.h"

#include <QCursor>
#include <QDrag>
#include <QDropEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMimeData>

#include <utility>

namespace {

constexpr int textColumn = 0;
constexpr int pairColumn = 1;
constexpr int defaultRowHeight = 40;

// Private to this grid: a drop carrying anything else is refused.
QString rowMimeType()
{
    return QStringLiteral("application/x-veltclient-ordering-row");
}

QTableWidgetItem *newCell(const QString &text)
{
    auto *cell = new QTableWidgetItem(text);
    // Not a drop target itself: a row dropped on another lands above or below it, never over it.
    cell->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsDragEnabled);
    return cell;
}

// What a screen reader should say for a rich text: its words without markup, its pictures as
// describe says them.
QString spokenText(const QString &richText, const PictureDescriber &describe)
{
    RegisteredPicturesDocument document;
    document.setHtml(richText);
    return SpokenText(document, describe);
}

// The step of a move key (-1 up, +1 down); 0 for any other key.
int moveStep(const QKeyEvent *event)
{
    // Arrow keys come with the keypad modifier on some keyboards (macOS).
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (modifiers != Qt::AltModifier && modifiers != Qt::ControlModifier)
        return 0;
    if (event->key() == Qt::Key_Up)
        return -1;
    return event->key() == Qt::Key_Down ? 1 : 0;
}

} // namespace

OrderingGrid::OrderingGrid(QWidget *parent)
    : QTableWidget(0, 2, parent), m_delegate(new RichTextDelegate(this)),
      m_positionFormat(QStringLiteral("%1, position %2 of %3"))
{
    setItemDelegateForColumn(textColumn, m_delegate);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(defaultRowHeight);
    horizontalHeader()->setSectionResizeMode(textColumn, QHeaderView::Stretch);
    // The pair numbers are for the answer only: never drawn and never reached by the cursor.
    setColumnHidden(pairColumn, true);
    // Up and Down walk the rows; Tab leaves the grid, or keyboard users could not reach Answer.
    setTabKeyNavigation(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setWordWrap(true);
    // Rows are recognised by this grid's own data format (see dropEvent), not by the drag's source.
    setDragDropMode(QAbstractItemView::DragDrop);
    setDragDropOverwriteMode(false);
    setDropIndicatorShown(true);
    setDefaultDropAction(Qt::MoveAction);
    // Every row is always in view: a drag has nothing to scroll to.
    setAutoScroll(false);
}

void OrderingGrid::setRows(const QStringList &richTexts, const QList<int> &pairNumbers)
{
    const int count = int(qMin(richTexts.size(), pairNumbers.size()));
    clearContents();
    setRowCount(count);
    for (int row = 0; row < count; ++row) {
        setItem(row, textColumn, newCell(richTexts[row]));
        setItem(row, pairColumn, newCell(QString::number(pairNumbers[row])));
    }
    describeRows();
    fitRowsToHeight();
}

QList<int> OrderingGrid::pairOrder() const
{
    QList<int> order;
    for (int row = 0; row < rowCount(); ++row) {
        const QTableWidgetItem *pair = item(row, pairColumn);
        order.append(pair ? pair->text().toInt() : 0);
    }
    return order;
}

void OrderingGrid::setPictures(const QHash<QString, QImage> *pictures)
{
    m_delegate->setPictures(pictures);
    viewport()->update();
}

void OrderingGrid::setPositionFormat(const QString &format)
{
    m_positionFormat = format;
    describeRows();
}

void OrderingGrid::fitRowsToHeight()
{
    if (rowCount() == 0)
        return;
    const int height = viewport()->height() / rowCount();
    for (int row = 0; row < rowCount(); ++row)
        setRowHeight(row, height);
}

void OrderingGrid::moveRow(int from, int to)
{
    if (from == to || from < 0 || to < 0 || from >= rowCount() || to >= rowCount())
        return;
    // The items turn round within the rows, which themselves stay: their heights and the cells a
    // screen reader already knows remain valid.
    const int step = to > from ? 1 : -1;
    for (const int column : {textColumn, pairColumn}) {
        QTableWidgetItem *moving = takeItem(from, column);
        for (int row = from; row != to; row += step)
            setItem(row, column, takeItem(row + step, column));
        setItem(to, column, moving);
    }
    // Named before it becomes current, so a screen reader announces its new position.
    describeRows();
    setCurrentCell(to, textColumn);
    Q_EMIT rowsMoved();
}

void OrderingGrid::keyPressEvent(QKeyEvent *event)
{
    const int step = moveStep(event);
    if (step == 0) {
        QTableWidget::keyPressEvent(event);
        return;
    }
    const int row = currentRow();
    if (row >= 0)
        moveRow(row, qBound(0, row + step, rowCount() - 1));
    event->accept();
}

void OrderingGrid::resizeEvent(QResizeEvent *event)
{
    QTableWidget::resizeEvent(event);
    fitRowsToHeight();
}

// The view's own drag would clear the dragged cells after a move; here the drop moves the row and
// the drag itself never changes anything.
void OrderingGrid::startDrag(Qt::DropActions)
{
    const int row = currentRow();
    if (row < 0)
        return;
    auto *drag = new QDrag(this);
    drag->setMimeData(model()->mimeData({model()->index(row, textColumn)}));
    const QRect rowArea = visualRect(model()->index(row, textColumn));
    drag->setPixmap(viewport()->grab(rowArea));
    drag->setHotSpot(viewport()->mapFromGlobal(QCursor::pos()) - rowArea.topLeft());
    drag->exec(Qt::MoveAction);
}

void OrderingGrid::dropEvent(QDropEvent *event)
{
    const int from = draggedRow(event->mimeData());
    if (from < 0) {
        event->ignore();
    } else {
        const int before = insertionRowAt(qRound(event->position().y()));
        moveRow(from, before > from ? before - 1 : before);
        event->setDropAction(Qt::MoveAction);
        event->accept();
    }
    setState(NoState);
    viewport()->update();
}

QStringList OrderingGrid::mimeTypes() const
{
    return {rowMimeType()};
}

QMimeData *OrderingGrid::mimeData(const QList<QTableWidgetItem *> &items) const
{
    if (items.isEmpty() || !items.first())
        return nullptr;
    auto *carried = new QMimeData;
    carried->setData(rowMimeType(), QByteArray::number(row(items.first())));
    return carried;
}

// The row a drop carries, or -1 when it carries none of this grid's rows.
int OrderingGrid::draggedRow(const QMimeData *carried) const
{
    if (!carried || !carried->hasFormat(rowMimeType()))
        return -1;
    bool ok = false;
    const int row = carried->data(rowMimeType()).toInt(&ok);
    return ok && row >= 0 && row < rowCount() ? row : -1;
}

// Where a row dropped at height y goes, as the row it will stand before: the upper half of a row
// puts it above that row, the lower half below, and the space under the last row at the end.
int OrderingGrid::insertionRowAt(int y) const
{
    const int row = rowAt(y);
    if (row < 0)
        return rowCount();
    return y < rowViewportPosition(row) + rowHeight(row) / 2 ? row : row + 1;
}

void OrderingGrid::setPictureDescriber(PictureDescriber describe)
{
    m_describe = std::move(describe);
    describeRows();
}

void OrderingGrid::describeRows()
{
    const QString count = QString::number(rowCount());
    for (int row = 0; row < rowCount(); ++row) {
        QTableWidgetItem *text = item(row, textColumn);
        QTableWidgetItem *pair = item(row, pairColumn);
        if (!text || !pair)
            continue;
        const QString name =
            m_positionFormat.arg(spokenText(text->text(), m_describe), QString::number(row + 1), count);
        text->setData(Qt::AccessibleTextRole, name);
        // A screen reader walking the cells reads the row here too, never its pair number.
        pair->setData(Qt::AccessibleTextRole, name);
    }
}
