// The notice panels of a Test on their own: texts in the language chosen after they were made, and
// what each tells the window when the student uses it.
#include "support/Control.h"

#include "screen/ConfirmSkipPanel.h"
#include "screen/LastMinuteWarning.h"
#include "screen/ResultPanel.h"
#include "screen/ScreenLooks.h"
#include "screen/SendingPanel.h"
#include "shell/Texts.h"

#include <QAbstractButton>
#include <QLabel>
#include <QProgressBar>
#include <QSignalSpy>
#include <QtTest>

// Builds each panel directly on a plain parent widget, calls its show methods as the window would,
// then finds its child controls by object name to read their state or click them. Signal spies
// count what a click emits. The one state the tests share is the current language, which is set
// globally and put back after each row. The data functions feed the test of the same name, one run
// per row.
class TestPanelsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs once, before any panel is built.
    void initTestCase() { InitScreenResources(); }
    // Runs after each data row too, so a row that switched to Italian or Portuguese does not pass
    // its language on to the next test.
    void cleanup() { SetLanguageTexts(LanguageEnglish); }

    void retranslateShowsTheNewLanguage_data()
    {
        QTest::addColumn<quint8>("language");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("validate");
        QTest::addColumn<QString>("send");
        QTest::addColumn<QString>("ending");
        QTest::newRow("Italian") << quint8(LanguageItalian) << "ESITO"
                                 << "Conferma"
                                 << "Invia"
                                 << "IL TEST TERMINERÀ TRA 1 MINUTI.";
        QTest::newRow("Portuguese") << quint8(LanguagePortuguese) << "RESULTADO"
                                    << "Confirmar"
                                    << "Enviar"
                                    << "A PROVA TERMINARÁ EM 1 MINUTOS.";
        QTest::newRow("English") << quint8(LanguageEnglish) << "RESULT"
                                 << "Validate"
                                 << "Send"
                                 << "THE TEST WILL END IN 1 MINUTES.";
    }
    void retranslateShowsTheNewLanguage()
    {
        // The Italian row starts in Portuguese, the other two in Italian, so no row starts in the
        // language it expects.
        QFETCH(quint8, language);
        // Made in another language, so that the texts must change.
        SetLanguageTexts(language == LanguageItalian ? LanguagePortuguese : LanguageItalian);
        // Declared before the panels so that it is destroyed last: each panel then detaches itself
        // from its parent, which would otherwise try to delete an object on the stack.
        QWidget window;
        ResultPanel result(&window);
        SendingPanel sending(&window);
        ConfirmSkipPanel confirm(&window);
        LastMinuteWarning warning(&window);

        // The panels exist by now, so the expected texts can only show if the retranslate calls
        // replace those set earlier.
        SetLanguageTexts(language);
        result.retranslate();
        sending.retranslate();
        confirm.retranslate();
        warning.retranslate();
        QTEST(Control<QLabel>(result, "LabelFixEsito")->text(), "result");
        QTEST(Control<QAbstractButton>(confirm, "ButtonConferma")->text(), "validate");
        QTEST(Control<QAbstractButton>(sending, "ButtonInvia")->text(), "send");
        QFETCH(QString, ending); // the rest of the warning is on a line of its own
        // Takes what stands before the first carriage return, or the whole text if there is none.
        QCOMPARE(Control<QLabel>(warning, "LabelWarnGlo")->text().section(QLatin1Char('\r'), 0, 0), ending);
    }

    void confirmSkipPanelTellsTheButtonPressed_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("tag");
        // The tag is the number the answered signal carries: 0 confirms, 1 skips, -1 goes back to
        // the question.
        QTest::newRow("Validate") << "ButtonConferma" << 0;
        QTest::newRow("Skip") << "ButtonSalta" << 1;
        QTest::newRow("Cancel") << "ButtonAnnulla" << -1;
    }
    void confirmSkipPanelTellsTheButtonPressed()
    {
        QFETCH(QString, button);
        QFETCH(int, tag);
        QWidget window;
        ConfirmSkipPanel panel(&window);
        window.show();
        // Not expired and of a known type, the one combination that leaves all three buttons
        // enabled; a click on a disabled button would emit nothing.
        panel.ShowConfermaSalta(false, true);
        QSignalSpy answered(&panel, &ConfirmSkipPanel::answered);
        QTest::mouseClick(Control<QAbstractButton>(panel, qPrintable(button)), Qt::LeftButton);
        // The count comes first because taking the first entry of an empty spy is not allowed.
        QCOMPARE(answered.count(), 1);
        QCOMPARE(answered.first().first().toInt(), tag);
    }

    // Once the question's time is out it cannot be cancelled; a question of a type the client does not
    // know cannot be confirmed: Skip is what is left, and has the focus.
    void confirmSkipPanelOffersWhatTheQuestionAllows_data()
    {
        QTest::addColumn<bool>("expired");
        QTest::addColumn<bool>("known");
        QTest::addColumn<QString>("focused");
        // Focus follows the known column alone: expiry disables Cancel but does not move the
        // focus.
        QTest::newRow("open") << false << true << "ButtonConferma";
        QTest::newRow("expired") << true << true << "ButtonConferma";
        QTest::newRow("unknown type") << false << false << "ButtonSalta";
        QTest::newRow("unknown type, expired") << true << false << "ButtonSalta";
    }
    void confirmSkipPanelOffersWhatTheQuestionAllows()
    {
        QFETCH(bool, expired);
        QFETCH(bool, known);
        QWidget window;
        ConfirmSkipPanel panel(&window);
        window.show();
        // Only an active window has a focus widget; without this wait the focus check below could
        // dereference null.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        panel.ShowConfermaSalta(expired, known);
        QTRY_VERIFY(panel.isVisible());
        QCOMPARE(Control<QAbstractButton>(panel, "ButtonAnnulla")->isEnabled(), !expired);
        QCOMPARE(Control<QAbstractButton>(panel, "ButtonConferma")->isEnabled(), known);
        QCOMPARE(Control<QLabel>(panel, "LabelTitConferma")->text(), ConfirmText(expired));
        QTEST(QApplication::focusWidget()->objectName(), "focused");
        // Hiding takes effect at once, so it is checked without a retry.
        panel.HideConfermaSalta();
        QVERIFY(!panel.isVisible());
    }

    void lastMinuteWarningClosesOnOK()
    {
        QWidget window;
        LastMinuteWarning warning(&window);
        window.show();
        warning.ShowWarningGlo();
        QTRY_VERIFY(warning.isVisible());
        QSignalSpy closed(&warning, &LastMinuteWarning::closed);
        // The click is handled before this call returns, so the signal and the hiding can be
        // checked straight after.
        QTest::mouseClick(Control<QAbstractButton>(warning, "ButtonOKWarn"), Qt::LeftButton);
        QCOMPARE(closed.count(), 1);
        QVERIFY(!warning.isVisible());
    }

    // Close ends the window; Send asks for the answers to go again and shows the attempts under way.
    void sendingPanelAsksToCloseOrSendAgain()
    {
        QWidget window;
        SendingPanel panel(&window);
        window.show();
        panel.ShowControlliEsito();
        // A first failed outcome puts the panel in the state where Send and Close can be clicked.
        panel.ShowDeliveryOutcome(false, QString());
        QSignalSpy resend(&panel, &SendingPanel::resendRequested);
        QSignalSpy close(&panel, &SendingPanel::closeRequested);
        auto *progress = Control<QProgressBar>(panel, "ProgressBarRiinvio");

        QTest::mouseClick(Control<QAbstractButton>(panel, "ButtonInvia"), Qt::LeftButton);
        QCOMPARE(resend.count(), 1);
        // The bar shows on the click itself, before any attempt is reported.
        QVERIFY(progress->isVisible());
        // The attempt number becomes the bar's value unchanged: attempt 2 gives 2.
        panel.ShowConnectAttempt(2);
        QCOMPARE(progress->value(), 2);
        // Another failure ends the round of attempts: the bar goes away and Close can be used.
        panel.ShowDeliveryOutcome(false, QString());
        QVERIFY(!progress->isVisible());
        QTest::mouseClick(Control<QAbstractButton>(panel, "ButtonChiudi"), Qt::LeftButton);
        QCOMPARE(close.count(), 1);
        // Still 1 from the earlier Send: closing does not ask for another delivery.
        QCOMPARE(resend.count(), 1);
    }
};

// Supplies a main that creates the application object, which widgets need before they can be
// built.
QTEST_MAIN(TestPanelsTest)
#include "tst_testpanels.moc"
