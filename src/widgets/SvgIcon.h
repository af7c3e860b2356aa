// Icons drawn from the embedded SVG pictures.
#pragma once

#include <QIcon>
#include <QString>

// An icon drawn from an SVG file, read only when first painted: an icon made through QIcon(file)
// loads an icon plugin and parses the whole picture at once, only to check it, and again to draw.
// Sizes keep the picture's proportions; the disabled and selected looks are derived by the style.
QIcon SvgIcon(const QString &file);

class QWidget;

// The file of an embedded picture, by name ("OK" is ":/pictures/OK.svg").
QString PictureFile(const QString &name);

// Gives part and every button within it the icon its "svgIcon" property names, as the .ui files
// name them.
void SetSvgIcons(QWidget *part);
