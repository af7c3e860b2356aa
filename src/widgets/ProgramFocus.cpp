/*
 * Moves the keyboard focus to a widget and then filters the whole application's key events for it.
 * moveTo notes the target and the time; eventFilter checks Space, Return and Enter against both
 * and drops those that come too early. m_held links the two, so a key held across the move stays
 * without effect.
 */
#include "widgets/ProgramFocus.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace {

bool acts(const QKeyEvent *key)
{
    return key->key() == Qt::Key_Space || key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
}

} // namespace

ProgramFocus::ProgramFocus(QObject *parent, std::function<qint64()> clock)
    : QObject(parent), m_clock(std::move(clock))
{
    if (!m_clock) {
        m_since.start();
        m_clock = [this] { return m_since.elapsed(); };
    }
}

ProgramFocus::~ProgramFocus()
{
    qApp->removeEventFilter(this);
}

void ProgramFocus::moveTo(QWidget *widget)
{
    // Installed anew, the filter is the application's first: it sees a key before the filters that
    // turn Enter into a click.
    qApp->removeEventFilter(this);
    qApp->installEventFilter(this);
    m_target = widget;
    m_movedAt = m_clock();
    m_held = true;
    widget->setFocus(Qt::OtherFocusReason);
}

bool ProgramFocus::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    if (watched != m_target || !acts(key))
        return false;
    const bool early = m_clock() - m_movedAt < GuardMs;
    if (event->type() == QEvent::KeyRelease) {
        if (!key->isAutoRepeat())
            m_held = false;
        return early;
    }
    if (early) {
        m_held = true;
        return true;
    }
    // Repeats of a key held since the guard go on past 500 ms; they stay dropped until its real
    // release clears m_held.
    return key->isAutoRepeat() && m_held;
}
