// Pictures and labels that act on a left click, while they are enabled: the information panel's
// brand, the labels beside the welcome screen's buttons.
#pragma once

#include <QObject>

#include <functional>
#include <utility>
#include <vector>

class QAbstractButton;
class QWidget;

class ClickActions : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    void add(QWidget *widget, std::function<void()> action);
    // The label clicks its button, so it acts exactly when the button does (a disabled button ignores
    // the click).
    void addLabelOf(QWidget *label, QAbstractButton *button);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::vector<std::pair<QWidget *, std::function<void()>>> m_actions;
};
