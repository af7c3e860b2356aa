#include "widgets/OverflowScrollBar.h"

#include <QEvent>
#include <QScrollArea>
#include <QScrollBar>

void OverflowScrollBar::manage(QScrollArea *area)
{
    if (area->verticalScrollBarPolicy() != Qt::ScrollBarAsNeeded ||
        area->findChild<OverflowScrollBar *>(QString(), Qt::FindDirectChildrenOnly))
        return;
    new OverflowScrollBar(area);
}

OverflowScrollBar::OverflowScrollBar(QScrollArea *area)
    : QObject(area), m_area(area), m_watchedArea(area), m_watchedViewport(area->viewport())
{
    // Installed after the area's own filter, so these run first: the policy is settled before the
    // area lays its widget out for a new size or a changed widget.
    area->installEventFilter(this);
    area->viewport()->installEventFilter(this);
}

bool OverflowScrollBar::eventFilter(QObject *watched, QEvent *event)
{
    // Neither event reaches a widget being destroyed: only then is the area used.
    if ((watched == m_watchedArea && event->type() == QEvent::Resize) ||
        (watched == m_watchedViewport && event->type() == QEvent::LayoutRequest))
        fit();
    return QObject::eventFilter(watched, event);
}

void OverflowScrollBar::fit()
{
    const QWidget *content = m_area->widget();
    bool fits = false;
    if (content && m_area->widgetResizable() && content->hasHeightForWidth() &&
        !m_area->verticalScrollBar()->isVisibleTo(m_area)) {
        const QSize room = m_area->maximumViewportSize();
        fits = content->heightForWidth(room.width()) <= room.height();
    }
    const Qt::ScrollBarPolicy policy = fits ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded;
    if (m_area->verticalScrollBarPolicy() != policy) // setting it lays the area's children out
        m_area->setVerticalScrollBarPolicy(policy);
}
