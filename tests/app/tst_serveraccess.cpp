// The window's side of reaching a teacher's server: the access buttons, the connection start, the
// Test request and the sending panel. The network itself is not here: the window's requests are
// caught as signals.
#include "TestScreenControls.h"
#include "support/WindowFixture.h"

#include "screen/WelcomeScreen.h"
#include "shell/Placeholders.h"
#include "shell/SettingsFiles.h"
#include "shell/Texts.h"

#include <QAbstractButton>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QSignalSpy>
#include <QtTest>

// Puts the client window through its ways of reaching a server, by clicks and direct calls, and
// compares its labels, panels and buttons with the requests it emits as signals. The fixture's
// dialogs answer from a script, so a case queues its answer before the click that opens the
// dialog. The progress of a connection is played by hand: LaunchConnThread begins it, then
// AggiornaLabel, ShowConnectionResult or ShowDeliveryOutcome report how it went. Address, port,
// mode and codes are held in the shared state behind Client(), which a case sets before the call
// that depends on it.
class ServerAccessTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<WindowFixture> f;

private Q_SLOTS:
    // Qt Test calls this before each data row, so counts such as inputTitles.size() start from
    // zero in each of them.
    void init() { f = std::make_unique<WindowFixture>(); }
    // Destroys the old window before the next init() runs. The assignment there would otherwise
    // build the new fixture while the old one still exists.
    void cleanup() { f.reset(); }

    void localAccess_data()
    {
        QTest::addColumn<QString>("stored"); // the stored address, empty for none
        QTest::addColumn<bool>("typed");     // whether the dialog is answered (false: Cancel)
        QTest::addColumn<QString>("typedText");
        QTest::addColumn<bool>("dialog");        // whether the dialog is expected
        QTest::addColumn<QString>("connectsTo"); // empty: no connection, the access screen stays
        QTest::addColumn<bool>("error");         // "The IP address is not correct." shown
        // With a usable stored address the dialog must stay away. The false under "typed" only
        // queues a Cancel that nothing should consume.
        QTest::newRow("stored address") << "192.168.1.10" << false << "" << false << "192.168.1.10" << false;
        QTest::newRow("typed address") << "" << true << "10.0.0.5" << true << "10.0.0.5" << false;
        QTest::newRow("typed with a blank") << "" << true << "10.0.0.5 " << true << "" << true;
        // This is the text the dialog opens with, so pressing OK without editing it counts as a
        // wrong address.
        QTest::newRow("not an address") << "" << true << "*.*.*.*" << true << "" << true;
        // Cancel is no mistake: no connection, but no error message either.
        QTest::newRow("cancelled") << "" << false << "" << true << "" << false;
        // "10.0.0" has three parts instead of four. It is treated as if nothing were stored: the
        // dialog asks, and no error is shown for the bad file.
        QTest::newRow("damaged stored address")
            << "10.0.0" << true << "10.0.0.7" << true << "10.0.0.7" << false;
    }

    void localAccess()
    {
        QFETCH(QString, stored);
        QFETCH(bool, typed);
        QFETCH(QString, typedText);
        QFETCH(bool, dialog);
        QFETCH(QString, connectsTo);
        QFETCH(bool, error);
        // Written before the window starts, so the address is in place whenever the window reads
        // it. Without the file the client has no stored address.
        if (!stored.isEmpty())
            QVERIFY(WriteLines(Client().NetLocalFilePath, {stored}));
        TFormDom &w = f->start();
        QSignalSpy connecting(&w, &TFormDom::connectionRequested);
        // Queued before the click, because the checks right after it expect the dialog to have
        // been answered already.
        typed ? f->dialogs.answerInput(typedText) : f->dialogs.cancelInput();
        QTest::mouseClick(Control<QAbstractButton>(*f->window, "ButtonLocalAcc"), Qt::LeftButton);

        // The titles are a log of the input dialogs opened, so zero shows that the stored address
        // was used without asking.
        QCOMPARE(f->dialogs.inputTitles.size(), dialog ? 1 : 0);
        // The dialog starts from the pattern in the damaged row too, not from the "10.0.0" found
        // in the file.
        if (dialog)
            QCOMPARE(f->dialogs.lastInitial, QStringLiteral("*.*.*.*"));
        QCOMPARE(Control<QLabel>(*f->window, "LabelErrLocal")->isVisible(), error);
        if (error) {
            QCOMPARE(Control<QLabel>(*f->window, "LabelErrLocal")->text(), TxtIPInvalid);
            QCOMPARE(Control<QWidget>(*f->window, "ErrorAnnouncer")->accessibleName(), TxtIPInvalid);
        }
        // Exactly one request is expected: a single click must not start two connections.
        QCOMPARE(connecting.count(), connectsTo.isEmpty() ? 0 : 1);
        // Looked up with findChild because a null result is acceptable here. In the rows that do
        // not connect, a panel that was never built counts as not shown.
        const auto *welcome = f->window->findChild<QWidget *>(QStringLiteral("PanelWelcome"));
        QCOMPARE(welcome && welcome->isVisible(), !connectsTo.isEmpty());
        QCOMPARE(Control<QWidget>(*f->window, "PanelAccess")->isVisible(), connectsTo.isEmpty());
        // What follows describes a connection being made, so the refused and cancelled rows end
        // here.
        if (connectsTo.isEmpty())
            return;
        QCOMPARE(Client().ServerIP, connectsTo);
        // No row gives a port, so 6573 is what the client uses when it is told nothing else.
        QCOMPARE(Client().ServerPort, QStringLiteral("6573"));
        QCOMPARE(ReadFirstLine(Client().NetLocalFilePath), connectsTo); // what was typed is kept
        QCOMPARE(Control<QLabel>(*f->window, "LabelFixWaitConn")->text(),
                 Client().ClientId + QStringLiteral(" connecting to ") + connectsTo +
                     QStringLiteral(":6573"));
        QCOMPARE(Control<QLabel>(*f->window, "LabelFixInfo")->text(), TxtWaitConnection); // not yet connected
        // isHidden() asks about the indicator's own state, whereas isVisible() would also need
        // each of its parents to be on screen.
        QVERIFY(!Control<QWidget>(*f->window, "AniIndicatorWaitUpd")->isHidden());
        // In local mode the address may still be corrected while connecting. Remote mode differs,
        // as connectingInRemoteModeDisablesTheLocalTools shows.
        QVERIFY(Control<QAbstractButton>(*f->window, "ButtonChangeLocalIP")->isEnabled());
        QVERIFY(Control<QAbstractButton>(*f->window, "ButtonQRScan")->isEnabled());
    }

    void remoteAccess_data()
    {
        QTest::addColumn<QString>("typedCode");
        QTest::addColumn<QString>("lookedUp"); // empty: no lookup
        QTest::newRow("a code, trimmed and upper-cased") << " ab12cd "
                                                         << "AB12CD";
        // Three blanks trim to an empty code, which asks the student to choose a teacher instead
        // of looking anything up.
        QTest::newRow("no code") << "   "
                                 << "";
        // This word opens the question page at once, so it causes neither a lookup nor an error.
        QTest::newRow("the example's code") << "test"
                                            << "";
    }

    void remoteAccess()
    {
        QFETCH(QString, typedCode);
        QFETCH(QString, lookedUp);
        TFormDom &w = f->start();
        QSignalSpy lookup(&w, &TFormDom::remoteLookupRequested);
        Control<QLineEdit>(*f->window, "EditDocNew")->setText(typedCode);
        // A name is ready in case the click asks for one, so that no row is left without an
        // answer.
        f->dialogs.answerInput(QStringLiteral("Rossi Mario"));
        QTest::mouseClick(Control<QAbstractButton>(*f->window, "ButtonRemoteAcc"), Qt::LeftButton);
        // Checked for each row: the mode changes to remote even when the code is then refused.
        QCOMPARE(Client().RemoteMode, quint8(1));
        QCOMPARE(lookup.count(), lookedUp.isEmpty() ? 0 : 1);
        if (!lookedUp.isEmpty()) {
            // The first index picks the emission, the second its argument: the code as sent,
            // "AB12CD" for a typed " ab12cd ".
            QCOMPARE(lookup[0][0].toString(), lookedUp);
            QVERIFY(Control<QWidget>(*f->window, "AniIndicatorWaitUpd")
                        ->isVisible()); // on the access screen, which stays
        }
        // The error depends on the typed text and not on lookedUp, because "test" has no lookup
        // and yet is no mistake.
        QCOMPARE(Control<QLabel>(*f->window, "LabelErrRemote")->isVisible(), typedCode.trimmed().isEmpty());
        QCOMPARE(Control<QWidget>(*f->window, "ErrorAnnouncer")->accessibleName(),
                 typedCode.trimmed().isEmpty() ? TxtChooseTeacher : QString());
        QCOMPARE(QuestionPageShown(w), typedCode == QLatin1String("test"));
    }

    void connectingInRemoteModeDisablesTheLocalTools()
    {
        TFormDom &w = f->start();
        // Mode and address are set directly, as if a lookup had already answered, so that
        // LaunchConnThread is tried alone.
        Client().RemoteMode = 1;
        Client().ServerIP = QStringLiteral("*.*.*.*");
        QSignalSpy connecting(&w, &TFormDom::connectionRequested);
        w.LaunchConnThread(); // no address yet: nothing happens
        QCOMPARE(connecting.count(), 0);
        QVERIFY(Control<QWidget>(*f->window, "PanelAccess")->isVisible());

        Client().ServerIP = QStringLiteral("203.0.113.9");
        Client().ServerPort = QStringLiteral("7000");
        w.LaunchConnThread();
        // Still one in total, as the call with the placeholder address added none. The spy is not
        // cleared between the two calls.
        QCOMPARE(connecting.count(), 1);
        // The address and QR tools belong to local mode, so here they are off from the start of
        // connecting, not just once connected.
        QVERIFY(!Control<QAbstractButton>(*f->window, "ButtonChangeLocalIP")->isEnabled());
        QVERIFY(!Control<QAbstractButton>(*f->window, "ButtonQRScan")->isEnabled());
        // The label beside the button follows through its styleName property, which picks the look
        // of a disabled label.
        QCOMPARE(Control<QLabel>(*f->window, "LabelChangeIP")->property("styleName").toString(),
                 QStringLiteral("labeldisabstyle"));
    }

    // The status picture follows the connection: not connected, then the access mode once connected,
    // and not connected again when the link goes.
    void statusPictureFollowsTheConnection_data()
    {
        QTest::addColumn<int>("remoteMode");
        QTest::addColumn<QString>("connected");
        QTest::newRow("local") << 0 << "LOCAL";
        QTest::newRow("remote") << 1 << "REMOTE";
    }
    void statusPictureFollowsTheConnection()
    {
        QFETCH(int, remoteMode);
        QFETCH(QString, connected);
        TFormDom &w = f->start();
        Client().RemoteMode = quint8(remoteMode);
        Client().ServerIP = QStringLiteral("127.0.0.1");
        w.LaunchConnThread();
        const QLabel *picture = Control<QLabel>(w, "TMSFMXImageConnect");
        // Compares the pictures as QImage, size and pixels, since QPixmap has no equality operator
        // of its own.
        const auto shows = [picture](const QString &name) {
            return picture->pixmap().toImage() ==
                   QPixmap(QStringLiteral(":/pictures/%1.svg").arg(name)).toImage();
        };
        // Connecting is not yet being connected: LaunchConnThread alone leaves the picture as it
        // was.
        QVERIFY(shows(QStringLiteral("DISCONN")));
        // The first argument says whether the link is up. The second stays false, so no Test is
        // ready, and the picture must change all the same.
        w.AggiornaLabel(true, false);
        QVERIFY(shows(connected));
        w.AggiornaLabel(false, false);
        QVERIFY(shows(QStringLiteral("DISCONN")));
    }

    // Connecting that keeps failing is told as such after ten seconds on the real clock, while the
    // link keeps trying; once connected and ready, the keyboard is on TEST request.
    void anUnreachableServerIsToldThenTheRequestTakesTheKeys()
    {
        TFormDom &w = f->start();
        // Shown only: this window's link is not wired, nothing connects anywhere.
        Client().ServerIP = QStringLiteral("192.168.1.10");
        // Started before the connection, so the time measured is never shorter than the window's
        // own wait. Started later, it could fail a message that came on time.
        QElapsedTimer since;
        since.start();
        w.LaunchConnThread();
        const QLabel *status = Control<QLabel>(w, "LabelFixWaitConn");
        const QString unreachable =
            FillPlaceholders(TxtServerUnreachable, {Client().ServerIP + ':' + Client().ServerPort});
        QVERIFY(status->text() != unreachable);
        // Keeps the event loop running so that the window's timer can fire. Three times the limit
        // leaves room for a slow machine, while the next check refuses a message that came early.
        QTRY_COMPARE_WITH_TIMEOUT(status->text(), unreachable, 3 * WelcomeScreen::UnreachableAfterMs);
        QCOMPARE_GE(since.elapsed(), WelcomeScreen::UnreachableAfterMs);
        w.AggiornaLabel(true, true);
        QVERIFY(status->text() != unreachable);
        // Asks the window for its focus widget, not the application, so the check holds even if
        // the desktop never made this window active.
        QCOMPARE(w.focusWidget(), Control<QAbstractButton>(w, "ButtonRichiedi"));
    }

    // The address labels of the tools menu change style with the mode, yet keep the menu's size;
    // in remote mode they read as unusable, as their buttons are.
    void toolsMenuLabelsMatchTheMenu_data()
    {
        QTest::addColumn<int>("remoteMode");
        QTest::newRow("local") << 0;
        QTest::newRow("remote") << 1;
    }
    void toolsMenuLabelsMatchTheMenu()
    {
        QFETCH(int, remoteMode);
        TFormDom &w = f->start();
        Client().RemoteMode = quint8(remoteMode);
        Client().ServerIP = QStringLiteral("127.0.0.1");
        w.LaunchConnThread();
        // LabelRiinvia is the yardstick for size and for the colour of a usable entry.
        const QColor usable =
            Control<QLabel>(*f->window, "LabelRiinvia")->palette().color(QPalette::WindowText);
        for (QLabel *label :
             {Control<QLabel>(*f->window, "LabelChangeIP"), Control<QLabel>(*f->window, "LabelQRScan")}) {
            // Style sheet fonts and colours take effect when a widget is polished, usually as it
            // is first shown. Without this call a label of an unopened menu could still report its
            // earlier look.
            label->ensurePolished();
            QCOMPARE(label->font().pointSizeF(),
                     Control<QLabel>(*f->window, "LabelRiinvia")->font().pointSizeF());
            // Local mode accepts the yardstick's colour or white. In remote mode the label must
            // have neither, so both sides of the comparison are false.
            QCOMPARE(label->palette().color(QPalette::WindowText) == usable ||
                         label->palette().color(QPalette::WindowText) == Qt::white,
                     remoteMode == 0);
        }
    }

    // Each label of the tools menu acts as the button beside it, and only when that button does:
    // while connected the address cannot be changed from its label either.
    void toolsMenuLabelsActAsTheirButtons()
    {
        TFormDom &w = f->start();
        Client().ServerIP = QStringLiteral("127.0.0.1");
        w.LaunchConnThread();
        QTest::mouseClick(Control<QLabel>(*f->window, "LabelChangeIP"),
                          Qt::LeftButton); // connecting: the address may change
        QCOMPARE(f->dialogs.inputTitles, QStringList{TxtIPPromptTitle});
        QTest::mouseClick(Control<QLabel>(*f->window, "LabelRiinvia"), Qt::LeftButton); // not until connected
        QVERIFY(f->dialogs.messages.isEmpty());

        // Connected from here on: the address and QR labels go dead, while the resend label comes
        // alive.
        w.AggiornaLabel(true, false);
        QTest::mouseClick(Control<QLabel>(*f->window, "LabelChangeIP"), Qt::LeftButton);
        QTest::mouseClick(Control<QLabel>(*f->window, "LabelQRScan"), Qt::LeftButton);
        // Still the one dialog from before the connection, so neither click opened another.
        QCOMPARE(f->dialogs.inputTitles.size(), 1);
        // A panel that was never built is as good as a hidden one, hence the null check.
        const auto *scan = w.findChild<QWidget *>(QStringLiteral("PanelQRCode"));
        QVERIFY(!scan || !scan->isVisible());
        QSignalSpy clearing(&w, &TFormDom::clearFilesRequested);
        QTest::mouseClick(Control<QLabel>(*f->window, "LabelClearFiles"), Qt::LeftButton);
        QCOMPARE(clearing.count(), 1);
        // Queued for the resend question that the next click opens. Cancel stops the resend there,
        // as the text shown is what matters.
        f->dialogs.answerMessage(Dialogs::Cancel);
        QTest::mouseClick(Control<QLabel>(*f->window, "LabelRiinvia"), Qt::LeftButton);
        // One message in all, so clearing the files above asked nothing.
        QCOMPARE(f->dialogs.messages.size(), 1);
        QCOMPARE(f->dialogs.messages.first().text, TxtResendIntro);
    }

    void testRequest_data()
    {
        QTest::addColumn<bool>("answered");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("studentName"); // empty: no request
        // The blanks at both ends belong to the name and stay. Upper-casing has to reach the
        // accented letter as well.
        QTest::newRow("a name, blanks kept, upper-cased") << true << " rossi nicolò "
                                                          << " ROSSI NICOLÒ ";
        // Blanks are kept within a name but do not make one: this asks for no Test.
        QTest::newRow("blanks only") << true << "   "
                                     << "";
        QTest::newRow("cancelled") << false << "Rossi"
                                   << "";
    }

    void testRequest()
    {
        QFETCH(bool, answered);
        QFETCH(QString, name);
        QFETCH(QString, studentName);
        TFormDom &w = f->start();
        // Both flags are needed to present a server that is reachable and has a Test to give.
        LinkResult available; // the server has a Test
        available.Connected = available.TestReady = true;
        w.ShowConnectionResult(available);
        QSignalSpy request(&w, &TFormDom::testRequested);
        answered ? f->dialogs.answerInput(name) : f->dialogs.cancelInput();
        // Calls the handler directly, so the outcome depends on the name dialog and not on whether
        // the button can be clicked.
        w.ButtonRichiediClick();
        QCOMPARE(request.count(), studentName.isEmpty() ? 0 : 1);
        if (!studentName.isEmpty())
            QCOMPARE(Client().StudentName, studentName);
    }

    void theSendingPanelEndsSentOrWithTheCode()
    {
        TFormDom &w = f->start();
        // Set before the panel opens, because the failure text ends with this code for the student
        // to pass on.
        Client().TestCode = QStringLiteral("7K3Q9TZX");
        w.ShowControlliEsito();
        // The same widgets are followed through sending, failure, retry and success, so the
        // pointers are fetched once.
        auto *outcome = f->control<QLabel>("LabelEsitoInvio");
        auto *send = f->control<QAbstractButton>("ButtonInvia");
        auto *close = f->control<QAbstractButton>("ButtonChiudi");
        auto *progress = f->control<QProgressBar>("ProgressBarRiinvio");
        QVERIFY(f->control<QWidget>("PanelEsitoInvio")->isVisible());
        QCOMPARE(outcome->text(), TxtSending);
        // While the answers are on their way the student can neither leave nor send again; both
        // buttons come back with a failure.
        QVERIFY(!close->isVisible());
        QVERIFY(!send->isVisible());

        w.ShowDeliveryOutcome(false);
        QVERIFY(outcome->text().endsWith(QStringLiteral("teacher: 7K3Q9TZX")));
        auto *announcer = f->control<QWidget>("OutcomeAnnouncer"); // a screen reader hears the outcome
        QCOMPARE(announcer->accessibleName(), outcome->text());
        QVERIFY(send->isVisible());
        QVERIFY(close->isVisible());
        QVERIFY(!f->control<QWidget>("AniIndicatorServer")->isVisible());

        QSignalSpy delivery(&w, &TFormDom::answersDeliveryRequested);
        // A retry puts the panel back to its sending text with progress at zero, and asks for
        // exactly one more delivery.
        QTest::mouseClick(send, Qt::LeftButton); // try again
        QCOMPARE(delivery.count(), 1);
        QCOMPARE(outcome->text(), TxtSending);
        QVERIFY(progress->isVisible());
        QCOMPARE(progress->value(), 0);

        w.ShowDeliveryOutcome(true);
        QCOMPARE(outcome->text(), QStringLiteral("Answers sent correctly to the SERVER."));
        QCOMPARE(announcer->accessibleName(), outcome->text());
        // After success only closing is left: a second sending is no longer offered.
        QVERIFY(!send->isVisible());
        QVERIFY(close->isVisible());
        QVERIFY(!progress->isVisible());
    }

    void enterPressesTheFocusedButton()
    {
        TFormDom &w = f->start();
        Control<QAbstractButton>(*f->window, "ButtonInfoAcc")->setFocus();
        // Key_Return is the main key and Key_Enter the one on the keypad. Each is tried once, the
        // first to open the panel and the second to close it.
        QTest::keyClick(Control<QAbstractButton>(*f->window, "ButtonInfoAcc"), Qt::Key_Return);
        QVERIFY(Control<QWidget>(w, "PanelInfo")->isVisible()); // the panel is built when first shown
        auto *close = Control<QAbstractButton>(w, "ButtonChiudiInfo");
        close->setFocus();
        QTest::keyClick(close, Qt::Key_Enter);
        QVERIFY(!Control<QWidget>(w, "PanelInfo")->isVisible());
        Control<QAbstractButton>(*f->window, "ButtonLocalAcc")
            ->setEnabled(false); // a disabled button stays unpressed
        // Had the disabled button been pressed, the client would have asked for an address, as no
        // address is stored here.
        QTest::keyClick(Control<QAbstractButton>(*f->window, "ButtonLocalAcc"), Qt::Key_Return);
        QCOMPARE(f->dialogs.inputTitles.size(), 0);
    }
};

// Supplies main() with a QApplication, which the widgets need. The moc file is included below
// because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(ServerAccessTest)
#include "tst_serveraccess.moc"
