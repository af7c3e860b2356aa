// The client's real start, ending the process as soon as its window is on screen.
#include "app/RunClient.h"
#include "screen/QtDialogs.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QtDialogs dialogs;
    return RunClient(app, dialogs,
                     [&app](QWidget &) { QTimer::singleShot(0, &app, &QCoreApplication::quit); });
}
