#include "Fades.h"

#include <QGraphicsOpacityEffect>
#include <QPropertyAnimation>
#include <QWidget>

void FadeIn(QWidget *widget)
{
    auto *effect = new QGraphicsOpacityEffect(widget);
    effect->setOpacity(0.0);
    widget->setGraphicsEffect(effect);  // replaces, and deletes, an earlier effect
    widget->show();
    auto *fade = new QPropertyAnimation(effect, "opacity", effect);
    fade->setDuration(FadeMs);
    fade->setStartValue(0.0);
    fade->setEndValue(1.0);
    // Without the effect the widget draws directly again, crisp and cheaper.
    QObject::connect(fade, &QPropertyAnimation::finished, widget, [widget] { widget->setGraphicsEffect(nullptr); });
    fade->start(QAbstractAnimation::DeleteWhenStopped);
}
