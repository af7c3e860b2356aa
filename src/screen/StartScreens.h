// Where the start screens (access, welcome) stand: centred over the window while it holds them,
// scrolled where it cannot (large texts on a small screen), the control with the focus kept in view.
// Shown while one of its screens is, so that it never covers the Test screen.
#pragma once

#include <QScrollArea>

class QGridLayout;

class StartScreens : public QScrollArea
{
public:
    explicit StartScreens(QWidget *window);

    // Takes screen into the area, centred; its width is at most what the area shows.
    void add(QWidget *screen);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showWhileAScreenIs();
    void keepInView(QWidget *focused);

    QGridLayout *m_centre;
};
