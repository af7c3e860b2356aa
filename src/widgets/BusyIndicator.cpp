/*
 * Draws a ring of fading spokes and turns it with a basic timer. Showing, hiding and enabling all
 * lead to updateSpinning, which alone starts or stops that timer. Each tick moves m_step on by one
 * spoke and asks for a repaint, in which paintEvent derives a spoke's opacity from its distance
 * behind m_step.
 */
#include "widgets/BusyIndicator.h"

#include <QEvent>
#include <QPainter>
#include <QTimerEvent>

namespace {
// Twelve steps of 80 ms make a full turn in 960 ms.
constexpr int Spokes = 12;
constexpr int StepMs = 80;
} // namespace

BusyIndicator::BusyIndicator(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void BusyIndicator::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal side = qMin(width(), height());
    painter.translate(width() / 2.0, height() / 2.0);
    QColor colour = palette().color(foregroundRole());
    if (!isEnabled())
        colour.setAlphaF(0.35F);
    QPen pen(colour, qMax<qreal>(2.0, side / 10.0), Qt::SolidLine, Qt::RoundCap);
    // Adding Spokes keeps the remainder from going negative: at m_step 2, spoke 5 has age 9.
    for (int i = 0; i < Spokes; ++i) {
        // The spoke just passed is the brightest; the others fade out behind it.
        const int age = (m_step - i + Spokes) % Spokes;
        QColor spoke = colour;
        // Age 0 keeps the full alpha and age 11 about 0.22 of it, so the tail stays visible.
        spoke.setAlphaF(colour.alphaF() * (1.0F - float(age) / Spokes * 0.85F));
        pen.setColor(spoke);
        painter.setPen(pen);
        painter.save();
        painter.rotate(360.0 * i / Spokes);
        painter.drawLine(QPointF(0, -side * 0.24), QPointF(0, -side * 0.42));
        painter.restore();
    }
}

void BusyIndicator::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != m_timer.timerId())
        return QWidget::timerEvent(event);
    m_step = (m_step + 1) % Spokes;
    update();
}

void BusyIndicator::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    updateSpinning();
}

void BusyIndicator::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    updateSpinning();
}

void BusyIndicator::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
        updateSpinning();
}

void BusyIndicator::updateSpinning()
{
    if (isVisible() && isEnabled())
        m_timer.start(StepMs, this);
    else
        m_timer.stop();
}
