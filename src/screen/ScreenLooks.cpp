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
    widget->setProperty("styleName", styleName);
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
    widget->update();
}
