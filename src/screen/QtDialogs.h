// The dialogs the student sees: Qt's own message and input dialogs, window-modal over the main window,
// or application-modal before any window exists.
#pragma once

#include "shell/Dialogs.h"

#include <QPointer>
#include <QWidget>

class QtDialogs : public Dialogs
{
public:
    explicit QtDialogs(QWidget *window = nullptr) : m_window(window) {}

    void setWindow(QWidget *window) { m_window = window; }

    void message(Kind kind, const QString &text, Buttons buttons, Button defaultButton,
                 std::function<void(Button)> then) override;
    void input(const QString &title, const QString &label, const QString &initial,
               std::function<void(bool accepted, const QString &text)> then) override;

private:
    QPointer<QWidget> m_window;
};
