// The student's look: Ctrl+plus and Ctrl+minus make the texts larger or smaller in steps, Ctrl+0
// brings them back to normal; each change is applied to every screen at once and kept in the
// workstation's settings for the next start.
#pragma once

struct LookSettings;
class QWidget;

// Applies looks to every window of the application.
void ApplyLooks(const LookSettings &looks);

// The keys of the text size on window.
void WireLookKeys(QWidget &window);
