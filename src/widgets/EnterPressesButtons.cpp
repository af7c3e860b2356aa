/*
 * Filters the key presses of the whole application and turns Enter or Return on an enabled,
 * visible push or tool button of one window into a click.
 */
#include "widgets/EnterPressesButtons.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QToolButton>

EnterPressesButtons::EnterPressesButtons(QWidget *window) : QObject(window), m_window(window)
{
    // On the application, so that buttons of panels built after the window are covered too.
    qApp->installEventFilter(this);
}

EnterPressesButtons::~EnterPressesButtons()
{
    qApp->removeEventFilter(this);
}

bool EnterPressesButtons::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<QKeyEvent *>(event)->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return false;
    auto *button = qobject_cast<QAbstractButton *>(watched);
    // Check boxes and radio buttons are QAbstractButtons too, but match neither cast and keep
    // their own handling. When pressable is false, button may be null, so it is tested first
    // below.
    const bool pressable = qobject_cast<QPushButton *>(watched) || qobject_cast<QToolButton *>(watched);
    if (!pressable || button->window() != m_window || !button->isEnabled() || !button->isVisible())
        return false;
    if (static_cast<QKeyEvent *>(event)->isAutoRepeat())
        return true; // holding Enter down presses once
    button->click();
    return true;
}
