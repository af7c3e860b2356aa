// The screens and panels of the window on their own: each puts the texts of the language chosen after
// it was made on its controls, the composed ones included, and tells the window what the student did.
#include "support/Control.h"

#include "screen/AccessScreen.h"
#include "screen/ConfirmSkipPanel.h"
#include "screen/InformationPanel.h"
#include "screen/LastMinuteWarning.h"
#include "screen/QrScanPanel.h"
#include "screen/ResultPanel.h"
#include "screen/ScreenLooks.h"
#include "screen/SendingPanel.h"
#include "screen/TestScreen.h"
#include "screen/WelcomeScreen.h"
#include "shell/ClientState.h"
#include "shell/ScriptedDialogs.h"
#include "shell/Texts.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QSignalSpy>
#include <QtTest>

// The tests make a bare parent widget first and the panels after it, all on the stack. The panels
// are thus destroyed before their parent, which would otherwise try to delete children it did not
// allocate. Keep that order in new tests.
class ScreenPanelsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this once, before the first test function, so the resources are set up before
    // any screen is made.
    void initTestCase() { InitScreenResources(); }
    // The language is shared by the whole process. Qt Test calls this after each test function and
    // each data row, so a test that chooses no language starts from English whatever ran before
    // it.
    void cleanup() { SetLanguageTexts(LanguageEnglish); }

    // Each row holds the exact text expected in one language. The texts are compared whole, so the
    // blank at the end of "Scan QR code " counts.
    void retranslateShowsTheNewLanguage_data()
    {
        QTest::addColumn<quint8>("language");
        QTest::addColumn<QString>("comments");
        QTest::addColumn<QString>("scan");
        QTest::addColumn<QString>("close");
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("validate");
        QTest::addColumn<QString>("send");
        QTest::addColumn<QString>("ending");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("keyword");
        QTest::newRow("Italian") << quint8(LanguageItalian) << "Software per Test sommativi"
                                 << "Scansione codice QR "
                                 << "Chiudi"
                                 << "ver. 2.5.0 - 64 bit"
                                 << "ESITO"
                                 << "Conferma"
                                 << "Invia"
                                 << "IL TEST TERMINERÀ TRA 1 MINUTI."
                                 << "Rispondi"
                                 << "Parola chiave 5";
        QTest::newRow("Portuguese") << quint8(LanguagePortuguese) << "Software para Provas somativas"
                                    << "Escanear o código QR "
                                    << "Fechar"
                                    << "ver. 2.5.0 - 64 bit"
                                    << "RESULTADO"
                                    << "Confirmar"
                                    << "Enviar"
                                    << "A PROVA TERMINARÁ EM 1 MINUTOS."
                                    << "Responder"
                                    << "Palavra-chave 5";
        QTest::newRow("English") << quint8(LanguageEnglish) << "Software for in-class Tests"
                                 << "Scan QR code "
                                 << "Close"
                                 << "ver. 2.5.0 - 64 bit"
                                 << "RESULT"
                                 << "Validate"
                                 << "Send"
                                 << "THE TEST WILL END IN 1 MINUTES."
                                 << "Answer"
                                 << "Keyword 5";
    }
    // The panels are made in one language, the texts are switched, and each panel is told to
    // retranslate. Only then are the controls read, so a text that a panel sets only when it is
    // made would still be in the old language and fail.
    void retranslateShowsTheNewLanguage()
    {
        // Only the columns used as variables are fetched. QTEST looks up its expected value by
        // column name, so the other columns need no QFETCH.
        QFETCH(quint8, language);
        // Made in another language, so that the texts must change.
        SetLanguageTexts(language == LanguageItalian ? LanguagePortuguese : LanguageItalian);
        // The version label is composed from this value: 2.5.0 becomes "ver. 2.5.0 - 64 bit" in
        // the rows. It is set before the panels are made, so they find it at any time.
        Client().AppVersion = QStringLiteral("2.5.0");
        QWidget window;
        ScriptedDialogs dialogs;
        InformationPanel info(&window);
        // The camera function is left empty, as this test starts no scan.
        QrScanPanel scan(dialogs, {}, &window);
        ResultPanel result(&window);
        SendingPanel sending(&window);
        ConfirmSkipPanel confirm(&window);
        LastMinuteWarning warning(&window);
        TestScreen screen(&window);

        // The switch comes before the calls to retranslate, which are to put the texts now in
        // force on the controls.
        SetLanguageTexts(language);
        info.retranslate();
        scan.retranslate();
        result.retranslate();
        sending.retranslate();
        confirm.retranslate();
        warning.retranslate();
        screen.retranslate();
        // QTEST compares the value with the column of that name in the current row.
        QTEST(Control<QLabel>(info, "LabelComments")->text(), "comments");
        QTEST(Control<QLabel>(info, "LabelVersion")->text(), "version");
        QTEST(Control<QAbstractButton>(info, "ButtonChiudiInfo")->accessibleName(), "close");
        QTEST(Control<QLabel>(scan, "LabelScanQRCode")->text(), "scan");
        QTEST(Control<QAbstractButton>(scan, "ButtonCloseQRScan")->accessibleName(), "close");
        QTEST(Control<QLabel>(result, "LabelFixEsito")->text(), "result");
        QTEST(Control<QAbstractButton>(confirm, "ButtonConferma")->text(), "validate");
        QTEST(Control<QAbstractButton>(sending, "ButtonInvia")->text(), "send");
        QTEST(Control<QAbstractButton>(screen, "BitBtnRispondi")->text(), "answer");
        // The keyword fields are numbered, their names read out as shown.
        QTEST(Control<QLabel>(screen, "LabelParolaChiave5")->text(), "keyword");
        // The same column serves the label and the field, so what a screen reader says for field 5
        // must equal the label shown beside it, such as "Keyword 5".
        QTEST(Control<QLineEdit>(screen, "EditParolaCOM5")->accessibleName(), "keyword");
        QFETCH(QString, ending); // the rest of the warning is on a line of its own
        // Section 0 to 0 is what stands before the first carriage return. In English that leaves
        // "THE TEST WILL END IN 1 MINUTES." and drops the lines after it.
        QCOMPARE(Control<QLabel>(warning, "LabelWarnGlo")->text().section(QLatin1Char('\r'), 0, 0), ending);
    }

    // The start screens too, the welcome screen's status line composed anew in the new language.
    void startScreensShowTheNewLanguage_data()
    {
        QTest::addColumn<quint8>("language");
        QTest::addColumn<QString>("example");
        QTest::addColumn<QString>("languageBox");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("heading");
        // The Italian heading has its own line break inside the text, as \r\n, while the English
        // one is a single line. The comparison is exact, so the break must match too.
        QTest::newRow("Italian") << quint8(LanguageItalian) << "TEST di esempio"
                                 << "Lingua"
                                 << "0A1B2C3D connesso a 10.0.0.5:6573"
                                 << "Postazione connessa. Clicca su\r\n\"Richiedi il TEST\" per iniziare.";
        QTest::newRow("English") << quint8(LanguageEnglish) << "Example TEST"
                                 << "Language"
                                 << "0A1B2C3D connected to 10.0.0.5:6573"
                                 << "Workstation connected. To start, click on \"TEST request\".";
    }
    // Both rows start from Portuguese, which is neither of the expected languages, so each text
    // has to change for the test to pass.
    void startScreensShowTheNewLanguage()
    {
        QFETCH(quint8, language);
        SetLanguageTexts(LanguagePortuguese);
        QWidget window;
        ScriptedDialogs dialogs;
        AccessScreen access(dialogs, &window);
        WelcomeScreen welcome(dialogs, &window);
        welcome.AggiornaLabel({true, false, QStringLiteral("0A1B2C3D"), QStringLiteral("10.0.0.5:6573")});

        SetLanguageTexts(language);
        access.retranslate();
        welcome.retranslate();
        QTEST(Control<QAbstractButton>(access, "ButtonProva")->text(), "example");
        QTEST(Control<QComboBox>(access, "ComboBoxLang")->accessibleName(), "languageBox");
        QTEST(Control<QLabel>(welcome, "LabelFixWaitConn")->text(), "status");
        QTEST(Control<QLabel>(welcome, "LabelFixInfo")->text(), "heading");
    }

    // Without a camera to make, a scan is refused with the reason given and the panel stays hidden.
    void scanWithoutCameraShowsWhy()
    {
        QWidget window;
        ScriptedDialogs dialogs;
        // The camera comes from a function passed in, so the test can play a machine without one:
        // two null pointers and the reason to show.
        QrScanPanel scan(
            dialogs,
            [] {
                return QrCamera{nullptr, nullptr, QStringLiteral("no reader here")};
            },
            &window);
        // A child of a hidden window is never visible. The window is shown so that the last check
        // speaks of the panel itself.
        window.show();
        scan.ButtonQRScanClick();
        // A failed QCOMPARE leaves the test function, so first() below is not reached on an empty
        // list.
        QCOMPARE(dialogs.messages.size(), 1);
        QCOMPARE(dialogs.messages.first().text, QStringLiteral("no reader here"));
        QCOMPARE(dialogs.messages.first().kind, Dialogs::Kind::Error);
        QVERIFY(!scan.isVisible());
    }

    // Validate and the close button go to the window, which asks the run and the server.
    void testScreenTellsValidateAndClose()
    {
        QWidget window;
        TestScreen screen(&window);
        window.show();
        // A spy records only what is emitted after it is made, so both exist before the first
        // press.
        QSignalSpy answer(&screen, &TestScreen::answerPressed);
        QSignalSpy close(&screen, &TestScreen::closeRequested);
        // Their bars show only once a Test starts: the buttons are pressed without the pointer.
        auto *validate = Control<QAbstractButton>(screen, "BitBtnRispondi");
        // click() does nothing on a disabled button, hence this step before it.
        validate->setEnabled(true);
        validate->click();
        QCOMPARE(answer.count(), 1);
        QCOMPARE(close.count(), 0);
        Control<QAbstractButton>(screen, "ButtonMobileChiudi")->click();
        // Both counts are checked after each press, which shows that neither button sends the
        // other's signal as well.
        QCOMPARE(close.count(), 1);
        QCOMPARE(answer.count(), 1);
    }

    // The tag is the number the panel sends with its answer: 0 to validate, 1 to skip, -1 to
    // cancel.
    void confirmSkipPanelTellsTheButtonPressed_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("tag");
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
        // Not expired and of a known type is the case in which both Cancel and Validate are
        // enabled. With other arguments one of the rows would click a disabled button and get no
        // signal.
        panel.ShowConfermaSalta(false, true);
        QSignalSpy answered(&panel, &ConfirmSkipPanel::answered);
        // The characters given by qPrintable last until the end of this statement, which covers
        // the lookup by name.
        QTest::mouseClick(Control<QAbstractButton>(panel, qPrintable(button)), Qt::LeftButton);
        QCOMPARE(answered.count(), 1);
        // The first call recorded by the spy, then its first argument, which is the tag.
        QCOMPARE(answered.first().first().toInt(), tag);
    }

    // Once the question's time is out it cannot be cancelled; a question of a type the client does not
    // know cannot be confirmed: Skip is what is left, and has the focus.
    void confirmSkipPanelOffersWhatTheQuestionAllows_data()
    {
        // The two flags act apart from each other: expired decides on Cancel, known decides on
        // Validate and on where the focus goes. The four rows cover every combination.
        QTest::addColumn<bool>("expired");
        QTest::addColumn<bool>("known");
        QTest::addColumn<QString>("focused");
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
        // The application has a focus widget only while one of its windows is active, so the focus
        // check below needs this wait.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        panel.ShowConfermaSalta(expired, known);
        QTRY_VERIFY(panel.isVisible());
        QCOMPARE(Control<QWidget>(panel, "ButtonAnnulla")->isEnabled(), !expired);
        QCOMPARE(Control<QWidget>(panel, "ButtonConferma")->isEnabled(), known);
        // The title too depends on whether the time is out.
        QCOMPARE(Control<QLabel>(panel, "LabelTitConferma")->text(), ConfirmText(expired));
        // The row "unknown type" expects ButtonSalta here: Validate is disabled, so the focus must
        // not be on it.
        QTEST(QApplication::focusWidget()->objectName(), "focused");
        panel.HideConfermaSalta();
        QVERIFY(!panel.isVisible());
    }

    // The panel must both hide itself and tell the window, with one signal for one press of OK.
    void lastMinuteWarningClosesOnOK()
    {
        QWidget window;
        LastMinuteWarning warning(&window);
        window.show();
        warning.ShowWarningGlo();
        QTRY_VERIFY(warning.isVisible());
        QSignalSpy closed(&warning, &LastMinuteWarning::closed);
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
        // The order matters: the panel is first shown as sending, and the failed outcome then
        // brings up Send and Close. A mouse click needs both buttons visible.
        panel.ShowControlliEsito();
        panel.ShowDeliveryOutcome(false, QString());
        QSignalSpy resend(&panel, &SendingPanel::resendRequested);
        QSignalSpy close(&panel, &SendingPanel::closeRequested);
        auto *progress = Control<QProgressBar>(panel, "ProgressBarRiinvio");

        QTest::mouseClick(Control<QAbstractButton>(panel, "ButtonInvia"), Qt::LeftButton);
        QCOMPARE(resend.count(), 1);
        // The bar appears from the press alone, before any attempt is reported.
        QVERIFY(progress->isVisible());
        // The attempt number is the value of the bar, so attempt 2 must read 2.
        panel.ShowConnectAttempt(2);
        QCOMPARE(progress->value(), 2);
        // A second failure ends the attempts under way: the bar goes and the panel can be closed.
        panel.ShowDeliveryOutcome(false, QString());
        QVERIFY(!progress->isVisible());
        QTest::mouseClick(Control<QAbstractButton>(panel, "ButtonChiudi"), Qt::LeftButton);
        QCOMPARE(close.count(), 1);
        // Still one from the earlier press, so Close did not ask for another sending.
        QCOMPARE(resend.count(), 1);
    }
};

// Makes the main function with its QApplication and runs the private slots as tests. The moc file
// included below is needed because a class with Q_OBJECT is defined in this source file.
QTEST_MAIN(ScreenPanelsTest)
#include "tst_screenpanels.moc"
