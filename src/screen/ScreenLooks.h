// The window's looks: its embedded pictures and style sheet, and the one way a control changes
// its named style at run time.
#pragma once

#include <QColor>
#include <QPoint>
#include <QSize>
#include <QString>

#include <functional>

class QLabel;
class QWidget;

// Registers the pictures and the style sheet embedded in this library; call once before any
// control or icon refers to them.
void InitScreenResources();

struct LookSettings;

// Which rules of the style sheet: all of them, or only those the controls made at start can match.
enum class SheetRules { All, Start };

// The application's style sheet, in the look the student chose.
QString ScreenStyleSheet(const LookSettings &looks, SheetRules rules = SheetRules::All);

// Gives a control another named style (the "styleName" property the style sheet selects on)
// and lets the style sheet apply at once.
void SetStyleName(QWidget *widget, const QString &styleName);

// Sets any property the style sheet selects on (styleName, pictureName) and re-applies the style sheet.
void SetLookProperty(QWidget *widget, const char *property, const QString &value);

// The text colour of one control, over what the style sheet gives it.
void SetTextColour(QWidget *widget, const QColor &colour);

// Runs work once, just before widget is first shown: what a hidden panel needs only to be seen
// (its pictures, costly controls) is left out of the client's start.
void WhenFirstShown(QWidget *widget, std::function<void()> work);

// The picture of label, read from file once the label is first shown.
void SetPictureWhenShown(QLabel *label, const QString &file);

// Sizes a panel laid over the window to its texts: its designed size or, where its texts need more,
// as wide as its layout needs and as high as that width takes.
void FitPanelToTexts(QWidget *panel, QSize designed);

// Places a panel laid over the window where it was designed to stand, moved in as far as a smaller
// window needs to show it whole, and keeps it there as either changes size.
void PlaceOverWindow(QWidget *panel, QPoint designed);
