// The language box: a combo box whose items show their flags at the flags' own proportions.
#pragma once

#include <QComboBox>

class FlagComboBox : public QComboBox
{
    Q_OBJECT

public:
    static constexpr QSize FlagSize{24, 16};

    explicit FlagComboBox(QWidget *parent = nullptr);

    void showPopup() override;

protected:
    // The flag size is given to what is drawn, not through setIconSize: that makes the item list
    // at once, which the box needs only when first opened.
    void initStyleOption(QStyleOptionComboBox *option) const override;
};
