/*
 * Builds the default font and sets it for the whole application.
 */
#include "shell/FontSetup.h"

#include <QGuiApplication>

QFont DefaultFont()
{
    QFont font(QStringLiteral("Lato"));
    font.setPointSizeF(10.0);
    return font;
}

void InstallDefaultFontService()
{
    QGuiApplication::setFont(DefaultFont());
}
