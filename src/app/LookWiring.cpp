#include "app/LookWiring.h"

#include "screen/ScreenLooks.h"
#include "screen/TFormDom.h"
#include "shell/ClientState.h"
#include "shell/LookSettings.h"

#include <QApplication>
#include <QShortcut>
#include <QWidget>

#include <functional>
#include <memory>

namespace {

// Applies the change to the looks in use at once and keeps them for the next start.
void changeLooks(LookSettings &looks, const std::function<void(LookSettings &)> &change)
{
    const LookSettings before = looks;
    change(looks);
    if (looks == before)
        return;
    ApplyLooks(looks);
    // Looks that cannot be kept still serve this session, and a later change starts from them.
    WriteLookSettings(Client().LookFilePath, looks);
}

} // namespace

void ApplyLooks(const LookSettings &looks)
{
    qApp->setStyleSheet(ScreenStyleSheet(looks));
}

void WireLooks(TFormDom &window)
{
    auto looks = std::make_shared<LookSettings>(ReadLookSettings(Client().LookFilePath));
    // direction > 0 larger, < 0 smaller, 0 normal. Ctrl+= too: on most keyboards "+" needs Shift, and
    // the key that carries it reads "=".
    const std::pair<QKeySequence, int> keys[] = {{QKeySequence::ZoomIn, 1},
                                                 {QKeySequence(Qt::CTRL | Qt::Key_Equal), 1},
                                                 {QKeySequence::ZoomOut, -1},
                                                 {QKeySequence(Qt::CTRL | Qt::Key_0), 0}};
    for (const auto &[sequence, direction] : keys) {
        auto *shortcut = new QShortcut(sequence, &window);
        QObject::connect(shortcut, &QShortcut::activated, &window, [looks, direction = direction] {
            changeLooks(*looks, [direction](LookSettings &l) {
                l.TextPercent = NextTextPercent(l.TextPercent, direction);
            });
        });
    }
    QObject::connect(&window, &TFormDom::highContrastChosen, &window, [looks](bool on) {
        changeLooks(*looks, [on](LookSettings &l) { l.HighContrast = on; });
    });
}
