// How every starter makes the client's window: the client itself, the tests, the benchmarks and the
// renderings of the screens. The server link and the remote lookup are wired by each starter, which
// owns them; the single-instance guard and the start-up error message are the client's own.
#pragma once

#include "app/QrScanWiring.h"
#include "app/StartUp.h"
#include "app/UpdateWiring.h"

#include <memory>

class Dialogs;
class TFormDom;

// What the window is wired to here; tests put their own site or camera in.
struct WindowParts {
    UpdateParts Update;
    FrameSourceMaker MakeFrames; // unset: the scanner module's camera
};

// The workstation prepared, the screens' resources registered and the start's rules of their style
// sheet applied.
StartUpReport PrepareClient();

// The window, not yet shown, wired to the update check and the QR scanner.
std::unique_ptr<TFormDom> MakeClientWindow(Dialogs &dialogs, const WindowParts &parts = {});
