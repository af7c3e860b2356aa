// The default font of every text that does not choose its own: Lato at size 10.
#pragma once

#include <QFont>

QFont DefaultFont();

// Must run before any widget exists, or those widgets keep the system's font.
void InstallDefaultFontService();
