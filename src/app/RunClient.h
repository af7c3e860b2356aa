// The client's life after the application object exists: prepares the workstation, refuses a second
// copy, shows the window and runs until it closes.
#pragma once

#include <functional>

class Dialogs;
class QApplication;
class QWidget;

// What the client prints on standard output once its window is shown, when asked to (see main.cpp).
inline constexpr char WindowShownMarker[] = "VeltClient: window shown";

// windowShown runs once the window is on screen (the real client gives its dialogs the window;
// measurements end the process there). Returns the process's exit status.
int RunClient(QApplication &app, Dialogs &dialogs, const std::function<void(QWidget &window)> &windowShown);
