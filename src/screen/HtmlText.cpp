#include "HtmlText.h"

#include <QAbstractTextDocumentLayout>
#include <QEvent>
#include <QPainter>
#include <QTextDocument>
#include <QTextObjectInterface>
#include <QUrl>
#include <QtMath>

namespace {

// A document whose only pictures are the registered ones: no file, path, URL or style sheet is
// ever loaded, whatever the markup asks for.
class RegisteredPicturesDocument : public QTextDocument {
public:
    using QTextDocument::QTextDocument;

    const QHash<QString, QImage> *pictures = nullptr;

    QImage picture(const QString &name) const
    {
        return pictures ? pictures->value(name) : QImage();
    }

protected:
    QVariant loadResource(int type, const QUrl &name) override
    {
        if (type != QTextDocument::ImageResource)
            return {};
        const QImage found = picture(name.toString());
        return found.isNull() ? QVariant() : QVariant(found);
    }
};

QImage pictureFor(QTextDocument *document, const QTextFormat &format)
{
    return static_cast<RegisteredPicturesDocument *>(document)->picture(format.toImageFormat().name());
}

}  // namespace

// Replaces the document's own picture drawing, which would read a file named by an unknown source.
class RegisteredPictureHandler : public QObject, public QTextObjectInterface {
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)

public:
    using QObject::QObject;

    QSizeF intrinsicSize(QTextDocument *document, int, const QTextFormat &format) override
    {
        const QImage picture = pictureFor(document, format);
        if (picture.isNull())
            return {};
        const QSizeF natural = picture.deviceIndependentSize();
        const QTextImageFormat image = format.toImageFormat();
        if (image.width() > 0 && image.height() > 0)
            return {image.width(), image.height()};
        if (image.width() > 0)
            return {image.width(), natural.height() * image.width() / natural.width()};
        if (image.height() > 0)
            return {natural.width() * image.height() / natural.height(), image.height()};
        return natural;
    }

    void drawObject(QPainter *painter, const QRectF &rect, QTextDocument *document, int,
                    const QTextFormat &format) override
    {
        const QImage picture = pictureFor(document, format);
        if (!picture.isNull())
            painter->drawImage(rect, picture);
    }
};

HtmlText::HtmlText(QWidget *parent)
    : QWidget(parent), m_document(new RegisteredPicturesDocument(this))
{
    m_document->setDocumentMargin(0);
    m_document->setDefaultFont(font());
    m_document->setUndoRedoEnabled(false);
    m_document->documentLayout()->registerHandler(QTextFormat::ImageObject,
                                                  new RegisteredPictureHandler(m_document));
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void HtmlText::setHtml(const QString &html)
{
    m_html = html;
    m_document->setHtml(html);
    relayout();
}

void HtmlText::setPictures(const QHash<QString, QImage> *pictures)
{
    static_cast<RegisteredPicturesDocument *>(m_document)->pictures = pictures;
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
    m_document->setTextWidth(qMax(0, width() - 2 * m_padding));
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

#include "HtmlText.moc"
