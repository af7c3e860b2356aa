#include "widgets/HtmlText.h"

#include "widgets/OverflowScrollBar.h"
#include "widgets/RegisteredPictures.h"

#include <QAbstractTextDocumentLayout>
#include <QEvent>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QtMath>

namespace {

RegisteredPicturesDocument *newDocument(QWidget *owner)
{
    auto *document = new RegisteredPicturesDocument(owner);
    document->setDocumentMargin(0);
    document->setDefaultFont(owner->font());
    document->setUndoRedoEnabled(false);
    return document;
}

// Sets html into document laid out at textWidth.
void layOut(RegisteredPicturesDocument *document, const QString &html, int textWidth)
{
    // Setting the text lays it out at once: first give it the width it is shown at, so that this
    // layout is its only one.
    if (document->textWidth() != textWidth) {
        document->clear(); // the old text is not laid out again at the new width
        document->setTextWidth(textWidth);
    }
    document->setHtml(html);
}

} // namespace

HtmlText::HtmlText(QWidget *parent)
    : QWidget(parent), m_document(newDocument(this)), m_ahead{newDocument(this), {}, {}}
{
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void HtmlText::setHtml(const QString &html)
{
    // A question shown again brings the same texts and, remembered, the same pictures: nothing to do.
    RegisteredPicturesDocument::Identities pictures = m_document->pictureIdentities();
    if (html == m_html && pictures == m_shownPictures)
        return;
    if (!showLaidOutAhead(html, pictures))
        layOut(m_document, html, textWidthFor(width()));
    // A screen reader reads the text as the student sees it.
    setAccessibleName(spokenText());
    m_ahead.ready = false;
    m_html = html;
    m_shownPictures = std::move(pictures);
    relayout();
}

void HtmlText::layOutAhead(const QString &html, const QHash<QString, QImage> *pictures)
{
    m_ahead.document->setPictures(pictures);
    layOut(m_ahead.document, html, textWidthFor(width()));
    m_ahead.pictures = m_ahead.document->pictureIdentities();
    // Picture sizes were taken: from now on it names the pictures the shown text does.
    m_ahead.document->setPictures(m_document->pictures());
    m_ahead.html = html;
    m_ahead.ready = true;
}

bool HtmlText::showLaidOutAhead(const QString &html, const RegisteredPicturesDocument::Identities &pictures)
{
    // Laid out for another width, it is laid out again when measured, which still spares making it.
    if (!m_ahead.ready || m_ahead.html != html || m_ahead.pictures != pictures)
        return false;
    std::swap(m_document, m_ahead.document);
    return true;
}

QString HtmlText::plainText() const
{
    return m_document->toPlainText();
}

QString HtmlText::spokenText() const
{
    return SpokenText(*m_document, m_describe);
}

void HtmlText::setPictureDescriber(PictureDescriber describe)
{
    m_describe = std::move(describe);
    setAccessibleName(spokenText());
}

void HtmlText::setPictures(const QHash<QString, QImage> *pictures)
{
    m_document->setPictures(pictures);
    m_ahead.document->setPictures(pictures);
    m_shownPictures = m_document->pictureIdentities();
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
    update();
}

int HtmlText::heightForWidth(int width) const
{
    for (const MeasuredHeight &measured : m_heights)
        if (measured.width == width)
            return measured.height;
    layOutFor(width);
    const int height = qCeil(m_document->size().height()) + 2 * m_padding;
    if (m_heights.size() == m_heights.capacity())
        m_heights.remove(0);
    m_heights.append({width, height});
    return height;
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
    layOutFor(width());
    const qreal spare = height() - 2 * m_padding - m_document->size().height();
    painter.translate(m_padding, m_padding + (m_verticallyCentred ? qMax<qreal>(0, spare / 2) : 0));
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette = palette();
    context.palette.setColor(QPalette::Text, palette().color(foregroundRole()));
    context.clip = QRectF(0, 0, width() - 2 * m_padding, height() - 2 * m_padding);
    m_document->documentLayout()->draw(&painter, context);
}

void HtmlText::changeEvent(QEvent *event)
{
    // Put into a scroll area: its scroll bar shows only when the text overflows.
    if (event->type() == QEvent::ParentChange && parentWidget())
        if (auto *area = qobject_cast<QScrollArea *>(parentWidget()->parentWidget()))
            if (area->viewport() == parentWidget())
                OverflowScrollBar::manage(area);
    if (event->type() == QEvent::FontChange) {
        m_document->setDefaultFont(font());
        m_ahead.document->setDefaultFont(font());
        relayout();
    }
    QWidget::changeEvent(event);
}

int HtmlText::textWidthFor(int width) const
{
    return qMax(0, width - 2 * m_padding);
}

void HtmlText::layOutFor(int width) const
{
    const int textWidth = textWidthFor(width);
    if (m_document->textWidth() != textWidth)
        m_document->setTextWidth(textWidth);
}

void HtmlText::relayout()
{
    m_heights.clear();
    // Told of a new size hint, a scroll area lays its widget out again, and the style sheet makes
    // measuring its scroll bars costly. A text that still fits the area it fills would keep its size.
    if (!fitsItsScrollArea())
        updateGeometry();
    update();
}

bool HtmlText::fitsItsScrollArea() const
{
    const QWidget *viewport = parentWidget();
    const auto *area = viewport ? qobject_cast<const QScrollArea *>(viewport->parentWidget()) : nullptr;
    return area && area->viewport() == viewport && area->widget() == this && area->widgetResizable() &&
           !area->verticalScrollBar()->isVisibleTo(area) && size() == viewport->size() &&
           heightForWidth(width()) <= height();
}
