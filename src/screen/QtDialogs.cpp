/*
 * Turns the program's dialog requests into Qt dialogs and hands the answer to the caller's
 * function. With a window, message returns at once and the answer comes later; without one it
 * blocks until the student has answered. The window is held by a QPointer, so a destroyed window
 * counts as none.
 */
#include "screen/QtDialogs.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>

namespace {

QMessageBox::Icon iconOf(Dialogs::Kind kind)
{
    switch (kind) {
    case Dialogs::Kind::Information:
        return QMessageBox::Information;
    case Dialogs::Kind::Warning:
        return QMessageBox::Warning;
    case Dialogs::Kind::Error:
        return QMessageBox::Critical;
    case Dialogs::Kind::Confirmation:
        return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

// Read in both directions: from the program's flags to Qt's buttons when a box is built, and back
// when one is pressed. A button without a row here would not be shown.
constexpr std::pair<Dialogs::Button, QMessageBox::StandardButton> ButtonMap[] = {
    {Dialogs::Ok, QMessageBox::Ok},
    {Dialogs::Cancel, QMessageBox::Cancel},
    {Dialogs::Yes, QMessageBox::Yes},
    {Dialogs::No, QMessageBox::No},
};

// With no clicked button Qt reports NoButton, which matches no row, so the fallback is returned.
Dialogs::Button buttonOf(int standard, Dialogs::Button fallback)
{
    for (const auto &[ours, qt] : ButtonMap)
        if (qt == standard)
            return ours;
    return fallback; // closed with Escape or the window's close control
}

// The button pressed when the dialog is closed without one: Cancel or No when offered, else OK.
Dialogs::Button escapeButton(Dialogs::Buttons buttons)
{
    // Cancel is looked for first: Yes, No and Cancel together give Cancel, Yes and No give No, and
    // OK by itself gives OK.
    if (buttons & Dialogs::Cancel)
        return Dialogs::Cancel;
    if (buttons & Dialogs::No)
        return Dialogs::No;
    return Dialogs::Ok;
}

} // namespace

void QtDialogs::message(Kind kind, const QString &text, Buttons buttons, Button defaultButton,
                        std::function<void(Button)> then)
{
    auto *box = new QMessageBox(iconOf(kind), QApplication::applicationDisplayName(), text,
                                QMessageBox::NoButton, m_window);
    // Messages carry texts from outside (folder names, what a server said): never read as markup.
    box->setTextFormat(Qt::PlainText);
    for (const auto &[ours, qt] : ButtonMap)
        if (buttons & ours)
            box->addButton(qt);
    for (const auto &[ours, qt] : ButtonMap)
        if (ours == defaultButton)
            box->setDefaultButton(qt);
    box->setAttribute(Qt::WA_DeleteOnClose);
    const Button onEscape = escapeButton(buttons);
    // The handler keeps its own copy of then, because with open the answer arrives after message
    // has returned. The box deletes itself once closed and is still there to be read here.
    QObject::connect(box, &QMessageBox::finished, box, [then, onEscape, box](int) {
        const Button pressed = buttonOf(box->standardButton(box->clickedButton()), onEscape);
        if (then)
            then(pressed);
    });
    if (m_window) {
        box->setWindowModality(Qt::WindowModal);
        box->open();
    } else {
        box->exec(); // no window yet: the start-up waits for the student
    }
}

void QtDialogs::input(const QString &title, const QString &label, const QString &initial,
                      std::function<void(bool accepted, const QString &text)> then)
{
    auto *dialog = new QInputDialog(m_window);
    dialog->setWindowTitle(title);
    dialog->setLabelText(label);
    dialog->setTextValue(initial);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // The text is passed on after a cancel as well, so the caller has to look at accepted before
    // using it.
    QObject::connect(dialog, &QInputDialog::finished, dialog, [then, dialog](int result) {
        if (then)
            then(result == QDialog::Accepted, dialog->textValue());
    });
    dialog->setWindowModality(m_window ? Qt::WindowModal : Qt::ApplicationModal);
    dialog->open();
}
