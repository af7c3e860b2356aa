/*
 * Draws the closed box at FlagSize through the style option, and makes that the real icon size
 * when the popup opens.
 */
#include "widgets/FlagComboBox.h"

#include <QStyleOptionComboBox>

FlagComboBox::FlagComboBox(QWidget *parent) : QComboBox(parent) {}

void FlagComboBox::showPopup()
{
    if (iconSize() != FlagSize)
        setIconSize(FlagSize);
    QComboBox::showPopup();
}

void FlagComboBox::initStyleOption(QStyleOptionComboBox *option) const
{
    QComboBox::initStyleOption(option);
    option->iconSize = FlagSize;
}
