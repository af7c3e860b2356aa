// The application's own values, chosen when it was built.
#pragma once

#include "shell/ClientState.h"

// major × 1000000 + minor × 10000 + release × 100 of a "major.minor.release" text.
int ParseVersion(const QString &version);

// Suite and product names, author address, version and caption.
void InitApplicationValues(ClientState &state);

QString CopyrightText();
