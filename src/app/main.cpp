// The student workstation client.
#include "app/RunClient.h"
#include "screen/QtDialogs.h"

#include <QApplication>
#include <QTimer>

#include <cstdio>

namespace {

// Set in the environment, the client announces on standard output that its window is on screen and
// ends there: the test command starts the real executable this way to prove it comes up.
constexpr char QuitWhenShownVariable[] = "VELTCLIENT_QUIT_WHEN_SHOWN";

void announceAndQuit(QApplication &app)
{
    std::fputs(WindowShownMarker, stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
    QTimer::singleShot(0, &app, &QCoreApplication::quit);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QtDialogs dialogs;
    const bool quitWhenShown = qEnvironmentVariableIsSet(QuitWhenShownVariable);
    return RunClient(app, dialogs, [&](QWidget &window) {
        dialogs.setWindow(&window);
        if (quitWhenShown)
            announceAndQuit(app);
    });
}
