// A frame whose background is a picture repeated over its whole area, above the background colour
// the style sheet gives it.
#pragma once

#include <QFrame>
#include <QPixmap>

class TiledBackdrop : public QFrame
{
    Q_OBJECT
    // The embedded SVG picture to repeat, by name (as the .ui file gives it).
    Q_PROPERTY(QString tile READ tile WRITE setTile)

public:
    explicit TiledBackdrop(QWidget *parent = nullptr);

    QString tile() const { return m_tile; }
    void setTile(const QString &name);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // Drawn on first paint, straight from the SVG: a style sheet background image would be read
    // through the image plugins, which the window's start would have to load for this one picture.
    const QPixmap &tilePixmap(qreal ratio);

    QString m_tile;
    QPixmap m_pixmap;
};
