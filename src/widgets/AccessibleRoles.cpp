/*
 * Replaces the accessible interface Qt would give a widget with one of another role. Panels get a
 * plain QAccessibleWidget with the dialog role, buttons an AccessibleRadio that reads its state
 * from the button at each query.
 */
#include "widgets/AccessibleRoles.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QRegularExpression>

namespace {

class AccessibleRadio : public QAccessibleWidget
{
public:
    explicit AccessibleRadio(QAbstractButton *button) : QAccessibleWidget(button, QAccessible::RadioButton) {}

    // An accessible name set on the button wins over its caption.
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && button()->accessibleName().isEmpty())
            return button()->text();
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = true;
        s.checked = button()->isChecked();
        return s;
    }

    QStringList actionNames() const override
    {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }

    // The press goes through click(), so a disabled button ignores it and the button's signals
    // fire as for the pointer.
    void doAction(const QString &action) override
    {
        if (action == pressAction())
            button()->click();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    QAbstractButton *button() const { return static_cast<QAbstractButton *>(widget()); }
};

// Qt's own interfaces for its widgets are asked before any factory installed later, so the interface
// of the control is replaced in Qt's register instead: the one made before, if any, goes.
void replaceInterface(QAccessibleInterface *replacement)
{
    // The query creates and registers Qt's interface if there was none yet, so it has to be
    // deleted by its ID before the replacement, which the register then owns, takes its place.
    if (QAccessibleInterface *made = QAccessible::queryAccessibleInterface(replacement->object()))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
    QAccessible::registerAccessibleInterface(replacement);
}

} // namespace

void ExposeAsDialog(QWidget *panel)
{
    replaceInterface(new QAccessibleWidget(panel, QAccessible::Dialog));
}

void DescribeDialog(QWidget *panel, const QString &text)
{
    // Blank lines are dropped: "Title\n\nOne\r\nTwo" gives the name "Title" and the description
    // "One\nTwo". An empty text clears both.
    static const QRegularExpression lineBreak(QStringLiteral("\r?\n"));
    QStringList lines = text.split(lineBreak, Qt::SkipEmptyParts);
    panel->setAccessibleName(lines.isEmpty() ? QString() : lines.takeFirst());
    panel->setAccessibleDescription(lines.join(QLatin1Char('\n')));
}

void ExposeAsRadioButton(QAbstractButton *button)
{
    replaceInterface(new AccessibleRadio(button));
}
