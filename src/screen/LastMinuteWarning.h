// The warning that a Test limited in time as a whole ends in a minute, over the question, which stays
// usable under it.
#pragma once

#include <QFrame>

#include <memory>

namespace Ui {
class LastMinuteWarning;
}

class LastMinuteWarning : public QFrame
{
    Q_OBJECT

public:
    explicit LastMinuteWarning(QWidget *window);
    ~LastMinuteWarning() override;

    void retranslate();
    void ShowWarningGlo();
    void HideWarningGlo();

Q_SIGNALS:
    // The student closed the warning.
    void closed();

private:
    std::unique_ptr<Ui::LastMinuteWarning> ui;
};
