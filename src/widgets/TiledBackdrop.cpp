/*
 * Repeats an SVG picture across a frame's background. Setting the tile empties the cached pixmap
 * and schedules a repaint; painting then renders the SVG again if the cache is empty or was made
 * for another pixel ratio, and QFrame paints last, over the tiles.
 */
#include "widgets/TiledBackdrop.h"

#include "widgets/SvgIcon.h"

#include <QPainter>
#include <QSvgRenderer>

TiledBackdrop::TiledBackdrop(QWidget *parent) : QFrame(parent) {}

void TiledBackdrop::setTile(const QString &name)
{
    m_tile = name;
    m_pixmap = QPixmap();
    update();
}

const QPixmap &TiledBackdrop::tilePixmap(qreal ratio)
{
    if (!m_tile.isEmpty() && (m_pixmap.isNull() || !qFuzzyCompare(m_pixmap.devicePixelRatio(), ratio))) {
        QSvgRenderer renderer(PictureFile(m_tile));
        const QSize size = renderer.defaultSize();
        if (renderer.isValid() && !size.isEmpty()) {
            m_pixmap = QPixmap(size * ratio);
            // Set before painting, so drawing stays in logical units: at ratio 2, a 20 by 10 tile
            // has 40 by 20 pixels.
            m_pixmap.setDevicePixelRatio(ratio);
            m_pixmap.fill(Qt::transparent);
            QPainter painter(&m_pixmap);
            renderer.render(&painter, QRectF(QPointF(), QSizeF(size)));
        }
    }
    return m_pixmap;
}

void TiledBackdrop::paintEvent(QPaintEvent *event)
{
    const QPixmap &tile = tilePixmap(devicePixelRatioF());
    if (!tile.isNull()) {
        QPainter painter(this);
        painter.drawTiledPixmap(rect(), tile);
    }
    QFrame::paintEvent(event);
}
