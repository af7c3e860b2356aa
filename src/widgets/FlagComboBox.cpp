#include "widgets/FlagComboBox.h"

#include <QStyleOptionComboBox>

#include <cmath>

FlagComboBox::FlagComboBox(QWidget *parent) : QComboBox(parent) {}

void FlagComboBox::showPopup()
{
    if (iconSize() != FlagSize)
        setIconSize(FlagSize);
    QComboBox::showPopup();
}

QSize FlagComboBox::sizeHint() const
{
    // The room QComboBox gives its contents under that policy, with the icon size it measures by.
    const QFontMetrics &metrics = fontMetrics();
    if (m_characterFont != font()) { // a character's advance costs a glyph's loading each time
        m_characterFont = font();
        m_characterWidth = metrics.horizontalAdvance(QLatin1Char('X'));
    }
    const QSize icon = iconSize();
    const int width = minimumContentsLength() * m_characterWidth + icon.width() + 4;
    const int textHeight = qMax(int(std::ceil(QFontMetricsF(metrics).height())), 14) + 2;
    QStyleOptionComboBox option;
    initStyleOption(&option);
    return style()->sizeFromContents(QStyle::CT_ComboBox, &option,
                                     QSize(width, qMax(textHeight, icon.height() + 2)), this);
}

QSize FlagComboBox::minimumSizeHint() const
{
    return sizeHint();
}

void FlagComboBox::initStyleOption(QStyleOptionComboBox *option) const
{
    QComboBox::initStyleOption(option);
    option->iconSize = FlagSize;
}
