// Controls read by a screen reader as what they stand for rather than as what they are made of: a panel
// laid over the window that asks the student something is a dialog, named by its accessible name (its
// title) and described by its accessible description (its text); a check box that offers one choice
// among others is a radio button with its checked state.
#pragma once

class QAbstractButton;
class QString;
class QWidget;

void ExposeAsDialog(QWidget *panel);
// The first line of text names the dialog, the lines after it describe it.
void DescribeDialog(QWidget *panel, const QString &text);
// A screen reader's press clicks the button, as the pointer and the keys do.
void ExposeAsRadioButton(QAbstractButton *button);
