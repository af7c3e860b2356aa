// Where a window cuts a text: a visible label, button or check box whose text is larger than the room
// inside it, or that its parents do not show whole (a scroll area that can scroll to it shows it); a
// box of rich text that shows less than a line.
#pragma once

#include <QString>

#include <vector>

class QWidget;

struct CutText {
    QString ObjectName; // of the control, or of the nearest named widget above it
    QString Why;
};

std::vector<CutText> CutTexts(QWidget &window);
