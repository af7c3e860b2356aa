// Enter and Return press the focused button of a window, as Space does. Outside dialogs Qt's push
// buttons ignore Enter and tool buttons never take it; students working from the keyboard expect it.
#pragma once

#include <QObject>

class QWidget;

class EnterPressesButtons : public QObject
{
    Q_OBJECT

public:
    // Watches the key presses of every button of window, those made later included.
    explicit EnterPressesButtons(QWidget *window);
    ~EnterPressesButtons() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_window;
};
