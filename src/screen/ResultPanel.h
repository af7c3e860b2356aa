// The result of a Test: how many questions of each kind were answered right, partly right, or skipped.
#pragma once

#include <QFrame>

#include <memory>

namespace Ui {
class ResultPanel;
}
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

private:
    std::unique_ptr<Ui::ResultPanel> ui;
};
