// The settled look of a window before it is pictured or measured.
#pragma once

// Runs the event loop until layout requests and polishing (posted events) and the fades of
// panels are over, so the window shows its settled look.
void settleLooks();
