// Where a window shows text, with the colour the text is drawn in and the colour around it as the
// window's picture shows it.
#pragma once

#include <QColor>
#include <QImage>
#include <QString>

#include <vector>

class QWidget;

struct TextSpot {
    QString Name;    // the control's object name, and the cell for a grid
    QString Text;    // the first characters of what it shows
    QColor Colour;   // what the text is drawn in
    QColor Backdrop; // the commonest colour of its area in the picture
    bool ColourSeen; // whether the picture holds the text's colour in that area
};

// Every control of window that shows text where the student can see it: visible, enabled, not
// faded and not under another panel. picture is a grab of window.
std::vector<TextSpot> TextSpots(QWidget &window, const QImage &picture);
