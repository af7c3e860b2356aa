// The states of the window that the screens tool renders, each a name and what brings it about.
#pragma once

#include "shell/LookSettings.h"

#include <QSize>
#include <QString>

#include <functional>
#include <vector>

class ScriptedDialogs;
class TFormDom;

struct ScreenState {
    QString FileName;
    quint8 Language;
    std::function<void(TFormDom &, ScriptedDialogs &)> Arrange; // the dialogs answer for the student
    LookSettings Looks{};
    QSize WindowSize{}; // the window on a screen with this much room; the designed size when empty
};

std::vector<ScreenState> ScreenStates();

// Makes the window anew for each state, in its language and looks and with one workstation code for
// all, arranges it as the state says, lets it settle and hands it to visit.
void VisitScreenStates(const std::vector<ScreenState> &states,
                       const std::function<void(const ScreenState &, TFormDom &)> &visit);

// Every state above, and some again in the looks a student may choose (high contrast, the largest
// texts) and on the screens a scale factor of 1.5 and 2 leaves of 1280x800.
std::vector<ScreenState> AllScreenStates();
