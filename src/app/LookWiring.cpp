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

// The looks in use and the rules of the sheet they are applied with.
struct LooksInUse {
    LookSettings Looks;
    SheetRules Rules = SheetRules::Start;
};

// Applies the change to the looks in use at once and keeps them for the next start.
void changeLooks(LooksInUse &inUse, const std::function<void(LookSettings &)> &change)
{
    LookSettings &looks = inUse.Looks;
    const LookSettings before = looks;
    change(looks);
    if (looks == before)
        return;
    ApplyLooks(looks, inUse.Rules);
    // Looks that cannot be kept still serve this session, and a later change starts from them.
    WriteLookSettings(Client().LookFilePath, looks);
}

// The whole sheet, once a part made after the start is about to be made: until then the start's
// controls are styled by its start rules alone. A sheet that is not the start's (put in by a
// tool) is left as it is.
void useWholeSheetForLaterParts(TFormDom &window, const std::shared_ptr<LooksInUse> &inUse)
{
    QObject::connect(&window, &TFormDom::laterPartsComing, &window, [inUse] {
        if (inUse->Rules == SheetRules::All)
            return;
        inUse->Rules = SheetRules::All;
        if (qApp->styleSheet() == ScreenStyleSheet(inUse->Looks, SheetRules::Start))
            ApplyLooks(inUse->Looks, SheetRules::All);
    });
}

} // namespace

void ApplyLooks(const LookSettings &looks, SheetRules rules)
{
    qApp->setStyleSheet(ScreenStyleSheet(looks, rules));
}

void WireLooks(TFormDom &window)
{
    auto looks = std::make_shared<LooksInUse>(LooksInUse{ReadLookSettings(Client().LookFilePath)});
    useWholeSheetForLaterParts(window, looks);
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
