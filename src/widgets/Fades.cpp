/*
 * Animates a widget's opacity through a graphics effect that owns its animation, so replacing or
 * clearing the effect also ends a running fade. FadeIn drops the effect once it finishes. FadeTo
 * leaves it in place, because the effect is what holds the reduced opacity.
 */
#include "widgets/Fades.h"

#include <QGraphicsOpacityEffect>
#include <QPropertyAnimation>
#include <QWidget>

namespace {

QPropertyAnimation *fade(QWidget *widget, double from, double to)
{
    auto *effect = new QGraphicsOpacityEffect(widget);
    effect->setOpacity(from);
    widget->setGraphicsEffect(effect); // replaces, and deletes, an earlier effect and its animation
    auto *animation = new QPropertyAnimation(effect, "opacity", effect);
    animation->setDuration(FadeMs);
    animation->setStartValue(from);
    animation->setEndValue(to);
    animation->start(QAbstractAnimation::DeleteWhenStopped);
    return animation;
}

} // namespace

void FadeIn(QWidget *widget)
{
    widget->show();
    auto *animation = fade(widget, 0.0, 1.0);
    // Without the effect the widget draws directly again, crisp and cheaper.
    QObject::connect(animation, &QPropertyAnimation::finished, widget,
                     [widget] { widget->setGraphicsEffect(nullptr); });
}

void FadeTo(QWidget *widget, double opacity)
{
    // Read before fade replaces the effect: a fade interrupted at 0.7 continues from 0.7 instead
    // of jumping.
    const auto *current = qobject_cast<QGraphicsOpacityEffect *>(widget->graphicsEffect());
    fade(widget, current ? current->opacity() : 1.0, opacity);
}

void ClearFade(QWidget *widget)
{
    widget->setGraphicsEffect(nullptr);
}
