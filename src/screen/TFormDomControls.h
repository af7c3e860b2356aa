// The window's controls by name. Those of TFormDom.ui are made with the window; the question pages
// of TFormDomPages.ui are made into its PageControlDomande when a Test first starts, and the notice
// panels of TFormDomNotices.ui when first needed. Both are null until then (the window
// value-initialises this).
#pragma once

#include "ui_TFormDom.h"
#include "ui_TFormDomNotices.h"
#include "ui_TFormDomPages.h"

namespace Ui {
class TFormDom : public Ui_TFormDomWindow, public Ui_TFormDomPages, public Ui_TFormDomNotices
{
public:
    using Ui_TFormDomWindow::PageControlDomande;  // the pages' file names the same stack, filled in place
};
} // namespace Ui
