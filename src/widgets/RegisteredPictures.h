// Text documents whose only pictures are the ones registered with them by name (`<img src="EQUA_0">`):
// no file, path, URL or style sheet is ever loaded, whatever the markup asks for.
#pragma once

#include <QHash>
#include <QImage>
#include <QList>
#include <QString>
#include <QTextDocument>

#include <functional>
#include <utility>

// What a screen reader says for a picture of a text, by the name it is registered under.
using PictureDescriber = std::function<QString(const QString &name)>;

// The words of document as a screen reader should say them: each picture as describe says it, set
// apart by blanks (left out without describe), white space simplified.
QString SpokenText(const QTextDocument &document, const PictureDescriber &describe);

class RegisteredPicturesDocument : public QTextDocument
{
public:
    explicit RegisteredPicturesDocument(QObject *parent = nullptr);

    // Owned by the caller, which keeps them alive while they are registered; nullptr shows none.
    // Picture sizes are taken when the text is laid out: set the text again after a change.
    void setPictures(const QHash<QString, QImage> *pictures) { m_pictures = pictures; }
    const QHash<QString, QImage> *pictures() const { return m_pictures; }
    QImage picture(const QString &name) const;

    // Each registered picture's name and identity (QImage::cacheKey, which changes with the pixels),
    // in name order: equal lists mean the same pictures.
    using Identities = QList<std::pair<QString, qint64>>;
    Identities pictureIdentities() const;

protected:
    QVariant loadResource(int type, const QUrl &name) override;

private:
    const QHash<QString, QImage> *m_pictures = nullptr;
};
