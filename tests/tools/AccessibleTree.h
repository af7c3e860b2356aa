// What a screen reader meets in a window: every control of its accessibility tree that takes the
// keyboard's focus, with the name and role it would be read with.
#pragma once

#include <QAccessible>
#include <QString>

#include <vector>

class QWidget;

struct AccessibleControl {
    QString ObjectName; // of the widget behind it, or of the nearest widget above it
    QString Name;
    QAccessible::Role Role;
};

// The focusable controls under window that a student can reach: visible, enabled, not faded.
std::vector<AccessibleControl> FocusableControls(QWidget &window);
