// The panels laid over the window on their own: each puts the texts of the language chosen after it
// was made on its controls, the composed ones included.
#include "support/Control.h"

#include "screen/AccessScreen.h"
#include "screen/InformationPanel.h"
#include "screen/QrScanPanel.h"
#include "screen/ScreenLooks.h"
#include "screen/WelcomeScreen.h"
#include "shell/ClientState.h"
#include "shell/ScriptedDialogs.h"
#include "shell/Texts.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QtTest>

class ScreenPanelsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { InitScreenResources(); }
    void cleanup() { SetLanguageTexts(LanguageEnglish); }

    void retranslateShowsTheNewLanguage_data()
    {
        QTest::addColumn<quint8>("language");
        QTest::addColumn<QString>("comments");
        QTest::addColumn<QString>("scan");
        QTest::addColumn<QString>("close");
        QTest::addColumn<QString>("version");
        QTest::newRow("Italian") << quint8(LanguageItalian) << "Software per Test sommativi"
                                 << "Scansione codice QR "
                                 << "Chiudi"
                                 << "ver. 2.5.0 - 64 bit";
        QTest::newRow("Portuguese") << quint8(LanguagePortuguese) << "Software para Provas somativas"
                                    << "Escanear o código QR "
                                    << "Fechar"
                                    << "ver. 2.5.0 - 64 bit";
        QTest::newRow("English") << quint8(LanguageEnglish) << "Software for in-class Tests"
                                 << "Scan QR code "
                                 << "Close"
                                 << "ver. 2.5.0 - 64 bit";
    }
    void retranslateShowsTheNewLanguage()
    {
        QFETCH(quint8, language);
        // Made in another language, so that the texts must change.
        SetLanguageTexts(language == LanguageItalian ? LanguagePortuguese : LanguageItalian);
        Client().AppVersion = QStringLiteral("2.5.0");
        QWidget window;
        ScriptedDialogs dialogs;
        InformationPanel info(&window);
        QrScanPanel scan(dialogs, {}, &window);

        SetLanguageTexts(language);
        info.retranslate();
        scan.retranslate();
        QTEST(Control<QLabel>(info, "LabelComments")->text(), "comments");
        QTEST(Control<QLabel>(info, "LabelVersion")->text(), "version");
        QTEST(Control<QAbstractButton>(info, "ButtonChiudiInfo")->accessibleName(), "close");
        QTEST(Control<QLabel>(scan, "LabelScanQRCode")->text(), "scan");
        QTEST(Control<QAbstractButton>(scan, "ButtonCloseQRScan")->accessibleName(), "close");
    }

    // The start screens too, the welcome screen's status line composed anew in the new language.
    void startScreensShowTheNewLanguage_data()
    {
        QTest::addColumn<quint8>("language");
        QTest::addColumn<QString>("example");
        QTest::addColumn<QString>("languageBox");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("heading");
        QTest::newRow("Italian") << quint8(LanguageItalian) << "TEST di esempio"
                                 << "Lingua"
                                 << "0A1B2C3D connesso a 10.0.0.5:6573"
                                 << "Postazione connessa. Clicca su\r\n\"Richiedi il TEST\" per iniziare.";
        QTest::newRow("English") << quint8(LanguageEnglish) << "Example TEST"
                                 << "Language"
                                 << "0A1B2C3D connected to 10.0.0.5:6573"
                                 << "Workstation connected. To start, click on \"TEST request\".";
    }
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
        QrScanPanel scan(
            dialogs,
            [] {
                return QrCamera{nullptr, nullptr, QStringLiteral("no reader here")};
            },
            &window);
        window.show();
        scan.ButtonQRScanClick();
        QCOMPARE(dialogs.messages.size(), 1);
        QCOMPARE(dialogs.messages.first().text, QStringLiteral("no reader here"));
        QCOMPARE(dialogs.messages.first().kind, Dialogs::Kind::Error);
        QVERIFY(!scan.isVisible());
    }
};

QTEST_MAIN(ScreenPanelsTest)
#include "tst_screenpanels.moc"
