// Tells a screen reader something without moving the focus: the time left at a threshold, an error
// shown in a line of the screen. The text becomes the name of an alert that is shown anew, which
// screen readers speak as it appears; on screen it takes no room.
#pragma once

#include <QWidget>

class Announcer : public QWidget
{
    Q_OBJECT

public:
    explicit Announcer(QWidget *parent);

    void announce(const QString &text);
};
