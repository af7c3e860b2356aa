// The update action joined to the update check: each confirmed request makes a check (in the network
// module) with the client state of that moment; its result goes back to the action, and a package it
// took is handed over.
#pragma once

#include "update/UpdateCheck.h"

#include <functional>

class TFormDom;

struct UpdateParts {
    UpdateSettings Settings = BuildUpdateSettings();
    // Hands a downloaded package to the system; true when it was taken.
    std::function<bool(const QString &path)> OpenPackage;
};

// The installation is the system's business: the package goes to the default handler of its type,
// with no shell in between.
bool OpenPackageWithSystem(const QString &path);

void WireUpdateCheck(TFormDom &window, const UpdateParts &parts);
