// The texts of the current language on controls found by name (shell/ControlTexts.h): every screen
// puts its own with these.
#pragma once

class QString;
class QWidget;

// A label's or button's text, and its accessible name on one line.
void SetCaption(QWidget *control, const QString &text);
// Captions, then the names of picture buttons (named after the label they stand beside, for keyboard
// and screen-reader use), of the controls within part.
void ShowCaptions(QWidget *part);
