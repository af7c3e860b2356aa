// Dialogs that answer from a script instead of the student, and remember what was shown: for tests,
// and for rendering the window where nobody is there to answer.
#pragma once

#include "shell/Dialogs.h"

#include <QList>
#include <QStringList>

#include <deque>
#include <utility>

class ScriptedDialogs : public Dialogs
{
public:
    struct Shown {
        Kind kind;
        QString text;
    };

    QList<Shown> messages;
    QStringList inputTitles;

    // The answers, in order: a button for the next message, a text (or a cancel) for the next input.
    void answerMessage(Button button) { m_buttons.push_back(button); }
    void answerInput(const QString &text) { m_inputs.emplace_back(true, text); }
    void cancelInput() { m_inputs.emplace_back(false, QString()); }

    void message(Kind kind, const QString &text, Buttons, Button defaultButton,
                 std::function<void(Button)> then) override
    {
        messages.append({kind, text});
        Button pressed = defaultButton;
        if (!m_buttons.empty()) {
            pressed = m_buttons.front();
            m_buttons.pop_front();
        }
        if (then)
            then(pressed);
    }

    void input(const QString &title, const QString &, const QString &initial,
               std::function<void(bool, const QString &)> then) override
    {
        inputTitles.append(title);
        lastInitial = initial;
        std::pair<bool, QString> answer{false, QString()};
        if (!m_inputs.empty()) {
            answer = m_inputs.front();
            m_inputs.pop_front();
        }
        if (then)
            then(answer.first, answer.second);
    }

    QString lastInitial;

private:
    std::deque<Button> m_buttons;
    std::deque<std::pair<bool, QString>> m_inputs;
};
