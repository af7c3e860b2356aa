// Paints a cell's text as rich text: word-wrapped, vertically centred, with only the pictures
// registered with it, and with a focus frame thick enough to follow by keyboard.
#pragma once

#include <QHash>
#include <QImage>
#include <QString>
#include <QStyledItemDelegate>

class RegisteredPicturesDocument;

class RichTextDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit RichTextDelegate(QObject *parent = nullptr);

    // The pictures that `<img src="NAME">` may show, owned by the caller; nullptr shows none.
    void setPictures(const QHash<QString, QImage> *pictures);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;

private:
    void paintText(QPainter *painter, const QRect &area, const QColor &colour) const;

    // Laid out again for every cell: the grid has at most a handful of rows.
    RegisteredPicturesDocument *m_document;
};
