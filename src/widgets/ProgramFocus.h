// Focus moved by the program rather than the student. A key that acts on a control (Space, Enter,
// Return) pressed within GuardMs of such a move is dropped: it was meant for the control that had
// the focus before, as when time runs out and Validate takes the focus under a Space meant for
// TRUE or FALSE.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>

#include <functional>

class QWidget;

class ProgramFocus : public QObject
{
    Q_OBJECT

public:
    static constexpr qint64 GuardMs = 500;

    // clock: milliseconds from any fixed start; the default is a monotonic clock.
    explicit ProgramFocus(QObject *parent = nullptr, std::function<qint64()> clock = {});
    ~ProgramFocus() override;

    // Gives widget the keyboard focus and starts the guard.
    void moveTo(QWidget *widget);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::function<qint64()> m_clock;
    QElapsedTimer m_since;
    QPointer<QWidget> m_target;
    qint64 m_movedAt = 0;
    bool m_held = false; // a key that acts may be held down since the move: its repeats are dropped
};
