// The states of the window that the screens tool renders, each a name and what brings it about.
#pragma once

#include <QString>

#include <functional>
#include <vector>

class ScriptedDialogs;
class TFormDom;

struct ScreenState {
    QString FileName;
    quint8 Language;
    std::function<void(TFormDom &, ScriptedDialogs &)> Arrange; // the dialogs answer for the student
};

std::vector<ScreenState> ScreenStates();
