// Scripted dialogs that can also answer late: while holding, a message stays open and its
// continuation waits until the test answers it, as a student who answers after the window's timers
// have fired under the message.
#pragma once

#include "shell/ScriptedDialogs.h"

#include <QtTest>

#include <deque>

class LateDialogs : public ScriptedDialogs
{
public:
    // From now on messages stay open until answerHeld.
    void holdAnswers() { m_holding = true; }
    // Messages answer at once again (open ones stay open).
    void answerAtOnce() { m_holding = false; }
    int heldCount() const { return int(m_held.size()); }

    // Answers the oldest open message with the button.
    void answerHeld(Button button)
    {
        QVERIFY(!m_held.empty());
        std::function<void(Button)> then = std::move(m_held.front());
        m_held.pop_front();
        if (then)
            then(button);
    }

    void message(Kind kind, const QString &text, Buttons buttons, Button defaultButton,
                 std::function<void(Button)> then) override
    {
        if (!m_holding) {
            ScriptedDialogs::message(kind, text, buttons, defaultButton, std::move(then));
            return;
        }
        messages.append({kind, text});
        m_held.push_back(std::move(then));
    }

private:
    bool m_holding = false;
    std::deque<std::function<void(Button)>> m_held;
};
