// The states of the window that the screens tool renders, each a name and what brings it about.
#pragma once

#include <QString>

#include <functional>
#include <vector>

class TFormDom;

struct ScreenState {
    QString FileName;
    quint8 Language;
    std::function<void(TFormDom &)> Arrange;
};

std::vector<ScreenState> ScreenStates();
