/*
 * Puts the current texts on controls looked up by object name; a table entry whose control is not
 * found within the given part is passed over.
 */
#include "screen/Captions.h"

#include "shell/ControlTexts.h"

#include <QAbstractButton>
#include <QLabel>

namespace {
QString oneLine(const QString &text)
{
    return QString(text).replace(QLatin1String("\r\n"), QLatin1String(" "));
}
} // namespace

void SetCaption(QWidget *control, const QString &text)
{
    if (auto *label = qobject_cast<QLabel *>(control))
        label->setText(text);
    else if (auto *button = qobject_cast<QAbstractButton *>(control))
        button->setText(text);
    control->setAccessibleName(oneLine(text));
}

void ShowCaptions(QWidget *part)
{
    for (const ControlText &entry : ControlCaptions())
        if (auto *control = part->findChild<QWidget *>(QLatin1String(entry.control)))
            SetCaption(control, *entry.text);
    // Runs after the captions: SetCaption writes an accessible name too, so for a control in both
    // tables the name given here is the one that stays.
    for (const ControlText &entry : AccessibleNames())
        if (auto *control = part->findChild<QWidget *>(QLatin1String(entry.control)))
            control->setAccessibleName(oneLine(*entry.text));
}
