#include "ScreenStates.h"

#include "shell/Texts.h"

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

// The states shown again with the texts at their largest.
const QStringList LargestTextShown{
    QStringLiteral("access-en.png"),
    QStringLiteral("access-pt.png"),
    QStringLiteral("access-remote-error-pt.png"),
    QStringLiteral("question-single.png"),
    QStringLiteral("question-true-false.png"),
    QStringLiteral("question-ordering.png"),
    QStringLiteral("question-completion.png"),
    QStringLiteral("confirm.png"),
    QStringLiteral("last-minute.png"),
    QStringLiteral("result.png"),
    QStringLiteral("sent.png"),
    QStringLiteral("not-sent.png"),
    QStringLiteral("information.png"),
    QStringLiteral("welcome-menu.png"),
};

// The states shown again with the texts at their largest in the languages whose texts are longest.
const QStringList LargestTextInItalianAndPortuguese{
    QStringLiteral("result.png"),
    QStringLiteral("not-sent.png"),
};

// The states shown again on the logical screens of 1280x800 at a scale factor of 1.5 and 2.
const QStringList ScaledShown{
    QStringLiteral("access-pt.png"),
    QStringLiteral("welcome-menu.png"),
    QStringLiteral("information.png"),
    QStringLiteral("question-single.png"),
    QStringLiteral("question-true-false.png"),
    QStringLiteral("question-ordering.png"),
    QStringLiteral("question-matching.png"),
    QStringLiteral("question-completion.png"),
    QStringLiteral("question-picture.png"),
    QStringLiteral("confirm.png"),
    QStringLiteral("last-minute.png"),
    QStringLiteral("sent.png"),
    QStringLiteral("result.png"),
};

// The start screens shown again on the scaled screens with the texts at their largest, where the
// window has to scroll them.
const QStringList LargestTextScaledShown{
    QStringLiteral("access-pt.png"),
    QStringLiteral("welcome-menu.png"),
};

struct ScaledScreen {
    const char *Suffix;
    QSize Size;
};
const ScaledScreen ScaledScreens[] = {{"-scale150", QSize(853, 533)}, {"-scale200", QSize(640, 400)}};

ScreenState withLooks(const ScreenState &state, const QString &suffix, const LookSettings &looks)
{
    ScreenState changed = state;
    changed.FileName.replace(QStringLiteral(".png"), suffix + QStringLiteral(".png"));
    changed.Looks = looks;
    return changed;
}

// A state again in a window of a scaled screen's size, in the looks given.
ScreenState onScreen(const ScreenState &state, const ScaledScreen &screen, const LookSettings &looks,
                     const QString &suffix)
{
    ScreenState scaled = withLooks(state, QLatin1String(screen.Suffix) + suffix, looks);
    scaled.WindowSize = screen.Size;
    return scaled;
}

} // namespace

std::vector<ScreenState> AllScreenStates()
{
    std::vector<ScreenState> states = ScreenStates();
    const std::vector<ScreenState> plain = states;
    for (const ScreenState &state : plain) {
        if (HighContrastShown.contains(state.FileName))
            states.push_back(withLooks(state, QStringLiteral("-contrast"), {true, NormalTextPercent}));
        if (LargestTextShown.contains(state.FileName))
            states.push_back(withLooks(state, QStringLiteral("-200"), {false, LargestTextPercent}));
        if (LargestTextInItalianAndPortuguese.contains(state.FileName))
            for (const auto &[suffix, language] :
                 {std::pair{"-it-200", LanguageItalian}, std::pair{"-pt-200", LanguagePortuguese}}) {
                ScreenState translated = withLooks(state, QLatin1String(suffix), {false, LargestTextPercent});
                translated.Language = language;
                states.push_back(translated);
            }
        if (ScaledShown.contains(state.FileName))
            for (const ScaledScreen &screen : ScaledScreens)
                states.push_back(onScreen(state, screen, state.Looks, QString()));
        if (LargestTextScaledShown.contains(state.FileName))
            for (const ScaledScreen &screen : ScaledScreens)
                states.push_back(
                    onScreen(state, screen, {false, LargestTextPercent}, QStringLiteral("-200")));
    }
    return states;
}
