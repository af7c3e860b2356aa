// The window's own controls by name, made with the window (TFormDom.ui): the overlay behind the
// screens and its close button. The screens have Designer files of their own.
#pragma once

#include "ui_TFormDom.h"

namespace Ui {
class TFormDom : public Ui_TFormDomWindow
{
};
} // namespace Ui
