// A read-only rich-text view for question texts: word-wrapped, as tall as its text needs for the
// width it gets, and unable to reach anything outside the pictures registered with it.
#pragma once

#include <QHash>
#include <QImage>
#include <QList>
#include <QString>
#include <QVarLengthArray>
#include <QWidget>

#include "widgets/RegisteredPictures.h"

#include <utility>

class HtmlText : public QWidget
{
    Q_OBJECT
    // Space between the widget's edges and the text, in pixels (the .ui sets it per control).
    Q_PROPERTY(int padding READ padding WRITE setPadding)
    // Whether a text shorter than the widget sits in its middle rather than at its top.
    Q_PROPERTY(bool verticallyCentred READ isVerticallyCentred WRITE setVerticallyCentred)

public:
    explicit HtmlText(QWidget *parent = nullptr);

    void setHtml(const QString &html);
    // Lays html out ahead of its showing, with the pictures registered now under pictures, while the
    // text shown stays. A later setHtml of the same text, with the same pictures registered, then shows
    // this layout instead of making its own; any other setHtml leaves it unused.
    void layOutAhead(const QString &html, const QHash<QString, QImage> *pictures);
    // The text as shown, without its markup.
    QString plainText() const;
    // The text as a screen reader says it, each picture as the describer says it; also the widget's
    // accessible name.
    QString spokenText() const;
    // Says what the text's pictures are (a formula by its text alternative); the accessible name
    // follows at once, so setting it again after a change of language renames the text.
    void setPictureDescriber(PictureDescriber describe);

    // The pictures that `<img src="NAME">` may show, by name; owned by the caller, which keeps
    // them alive while they are registered. nullptr shows no pictures at all.
    void setPictures(const QHash<QString, QImage> *pictures);

    int padding() const { return m_padding; }
    void setPadding(int padding);

    bool isVerticallyCentred() const { return m_verticallyCentred; }
    void setVerticallyCentred(bool centred);

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // The text's width inside a widget of the given width.
    int textWidthFor(int width) const;
    // Lays the text out for a widget of the given width, unless it already is: every layout shapes
    // the whole text again.
    void layOutFor(int width) const;
    // Shows the text laid out ahead when it is html with these pictures.
    bool showLaidOutAhead(const QString &html, const RegisteredPicturesDocument::Identities &pictures);
    // The text, its pictures or its spacing changed: heights measured so far no longer hold.
    void relayout();
    // Whether the text fills a scroll area, no scroll bar showing, and fits it at the width it has:
    // the area would then leave its size as it is.
    bool fitsItsScrollArea() const;

    RegisteredPicturesDocument *m_document;
    // A text laid out ahead, in a document of its own; used once at most.
    struct Ahead {
        RegisteredPicturesDocument *document;
        QString html;
        RegisteredPicturesDocument::Identities pictures;
        bool ready = false;
    } m_ahead;
    QString m_html;
    // The pictures there were when the text was set.
    RegisteredPicturesDocument::Identities m_shownPictures;
    PictureDescriber m_describe;
    int m_padding = 0;
    bool m_verticallyCentred = false;
    // Heights found for widget widths since the last change. A scroll area settling asks for the same
    // few widths again and again; without these, each answer would lay the text out once more.
    struct MeasuredHeight {
        int width;
        int height;
    };
    mutable QVarLengthArray<MeasuredHeight, 4> m_heights;
};
