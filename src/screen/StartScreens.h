// Where the start screens (access, welcome) stand: centred over the window while it holds them,
// scrolled where it cannot (large texts on a small screen), the control with the focus kept in view.
// Shown while one of its screens is, so that it never covers the Test screen.
#pragma once

#include <QScrollArea>

class QVBoxLayout;

class StartScreens : public QScrollArea
{
public:
    explicit StartScreens(QWidget *window);
    ~StartScreens() override;

    // The parent a start screen is made with: one made elsewhere is styled again when moved in.
    QWidget *area() const { return widget(); }
    // Places screen, made in area(), centred; its width is at most what the area shows.
    void add(QWidget *screen);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showWhileAScreenIs();
    void keepInView(QWidget *focused);

    QVBoxLayout *m_rows;
    QMetaObject::Connection m_focusWatch;
};
