// The reference for the client's start: the least a Qt Widgets program does to show a window. With
// --painted, a window showing one line of text, ended once painted: what any window with text pays
// before it is seen (the font database, a font, the text laid out and drawn).
#include "QuitAfterPaint.h"

#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.resize(1000, 700);
    QuitAfterPaint quit;
    if (UntilPainted(argc, argv)) {
        new QLabel(QStringLiteral("Veltro Quizmark CLIENT"), &window);
        window.installEventFilter(&quit);
    } else {
        QTimer::singleShot(0, &app, &QCoreApplication::quit);
    }
    window.show();
    return app.exec();
}
