#include "ScreenStates.h"

#include <QStringList>

namespace {

// The states shown again in high contrast: a screen of each kind and the question types whose
// controls draw colours of their own.
const QStringList HighContrastShown{
    QStringLiteral("access-en.png"),         QStringLiteral("welcome-menu.png"),
    QStringLiteral("question-single.png"),   QStringLiteral("question-multiple.png"),
    QStringLiteral("question-ordering.png"), QStringLiteral("question-completion.png"),
    QStringLiteral("confirm.png"),           QStringLiteral("result.png"),
};

} // namespace

std::vector<ScreenState> AllScreenStates()
{
    std::vector<ScreenState> states = ScreenStates();
    const std::vector<ScreenState> plain = states;
    for (const ScreenState &state : plain) {
        if (!HighContrastShown.contains(state.FileName))
            continue;
        ScreenState contrast = state;
        contrast.FileName.replace(QStringLiteral(".png"), QStringLiteral("-contrast.png"));
        contrast.Looks.HighContrast = true;
        states.push_back(contrast);
    }
    return states;
}
