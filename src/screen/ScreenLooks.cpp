#include "ScreenLooks.h"

#include <QFile>
#include <QStyle>
#include <QWidget>

// Resources of a static library are registered by hand, from outside any namespace.
static void registerEmbeddedResources()
{
    Q_INIT_RESOURCE(pictures);
    Q_INIT_RESOURCE(style);
}

void initScreenResources()
{
    registerEmbeddedResources();
}

QString screenStyleSheet()
{
    QFile file(QStringLiteral(":/style/quizmark.qss"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

void setStyleName(QWidget *widget, const QString &styleName)
{
    setLookProperty(widget, "styleName", styleName);
}

void setLookProperty(QWidget *widget, const char *property, const QString &value)
{
    if (widget->property(property).toString() == value)
        return;
    widget->setProperty(property, value);
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
    widget->update();
}

void setTextColour(QWidget *widget, const QColor &colour)
{
    const QString sheet = QStringLiteral("color: %1;").arg(colour.name(QColor::HexArgb));
    if (widget->styleSheet() != sheet)  // a new sheet re-styles the widget: only when it changes
        widget->setStyleSheet(sheet);
}
