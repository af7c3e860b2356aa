// The result of a Test: how many questions of each kind were answered right, partly right, or skipped,
// and Close, which closes the program. Read as a dialog whose description holds every figure.
#pragma once

#include <QFrame>

#include <memory>

namespace Ui {
class ResultPanel;
}
class ProgramFocus;
struct ResultCounters;
struct TestCounts;

class ResultPanel : public QFrame
{
    Q_OBJECT

public:
    explicit ResultPanel(QWidget *window);
    ~ResultPanel() override;

    void retranslate();
    // Fills in the counts of a scored Test, each against the questions it could reach.
    void MostraValutazione(const ResultCounters &result, const TestCounts &counts);

Q_SIGNALS:
    void closeRequested();

protected:
    // Shown at the end of the Test, the panel takes the focus on its Close button.
    void showEvent(QShowEvent *event) override;

private:
    void describe();

    std::unique_ptr<Ui::ResultPanel> ui;
    ProgramFocus *m_focus;
};
