#include "app/LookWiring.h"

#include "screen/ScreenLooks.h"
#include "screen/TFormDom.h"
#include "shell/ClientState.h"
#include "shell/LookSettings.h"

#include <QApplication>
#include <QShortcut>
#include <QWidget>

#include <functional>

namespace {

// Applies the change to the looks at once and keeps it for the next start.
void changeLooks(const std::function<void(LookSettings &)> &change)
{
    LookSettings looks = ReadLookSettings(Client().LookFilePath);
    const LookSettings before = looks;
    change(looks);
    if (looks == before)
        return;
    ApplyLooks(looks);
    // A look that cannot be kept still serves this session: the student sees the window as asked.
    WriteLookSettings(Client().LookFilePath, looks);
}

// direction > 0 larger, < 0 smaller, 0 normal.
void stepTextSize(int direction)
{
    changeLooks([direction](LookSettings &looks) {
        looks.TextPercent = NextTextPercent(looks.TextPercent, direction);
    });
}

} // namespace

void ApplyLooks(const LookSettings &looks)
{
    qApp->setStyleSheet(ScreenStyleSheet(looks));
}

void WireLooks(TFormDom &window)
{
    // Ctrl+= too: on most keyboards "+" needs Shift, and the key that carries it reads "=".
    const std::pair<QKeySequence, int> keys[] = {{QKeySequence::ZoomIn, 1},
                                                 {QKeySequence(Qt::CTRL | Qt::Key_Equal), 1},
                                                 {QKeySequence::ZoomOut, -1},
                                                 {QKeySequence(Qt::CTRL | Qt::Key_0), 0}};
    for (const auto &[sequence, direction] : keys) {
        auto *shortcut = new QShortcut(sequence, &window);
        QObject::connect(shortcut, &QShortcut::activated, &window, [direction] { stepTextSize(direction); });
    }
    QObject::connect(&window, &TFormDom::highContrastChosen, &window,
                     [](bool on) { changeLooks([on](LookSettings &looks) { looks.HighContrast = on; }); });
}
