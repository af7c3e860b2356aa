#include "screen/Captions.h"

#include "shell/ControlTexts.h"

#include <QAbstractButton>
#include <QHash>
#include <QLabel>

namespace {
QString oneLine(const QString &text)
{
    return QString(text).replace(QLatin1String("\r\n"), QLatin1String(" "));
}
} // namespace

void SetCaption(QWidget *control, const QString &text)
{
    if (auto *label = qobject_cast<QLabel *>(control))
        label->setText(text);
    else if (auto *button = qobject_cast<QAbstractButton *>(control))
        button->setText(text);
    control->setAccessibleName(oneLine(text));
}

void ShowCaptions(QWidget *part)
{
    // One walk over the part's controls rather than a search of the whole part for every text.
    QHash<QString, QWidget *> named;
    for (QWidget *control : part->findChildren<QWidget *>())
        if (!named.contains(control->objectName())) // the first found, as a search would give
            named.insert(control->objectName(), control);
    for (const ControlText &entry : ControlCaptions())
        if (QWidget *control = named.value(QLatin1String(entry.control)))
            SetCaption(control, *entry.text);
    for (const ControlText &entry : AccessibleNames())
        if (QWidget *control = named.value(QLatin1String(entry.control)))
            control->setAccessibleName(oneLine(*entry.text));
}
