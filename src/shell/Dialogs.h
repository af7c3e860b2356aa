// The messages and questions the client puts to the student, behind a small interface so that
// logic never opens a toolkit dialog itself and tests can answer in its place.
#pragma once

#include <QString>

#include <functional>

class Dialogs
{
public:
    enum class Kind { Information, Warning, Error, Confirmation };
    enum Button { Ok = 0x1, Cancel = 0x2, Yes = 0x4, No = 0x8 };
    using Buttons = int; // Button values or-ed together

    virtual ~Dialogs() = default;

    // Shows a message; then runs once it is closed, with the button pressed.
    virtual void message(Kind kind, const QString &text, Buttons buttons, Button defaultButton,
                         std::function<void(Button)> then) = 0;

    // Asks for one line of text; then runs with whether OK was pressed and the text.
    virtual void input(const QString &title, const QString &label, const QString &initial,
                       std::function<void(bool accepted, const QString &text)> then) = 0;

    // One OK button, for the common case.
    void show(Kind kind, const QString &text, std::function<void()> then = {})
    {
        message(kind, text, Ok, Ok, [then](Button) {
            if (then)
                then();
        });
    }
};
