// Option boxes that offer one choice among them (check boxes drawn with pictures) read and moved as a
// radio group: one keyboard stop for the group, the chosen option; the arrow keys choose the
// neighbouring option by clicking it, so the boxes' click handler stays the one way a choice changes;
// a screen reader meets radio buttons with their checked state.
#pragma once

#include <QObject>

#include <vector>

class QAbstractButton;

class RadioGroup : public QObject
{
    Q_OBJECT

public:
    // The buttons in the order the arrow keys go through them.
    RadioGroup(std::vector<QAbstractButton *> buttons, QObject *parent);

    // The one option Tab stops at: the chosen one, or the first that can be chosen.
    QAbstractButton *tabStop() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void updateTabStop();
    // The next option from one that can be chosen (enabled and shown), step +1 or -1, going round.
    QAbstractButton *neighbour(QAbstractButton *from, int step) const;

    std::vector<QAbstractButton *> m_buttons;
};
