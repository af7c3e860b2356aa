/*
 * Draws rich text itself from one QTextDocument, without a text-edit control. Changes to text,
 * pictures, padding or font end in relayout, which has the parent layout ask for the height again
 * and repaints. Measuring and painting share the document, and both set its text width.
 */
#include "HtmlText.h"

#include "RegisteredPictures.h"

#include <QAbstractTextDocumentLayout>
#include <QEvent>
#include <QPainter>
#include <QtMath>

HtmlText::HtmlText(QWidget *parent)
    : QWidget(parent), m_document(new RegisteredPicturesDocument(this))
{
    // The padding is added by heightForWidth and paintEvent; a margin in the document would come
    // on top of it.
    m_document->setDocumentMargin(0);
    m_document->setDefaultFont(font());
    m_document->setUndoRedoEnabled(false);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void HtmlText::setHtml(const QString &html)
{
    m_html = html;
    m_document->setHtml(html);
    // A screen reader reads the text as the student sees it.
    setAccessibleName(m_document->toPlainText().simplified());
    relayout();
}

QString HtmlText::plainText() const
{
    return m_document->toPlainText();
}

void HtmlText::setPictures(const QHash<QString, QImage> *pictures)
{
    m_document->setPictures(pictures);
    // Picture sizes were taken when the text was laid out: lay it out again.
    m_document->setHtml(m_html);
    relayout();
}

void HtmlText::setPadding(int padding)
{
    m_padding = qMax(0, padding);
    relayout();
}

void HtmlText::setVerticallyCentred(bool centred)
{
    m_verticallyCentred = centred;
    // Centring only shifts the painting within the given height, so the geometry stays as it is.
    update();
}

// With width 200 and padding 10 the text is laid out 180 wide; if that makes it 50.2 high, the
// answer is 51 + 20 = 71.
int HtmlText::heightForWidth(int width) const
{
    m_document->setTextWidth(qMax(0, width - 2 * m_padding));
    return qCeil(m_document->size().height()) + 2 * m_padding;
}

QSize HtmlText::sizeHint() const
{
    return {width(), heightForWidth(width())};
}

QSize HtmlText::minimumSizeHint() const
{
    return {2 * m_padding, 2 * m_padding};
}

void HtmlText::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Set again here, as heightForWidth may have left the document at another width.
    m_document->setTextWidth(qMax(0, width() - 2 * m_padding));
    const qreal spare = height() - 2 * m_padding - m_document->size().height();
    // Height 100, padding 10 and text 40 high leave 40 spare, so centred text starts at 30. Text
    // too tall gives a negative spare, taken as 0, and starts at the padding.
    painter.translate(m_padding, m_padding + (m_verticallyCentred ? qMax<qreal>(0, spare / 2) : 0));
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette = palette();
    context.palette.setColor(QPalette::Text, palette().color(foregroundRole()));
    context.clip = QRectF(0, 0, width() - 2 * m_padding, height() - 2 * m_padding);
    m_document->documentLayout()->draw(&painter, context);
}

void HtmlText::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange) {
        m_document->setDefaultFont(font());
        relayout();
    }
    QWidget::changeEvent(event);
}

void HtmlText::relayout()
{
    updateGeometry();
    update();
}
