// ui-preview OUTPUT_FOLDER: renders every screen of the window to a PNG file in OUTPUT_FOLDER.
#include "PreviewScreens.h"
#include "RenderWidget.h"
#include "ScreenLooks.h"
#include "ui_TFormDom.h"

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList arguments = QApplication::arguments();
    // The list includes the program name, so 2 means exactly one argument.
    if (arguments.size() != 2) {
        QTextStream(stderr) << "usage: ui-preview OUTPUT_FOLDER\n";
        return 2;
    }
    const QDir output(arguments.at(1));
    // Creates the folder itself with any missing parents, and also succeeds when it already
    // exists.
    if (!output.mkpath(QStringLiteral("."))) {
        QTextStream(stderr) << "ui-preview: cannot create " << output.path() << '\n';
        return 1;
    }
    QApplication::setFont(QFont(QStringLiteral("Lato"), 10));
    initScreenResources();
    app.setStyleSheet(screenStyleSheet());

    int failures = 0;
    // Each screen gets its own form, because the arrangements are not reversed.
    for (const PreviewScreen &screen : previewScreens()) {
        QWidget form;
        Ui::TFormDom ui;
        ui.setupUi(&form);
        arrangeStartUp(ui);
        form.show();
        // The form is shown and its events are handled first, so that arrange can measure laid-out
        // panels.
        QApplication::processEvents();
        screen.arrange(ui);
        const QString path = output.filePath(screen.fileName);
        if (!renderWidget(&form, path)) {
            QTextStream(stderr) << "ui-preview: cannot write " << path << '\n';
            // A failed picture does not stop the others; it only turns the exit code into 1.
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
