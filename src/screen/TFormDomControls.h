// The window's controls by name. Those of TFormDom.ui are made with the window: the access screen and
// the overlay behind it. The welcome screen (TFormDomWelcome.ui) is made on first use, and its pointers
// are null until then (the window value-initialises this).
#pragma once

#include "ui_TFormDom.h"
#include "ui_TFormDomWelcome.h"

namespace Ui {
class TFormDom : public Ui_TFormDomWindow, public Ui_TFormDomWelcome
{
};
} // namespace Ui
