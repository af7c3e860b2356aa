#include "app/LookWiring.h"

#include "screen/ScreenLooks.h"
#include "shell/ClientState.h"
#include "shell/LookSettings.h"

#include <QApplication>
#include <QShortcut>
#include <QWidget>

namespace {

// direction > 0 larger, < 0 smaller, 0 normal.
void stepTextSize(int direction)
{
    LookSettings looks = ReadLookSettings(Client().LookFilePath);
    const int percent = NextTextPercent(looks.TextPercent, direction);
    if (percent == looks.TextPercent)
        return;
    looks.TextPercent = percent;
    ApplyLooks(looks);
    // A look that cannot be kept still serves this session: the student sees the texts as asked.
    WriteLookSettings(Client().LookFilePath, looks);
}

} // namespace

void ApplyLooks(const LookSettings &looks)
{
    qApp->setStyleSheet(ScreenStyleSheet(looks));
}

void WireLookKeys(QWidget &window)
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
}
