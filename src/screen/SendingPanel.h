// The sending of a Test's answers to the server: under way, sent (with the fingerprint of what was
// sent), or kept on the workstation with the Test code that lets the teacher collect them, and then
// sent again on request.
#pragma once

#include <QFrame>

#include <memory>

namespace Ui {
class SendingPanel;
}
class Announcer;
class ProgramFocus;

class SendingPanel : public QFrame
{
    Q_OBJECT

public:
    explicit SendingPanel(QWidget *window);
    ~SendingPanel() override;

    void retranslate();
    // Shows the panel above the window's screens while the answers are being sent.
    void ShowControlliEsito();
    // The student sends the answers once more: the panel shows the attempt under way.
    void ButtonInviaClick();
    // The sending again is at its attempt-th connection attempt.
    void ShowConnectAttempt(int attempt);
    // Completes the panel when the delivery has ended.
    void ShowDeliveryOutcome(bool sent, const QString &fingerprint);

Q_SIGNALS:
    void resendRequested();
    void closeRequested();

private:
    void showOutcomeText(const QString &text);

    std::unique_ptr<Ui::SendingPanel> ui;
    Announcer *m_announcer;
    ProgramFocus *m_focus;
};
