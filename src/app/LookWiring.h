// The student's look: Ctrl+plus and Ctrl+minus make the texts larger or smaller in steps, Ctrl+0
// brings them back to normal, and the tools menu switches the high-contrast look; each change is
// applied to every screen at once and kept in the workstation's settings for the next start.
#pragma once

struct LookSettings;
class TFormDom;

// Applies looks to every window of the application.
void ApplyLooks(const LookSettings &looks);

// The keys of the text size on window, and its choice of the high-contrast look.
void WireLooks(TFormDom &window);
