// The dialogs of the rendered window: nobody is there to answer, so the answers are given beforehand.
#pragma once

#include "Dialogs.h"

#include <deque>
#include <utility>

class ScriptedAnswers : public Dialogs
{
public:
    // The instance the window being rendered uses.
    static ScriptedAnswers &next();

    void answerInput(const QString &text) { m_inputs.emplace_back(true, text); }

    void message(Kind, const QString &, Buttons, Button defaultButton, std::function<void(Button)> then) override
    {
        if (then)
            then(defaultButton);
    }

    void input(const QString &, const QString &, const QString &,
               std::function<void(bool, const QString &)> then) override
    {
        std::pair<bool, QString> answer{false, QString()};
        if (!m_inputs.empty()) {
            answer = m_inputs.front();
            m_inputs.pop_front();
        }
        if (then)
            then(answer.first, answer.second);
    }

private:
    std::deque<std::pair<bool, QString>> m_inputs;
};
