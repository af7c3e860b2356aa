// Screens drawn with fixed geometry kept whole at any text size.
#pragma once

#include <QSize>

#include <functional>

class QWidget;

// A size designed for the default font, grown by as much as the texts of screen grew from it.
QSize GrownSize(const QWidget *screen, QSize designed);

// The screen and every control in it grow from their designed boxes by as much as its texts grew,
// now and whenever the looks change its font: each text keeps the room it was designed with. designed
// gives the screen's designed size at the moment (a screen may change it, e.g. to show a menu).
void GrowWithTexts(QWidget *screen, std::function<QSize()> designed);
