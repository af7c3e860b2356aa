// The result of a Test: how many questions of each kind were answered right, partly right, or skipped,
// and Close, which closes the program. Read as a dialog whose description holds every figure.
#pragma once

#include <QFrame>

#include <array>
#include <memory>
#include <utility>

namespace Ui {
class ResultPanel;
}
class ProgramFocus;
class QLabel;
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
    // Each row's caption and figure, in the order shown.
    std::array<std::pair<QLabel *, QLabel *>, 6> rows() const;
    void describe();
    // The panel as wide as its rows need, within the window, and as high as that width takes.
    void fitToTexts();

    std::unique_ptr<Ui::ResultPanel> ui;
    ProgramFocus *m_focus;
};
