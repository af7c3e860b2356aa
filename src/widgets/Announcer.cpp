/*
 * Speaks a text through an accessibility alert: the constructor registers a factory that gives
 * Announcer widgets the alert role, and announce renames the hidden one-pixel widget before
 * showing it and sending the event.
 */
#include "widgets/Announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {

QAccessibleInterface *alertOf(const QString &className, QObject *object)
{
    if (className != QLatin1String("Announcer") || !object->isWidgetType())
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::AlertMessage);
}

} // namespace

Announcer::Announcer(QWidget *parent) : QWidget(parent)
{
    // The initializer of a function-local static runs once, so further announcers do not install
    // the factory again.
    static const bool registered = [] {
        QAccessible::installFactory(alertOf);
        return true;
    }();
    Q_UNUSED(registered);
    setObjectName(QStringLiteral("Announcer"));
    setFixedSize(1, 1);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

void Announcer::announce(const QString &text)
{
    hide();
    setAccessibleName(text);
    show(); // shown anew: the alert is spoken again, even with the same text
    QAccessibleEvent alert(this, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}
