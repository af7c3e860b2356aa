// The confirm/skip panel over the question, after the Answer button or when a question's time runs out:
// Validate, Skip, or Cancel to go back to the question.
#pragma once

#include <QFrame>

#include <memory>

class ProgramFocus;

namespace Ui {
class ConfirmSkipPanel;
}

class ConfirmSkipPanel : public QFrame
{
    Q_OBJECT

public:
    explicit ConfirmSkipPanel(QWidget *window);
    ~ConfirmSkipPanel() override;

    void retranslate();
    // Cancel only while the question's time lasts; Validate only for a question with an answer to
    // confirm (one of a type this client knows).
    void ShowConfermaSalta(bool expired, bool known);
    void HideConfermaSalta();
    void ButtonConfermaSaltaClick(int tag);

Q_SIGNALS:
    // 0 Validate, 1 Skip, -1 Cancel.
    void answered(int tag);

private:
    std::unique_ptr<Ui::ConfirmSkipPanel> ui;
    ProgramFocus *m_focus;
};
