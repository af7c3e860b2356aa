// Renders a widget, as it stands, into a picture file.
#pragma once

#include <QString>

class QWidget;

// Lets pending layout and style work finish, then saves the widget's look to path (the format
// follows the file suffix). Returns whether the file was written.
bool renderWidget(QWidget *widget, const QString &path);
