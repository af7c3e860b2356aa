/*
 * Looks up the pictures of a rich text by name in a hash that the document only points to, and
 * flattens a document into words to be spoken. The document's constructor puts a handler on its
 * layout, which then asks that handler for each picture's size and drawing. Both requests, like
 * loadResource(), end in picture(), where an unknown name or an unset hash gives a null image: no
 * size, nothing drawn.
 */
#include "widgets/RegisteredPictures.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextBlock>
#include <QTextObjectInterface>
#include <QUrl>

#include <algorithm>

namespace {

QImage pictureFor(QTextDocument *document, const QTextFormat &format)
{
    // The unchecked cast holds because the handler is registered only by
    // RegisteredPicturesDocument, on its own layout.
    return static_cast<RegisteredPicturesDocument *>(document)->picture(format.toImageFormat().name());
}

// A run of the document as said: its characters, or each of its pictures as describe says it.
QString spokenFragment(const QTextFragment &fragment, const PictureDescriber &describe)
{
    const QTextCharFormat format = fragment.charFormat();
    if (!format.isImageFormat())
        return fragment.text();
    // Returning the fragment's text here would put the object replacement character into the
    // speech.
    if (!describe)
        return {};
    const QString said = QLatin1Char(' ') + describe(format.toImageFormat().name()) + QLatin1Char(' ');
    // Each picture is one character, and equal neighbours share a fragment: the same picture twice
    // in a row has length 2 and is said twice.
    return said.repeated(fragment.length());
}

} // namespace

QString SpokenText(const QTextDocument &document, const PictureDescriber &describe)
{
    QString said;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto run = block.begin(); !run.atEnd(); ++run)
            said += spokenFragment(run.fragment(), describe);
        // Keeps the last word of a block apart from the first of the next; simplified() makes it a
        // single blank.
        said += QLatin1Char('\n');
    }
    return said.simplified();
}

// Replaces the document's own picture drawing, which would read a file named by an unknown source.
class RegisteredPictureHandler : public QObject, public QTextObjectInterface
{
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
        // The missing side follows the proportions: a 40 by 20 picture given width 80 becomes 80
        // by 40.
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

RegisteredPicturesDocument::RegisteredPicturesDocument(QObject *parent) : QTextDocument(parent)
{
    // Handlers belong to the layout, so another layout set on this document would need its own
    // registration. The document, as parent, deletes the handler.
    documentLayout()->registerHandler(QTextFormat::ImageObject, new RegisteredPictureHandler(this));
}

QImage RegisteredPicturesDocument::picture(const QString &name) const
{
    return m_pictures ? m_pictures->value(name) : QImage();
}

RegisteredPicturesDocument::Identities RegisteredPicturesDocument::pictureIdentities() const
{
    Identities identities;
    if (!m_pictures)
        return identities;
    identities.reserve(m_pictures->size());
    for (auto it = m_pictures->cbegin(); it != m_pictures->cend(); ++it)
        identities.append({it.key(), it.value().cacheKey()});
    // A hash has no dependable order; without sorting, the same pictures could give unequal lists.
    std::sort(identities.begin(), identities.end());
    return identities;
}

QVariant RegisteredPicturesDocument::loadResource(int type, const QUrl &name)
{
    // The base class is not called for any type, as it could go on to read a file.
    if (type != QTextDocument::ImageResource)
        return {};
    const QImage found = picture(name.toString());
    return found.isNull() ? QVariant() : QVariant(found);
}

#include "RegisteredPictures.moc"
