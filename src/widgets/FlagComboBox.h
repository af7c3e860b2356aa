// The language box: a combo box whose items show their flags at the flags' own proportions.
#pragma once

#include <QComboBox>

#include <optional>

class FlagComboBox : public QComboBox
{
    Q_OBJECT

public:
    static constexpr QSize FlagSize{24, 16};

    explicit FlagComboBox(QWidget *parent = nullptr);

    void showPopup() override;

    // As wide as minimumContentsLength() characters and a flag at any text size, as the policy
    // AdjustToMinimumContentsLengthWithIcon makes it; setting that policy makes the item list at
    // once, which the box needs only when first opened.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    // The flag size is given to what is drawn, not through setIconSize: that too makes the item list.
    void initStyleOption(QStyleOptionComboBox *option) const override;

private:
    mutable std::optional<QFont> m_characterFont; // the font m_characterWidth was measured in
    mutable int m_characterWidth = 0;
};
