// Which text global each control of the main window shows, so the window can put the texts of the
// current language on its controls in one loop. Texts composed at run time (keyword labels, the
// connection line, the version line, the upper-cased result title, the one-minute warning) are not
// listed: the window builds those itself.
#pragma once

#include <QString>

#include <span>

struct ControlText {
    const char *control; // object name of the control
    const QString *text; // the text global it shows
};

// Captions, in the order the window assigns them.
std::span<const ControlText> ControlCaptions();

// Accessible names of the controls that show only a picture.
std::span<const ControlText> AccessibleNames();

// "Keyword 1" … "Keyword 5" in the current language: the keyword labels and the names of their edits.
QString KeywordCaption(int number);
