// Renders a widget, as it stands, into a picture file.
#pragma once

#include <QString>

class QWidget;

// Runs the event loop until layout requests and polishing (posted events) and the fades of
// panels are over, so the window shows its settled look.
void settleLooks();

// Lets pending layout and style work finish, then saves the widget's look to path (the format
// follows the file suffix). Returns whether the file was written.
bool renderWidget(QWidget *widget, const QString &path);
