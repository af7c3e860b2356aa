// The window's controls by name. Those of TFormDom.ui are made with the window: the access screen,
// the overlay behind it and the stack the question pages go into. The other parts are made on first
// use, and their pointers are null until then (the window value-initialises this): the welcome screen
// (TFormDomWelcome.ui) when first shown, the Test screen's bars (TFormDomTestBars.ui) and question pages
// (TFormDomPages.ui) when a Test first starts.
#pragma once

#include "ui_TFormDom.h"
#include "ui_TFormDomPages.h"
#include "ui_TFormDomTestBars.h"
#include "ui_TFormDomWelcome.h"

namespace Ui {
class TFormDom : public Ui_TFormDomWindow,
                 public Ui_TFormDomPages,
                 public Ui_TFormDomTestBars,
                 public Ui_TFormDomWelcome
{
public:
    using Ui_TFormDomWindow::PageControlDomande; // the pages' file names the same stack, filled in place
};
} // namespace Ui
