/*
 * Turns plain arrow key presses on a set of buttons into a focus move followed by a click. The
 * click fires toggled, which runs updateTabStop(), so the Tab stop follows the choice without the
 * event filter setting it. The buttons are kept as plain pointers, and the list needs at least
 * one, since tabStop() falls back on front().
 */
#include "widgets/RadioGroup.h"

#include "widgets/AccessibleRoles.h"

#include <QAbstractButton>
#include <QKeyEvent>

#include <algorithm>

namespace {

// +1 for the next option, -1 for the previous one, 0 for a key that is not an arrow.
int stepOf(const QKeyEvent *key)
{
    // Arrows on the numeric pad carry KeypadModifier and still count; with Shift, Ctrl or Alt the
    // key is left to the button.
    if (key->modifiers() & ~Qt::KeypadModifier)
        return 0;
    switch (key->key()) {
    case Qt::Key_Down:
    case Qt::Key_Right:
        return 1;
    case Qt::Key_Up:
    case Qt::Key_Left:
        return -1;
    default:
        return 0;
    }
}

} // namespace

RadioGroup::RadioGroup(std::vector<QAbstractButton *> buttons, QObject *parent)
    : QObject(parent), m_buttons(std::move(buttons))
{
    for (QAbstractButton *button : m_buttons) {
        ExposeAsRadioButton(button);
        button->installEventFilter(this);
        connect(button, &QAbstractButton::toggled, this, &RadioGroup::updateTabStop);
    }
    // A button checked beforehand sends no toggled, so the first stop is set here.
    updateTabStop();
}

QAbstractButton *RadioGroup::tabStop() const
{
    const auto chosen =
        std::find_if(m_buttons.begin(), m_buttons.end(), [](QAbstractButton *b) { return b->isChecked(); });
    if (chosen != m_buttons.end())
        return *chosen;
    const auto first = std::find_if(m_buttons.begin(), m_buttons.end(),
                                    [](QAbstractButton *b) { return b->isEnabled() && !b->isHidden(); });
    return first != m_buttons.end() ? *first : m_buttons.front();
}

void RadioGroup::updateTabStop()
{
    QAbstractButton *stop = tabStop();
    // The others still take the focus from a click or an arrow key, never from Tab.
    for (QAbstractButton *button : m_buttons)
        button->setFocusPolicy(button == stop ? Qt::StrongFocus : Qt::ClickFocus);
}

QAbstractButton *RadioGroup::neighbour(QAbstractButton *from, int step) const
{
    const int n = int(m_buttons.size());
    const int at = int(std::find(m_buttons.begin(), m_buttons.end(), from) - m_buttons.begin());
    for (int k = 1; k < n; ++k) {
        // A C++ remainder can be negative, hence the added n: with n = 4, at = 0, step = -1 and k
        // = 1, -1 becomes 3.
        QAbstractButton *candidate = m_buttons[std::size_t(((at + k * step) % n + n) % n)];
        if (candidate->isEnabled() && !candidate->isHidden())
            return candidate;
    }
    return nullptr;
}

bool RadioGroup::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const int step = stepOf(static_cast<QKeyEvent *>(event));
    auto *from = qobject_cast<QAbstractButton *>(watched);
    if (step == 0 || !from)
        return false;
    if (QAbstractButton *to = neighbour(from, step)) {
        to->setFocus(Qt::TabFocusReason);
        // Clicking a checked check box would uncheck it.
        if (!to->isChecked())
            to->click();
    }
    // Consumed even without a neighbour, so QAbstractButton's own arrow handling does not move the
    // focus too.
    return true;
}
