// The student's look: Ctrl+plus and Ctrl+minus make the texts larger or smaller in steps, Ctrl+0
// brings them back to normal, and the tools menu switches the high-contrast look; each change is
// applied to every screen at once and kept in the workstation's settings for the next start.
#pragma once

#include "screen/ScreenLooks.h"

struct LookSettings;
class TFormDom;

// Applies looks to every window of the application, with the rules of the sheet given.
void ApplyLooks(const LookSettings &looks, SheetRules rules);

// The keys of the text size on window, and its choice of the high-contrast look. The start's
// rules of the sheet (see PrepareClient) give way to all of them before the window makes any part
// after the start.
void WireLooks(TFormDom &window);
