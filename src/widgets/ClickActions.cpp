/*
 * Makes widgets clickable by filtering their events: a left release looks the widget up in
 * m_actions and runs its action in place of the widget's own handling.
 */
#include "widgets/ClickActions.h"

#include <QAbstractButton>
#include <QMouseEvent>

void ClickActions::add(QWidget *widget, std::function<void()> action)
{
    widget->setCursor(Qt::PointingHandCursor);
    widget->installEventFilter(this);
    m_actions.emplace_back(widget, std::move(action));
}

void ClickActions::addLabelOf(QWidget *label, QAbstractButton *button)
{
    add(label, [button] { button->click(); });
}

bool ClickActions::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
        for (const auto &[widget, action] : m_actions)
            if (widget == watched && widget->isEnabled()) {
                // The first match ends the search, so a widget added twice runs only its earlier
                // action.
                action();
                return true;
            }
    return QObject::eventFilter(watched, event);
}
