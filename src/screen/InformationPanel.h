// The information panel over the access and welcome screens: the brand, which opens the maker's
// site, the product, its version and copyright.
#pragma once

#include <QFrame>

#include <memory>

namespace Ui {
class InformationPanel;
}

class InformationPanel : public QFrame
{
    Q_OBJECT

public:
    explicit InformationPanel(QWidget *window);
    ~InformationPanel() override;

    void retranslate();

    // Shows the panel above the window's screens, its close button focused.
    void ButtonInfoWelClick();
    void ButtonChiudiInfoClick();
    void ImageBrandClick();

private:
    std::unique_ptr<Ui::InformationPanel> ui;
};
