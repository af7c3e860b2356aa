// The student workstation client.
#include "QtDialogs.h"
#include "RunClient.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QtDialogs dialogs;
    return RunClient(app, dialogs, [&dialogs](QWidget &window) { dialogs.setWindow(&window); });
}
