// A panel laid over the window that fits itself to its texts again whenever they change size while it
// is shown: the student may make the texts larger or smaller at any moment.
#pragma once

#include <functional>

class QWidget;

// Runs fit whenever panel's layout asks for room again while the panel is visible.
void RefitWhenTextsChange(QWidget *panel, std::function<void()> fit);
