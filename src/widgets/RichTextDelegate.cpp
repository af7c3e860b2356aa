/*
 * Draws item view cells whose text is HTML in layers: the style paints the cell with its text
 * removed, a text document draws the markup over it, and a focus frame goes on top. The one
 * document is shared by all cells and refilled on each paint, so paintText relies on paint having
 * just loaded the right font and markup into it.
 */
#include "widgets/RichTextDelegate.h"

#include "widgets/RegisteredPictures.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QPainter>

namespace {

constexpr int focusFrameWidth = 2;

} // namespace

RichTextDelegate::RichTextDelegate(QObject *parent)
    : QStyledItemDelegate(parent), m_document(new RegisteredPicturesDocument(this))
{
    m_document->setDocumentMargin(0);
    m_document->setUndoRedoEnabled(false);
}

void RichTextDelegate::setPictures(const QHash<QString, QImage> *pictures)
{
    m_document->setPictures(pictures);
}

void RichTextDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                             const QModelIndex &index) const
{
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    m_document->setDefaultFont(cell.font);
    m_document->setHtml(cell.text);
    // Font, markup and focus are read here because the option is stripped of its text and focus
    // flag before the style sees it.
    const bool focused = cell.state & QStyle::State_HasFocus;
    // The style paints the cell (with the selection) but neither the markup nor its thin focus line.
    cell.text.clear();
    cell.state &= ~QStyle::State_HasFocus;
    const QWidget *view = cell.widget;
    QStyle *style = view ? view->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, view);

    const bool selected = cell.state & QStyle::State_Selected;
    const QColor colour = cell.palette.color(selected ? QPalette::HighlightedText : QPalette::Text);
    paintText(painter, style->subElementRect(QStyle::SE_ItemViewItemText, &cell, view), colour);
    if (focused) {
        painter->save();
        // Dark on white and on the selection alike, so it shows whichever row has it.
        painter->setPen(QPen(cell.palette.color(QPalette::Text), focusFrameWidth));
        painter->setBrush(Qt::NoBrush);
        // The pen straddles the line it draws, so an inset of 1 puts its 2 pixels just inside the
        // cell instead of half outside it.
        painter->drawRect(QRectF(cell.rect).adjusted(1, 1, -1, -1));
        painter->restore();
    }
}

void RichTextDelegate::paintText(QPainter *painter, const QRect &area, const QColor &colour) const
{
    m_document->setTextWidth(area.width());
    // The height depends on the wrapping, so the width is set first. Text 30 high in an area of 40
    // starts 5 down; text 60 high gives a spare of -20, held at 0, so it starts at the top and
    // loses its end rather than its beginning.
    const qreal spare = area.height() - m_document->size().height();
    painter->save();
    painter->translate(area.left(), area.top() + qMax<qreal>(0, spare / 2));
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette.setColor(QPalette::Text, colour);
    context.clip = QRectF(0, 0, area.width(), area.height());
    // Set after the translation, so the clip is in the document's coordinates, and undone by
    // restore().
    painter->setClipRect(context.clip);
    m_document->documentLayout()->draw(painter, context);
    painter->restore();
}
