// The screens the preview renders: each one puts a freshly built window into one state, with
// sample content where the program would show a Test.
#pragma once

#include <QString>

#include <functional>
#include <vector>

class QWidget;
namespace Ui {
class TFormDom;
}

struct PreviewScreen {
    QString fileName;
    std::function<void(Ui::TFormDom &)> arrange;
};

// The controls as they are right after start-up: the access screen over the background.
void arrangeStartUp(Ui::TFormDom &ui);

std::vector<PreviewScreen> previewScreens();
