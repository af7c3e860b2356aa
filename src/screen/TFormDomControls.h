// The window's controls by name. Those of TFormDom.ui are made with the window: the overlay behind
// the screens and the stack the question pages go into. The other parts are made on first use, and
// their pointers are null until then (the window value-initialises this): the Test screen's bars
// (TFormDomTestBars.ui) and question pages (TFormDomPages.ui) when a Test first starts, the notice panels
// (TFormDomNotices.ui) when first needed.
#pragma once

#include "ui_TFormDom.h"
#include "ui_TFormDomNotices.h"
#include "ui_TFormDomPages.h"
#include "ui_TFormDomTestBars.h"

namespace Ui {
class TFormDom : public Ui_TFormDomWindow,
                 public Ui_TFormDomPages,
                 public Ui_TFormDomNotices,
                 public Ui_TFormDomTestBars
{
public:
    using Ui_TFormDomWindow::PageControlDomande; // the pages' file names the same stack, filled in place
};
} // namespace Ui
