// Ends the application once the window it watches has been painted: the whole first frame, children
// included, is drawn before the quit it posts is handled.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

class QuitAfterPaint : public QObject
{
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        return QObject::eventFilter(watched, event);
    }
};

inline bool UntilPainted(int argc, char *argv[])
{
    return argc > 1 && qstrcmp(argv[1], "--painted") == 0;
}
