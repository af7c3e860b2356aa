// render-screens OUTPUT_FOLDER: renders the window in each of its states to a PNG file. The
// workstation's files go to a temporary data folder, never the user's own.
#include "ScreenStates.h"
#include "app/ClientWindow.h"
#include "screen/TFormDom.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QTemporaryDir dataHome;
    qputenv("XDG_DATA_HOME", QFile::encodeName(dataHome.path()));
    QApplication app(argc, argv);
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() != 2) {
        QTextStream(stderr) << "usage: render-screens OUTPUT_FOLDER\n";
        return 2;
    }
    const QDir output(arguments.at(1));
    if (!output.mkpath(QStringLiteral("."))) {
        QTextStream(stderr) << "render-screens: cannot create " << output.path() << '\n';
        return 1;
    }
    PrepareClient();

    int failures = 0;
    VisitScreenStates(AllScreenStates(), [&](const ScreenState &state, TFormDom &window) {
        const QString path = output.filePath(state.FileName);
        if (!window.grab().save(path)) {
            QTextStream(stderr) << "render-screens: cannot write " << path << '\n';
            ++failures;
        }
    });
    return failures == 0 ? 0 : 1;
}
