// The client's real start, ending the process as soon as its window is on screen; with --painted,
// once the window's first frame has been drawn.
#include "QuitAfterPaint.h"
#include "app/RunClient.h"
#include "screen/QtDialogs.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QtDialogs dialogs;
    QuitAfterPaint quit;
    const bool painted = UntilPainted(argc, argv);
    return RunClient(app, dialogs, [&app, &quit, painted](QWidget &window) {
        if (painted)
            window.installEventFilter(&quit);
        else
            QTimer::singleShot(0, &app, &QCoreApplication::quit);
    });
}
