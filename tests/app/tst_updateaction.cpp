// The update action on the window, against an update site on loopback: the shortcut, the refusal
// while connected, the confirmations, the result messages and the hand-over of a verified package.
#include "support/UpdateSite.h"
#include "support/WindowFixture.h"

#include "screen/UpdateAction.h"
#include "shell/Placeholders.h"
#include "shell/Texts.h"

#include <QAction>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Drives the window's update action from trigger to result message, with a loopback HTTP server in
// place of the real site. init builds a fresh fixture and site for each test; start opens the
// window and then points the shared client state at the site. Tests queue the dialog answers
// before triggering, because the fixture's dialogs reply without a user. Network replies arrive
// through the event loop, so results that depend on them are awaited with the QTRY macros. The
// installer is never run: a callback records the package path in handedOver or refuses it.
const QByteArray Package(64 * 1024, 'p');

// Dialogs that keep each message open until the test answers it.
class HeldDialogs : public Dialogs
{
public:
    // Returns at once with the message still unanswered, so a test can change the client state
    // before calling answer.
    void message(Kind, const QString &text, Buttons, Button, std::function<void(Button)> then) override
    {
        texts << text;
        m_open.push_back(std::move(then));
    }
    // Declines immediately with false and an empty text; input requests are not held.
    void input(const QString &, const QString &, const QString &,
               std::function<void(bool, const QString &)> then) override
    {
        then(false, QString());
    }
    // Answers the oldest open message. The callback leaves the queue before it runs, because it
    // may open another message and so append to the same queue. At least one message must be open:
    // front on an empty deque is undefined.
    void answer(Button button)
    {
        auto then = std::move(m_open.front());
        m_open.pop_front();
        then(button);
    }

    QStringList texts;

private:
    // Callbacks in the order their messages were opened.
    std::deque<std::function<void(Button)>> m_open;
};

QAction *actionOf(TFormDom &w)
{
    return Control<QAction>(w, "ActionAggiorna");
}

} // namespace

class UpdateActionTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<WindowFixture> f;
    std::unique_ptr<UpdateSite> site;
    // Paths given to the recording callback. QtTest runs all test functions on one object, so init
    // must empty the list.
    QStringList handedOver;

    // The window with the site's addresses, its key, a short stall limit and a hand-over that records.
    TFormDom &start(int stallMs = 5000) { return start(siteParts(stallMs)); }

    // The state points at the site only once this returns, so the action must not be triggered
    // earlier.
    TFormDom &start(const UpdateParts &update)
    {
        TFormDom &w = f->start({update, {}});
        useSiteAddresses();
        return w;
    }

    // The callback captures this and writes to handedOver; returning true reports the package as
    // opened. failedHandOverIsShown swaps in one that returns false.
    UpdateParts siteParts(int stallMs)
    {
        return {site->settings(stallMs), [this](const QString &path) {
                    handedOver << path;
                    return true;
                }};
    }

    // The installed version is fixed at 4.2.0, so the site's 4.3.1 counts as newer and its 4.2.0
    // as equal. The number is parsed from the text so that the two cannot disagree.
    void useSiteAddresses()
    {
        ClientState &c = Client();
        c.AppVersion = QStringLiteral("4.2.0");
        c.VersionNumber = ParseVersion(c.AppVersion);
        c.VersionFileURL = site->state.VersionFileURL;
        c.VersionFileLocal = site->state.VersionFileLocal;
        c.PackageURL = site->state.PackageURL;
        c.PackageLocal = site->state.PackageLocal;
    }

    // The site offers 4.3.1, signed; the check is confirmed and the installation answered.
    void checkForNewerVersion(TFormDom &w, Dialogs::Button installation)
    {
        // The version file is signed for the same bytes that servePackage delivers next. Changing
        // the package in one call alone would break the match.
        site->serveVersionFile(site->signedVersionFile(QStringLiteral("4.3.1"), Package));
        site->servePackage({200, Package});
        // Answers are used in order: this one goes to the introduction, the next to the offer to
        // install.
        f->dialogs.answerMessage(Dialogs::Ok);
        f->dialogs.answerMessage(installation);
        // The check is still running when this returns, so callers wait for its outcome.
        actionOf(w)->trigger();
    }

    // Gives an empty string when nothing was shown, since last must not be called on an empty
    // list.
    QString lastMessage() const
    {
        return f->dialogs.messages.isEmpty() ? QString() : f->dialogs.messages.last().text;
    }

private Q_SLOTS:
    void init()
    {
        f = std::make_unique<WindowFixture>();
        site = std::make_unique<UpdateSite>();
        handedOver.clear();
    }
    void cleanup()
    {
        // The window goes first, so that it never outlives the server it may still be talking to.
        // Default destruction would do the reverse, as site is declared after f.
        f.reset();
        site.reset();
        // The texts are shared by the whole program and failureMessages switches them, so English
        // is restored for the next test.
        SetLanguageTexts(LanguageEnglish);
    }

    void shortcutStartsTheCheckAfterTheIntroduction()
    {
        TFormDom &w = start();
        QCOMPARE(actionOf(w)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_8));
        // The key press reaches the shortcut only in an active window.
        QVERIFY(QTest::qWaitForWindowActive(&w));
        // The same version as the installed one, without a signature: the check ends here, before
        // any package matters.
        site->serveVersionFile("4.2.0\n");
        f->dialogs.answerMessage(Dialogs::Ok);
        QTest::keyClick(&w, Qt::Key_8, Qt::ControlModifier);
        // Compared without waiting, so the introduction must appear during the key press itself.
        QCOMPARE(f->dialogs.messages.value(0).text, TxtUpdateIntro);
        QTRY_COMPARE(f->dialogs.messages.size(), 2);
        QCOMPARE(lastMessage(), FillPlaceholders(TxtUpdateNone, {QStringLiteral("4.2.0")}));
        QCOMPARE(f->dialogs.messages.last().kind, Dialogs::Kind::Information);
        // Comparing the whole list shows both that the version file was asked for once and that
        // the package was not asked for.
        QCOMPARE(site->server.requested, QStringList{UpdateSite::versionPath()});
        QVERIFY(actionOf(w)->isEnabled());
        QVERIFY(!Control<QWidget>(*f->window, "AniIndicatorWaitUpd")->isVisible());
        QCOMPARE(Client().UpdateOutcome, AlreadyNewest);
    }

    void introductionCancelledAsksNothing()
    {
        TFormDom &w = start();
        actionOf(w)->trigger(); // nothing scripted: the default, Cancel
        QCOMPARE(f->dialogs.messages.size(), 1);
        // Runs the event loop for a moment. Without it, a request sent by mistake would not yet
        // have reached the server and the next check would pass regardless.
        QTest::qWait(50);
        QVERIFY(site->server.requested.isEmpty());
        QVERIFY(actionOf(w)->isEnabled());
    }

    void refusedWhileConnected()
    {
        TFormDom &w = start();
        // Set before the trigger, so the refusal takes the place of the introduction and is the
        // single message.
        Client().LinkConnected = 1;
        actionOf(w)->trigger();
        QCOMPARE(f->dialogs.messages.size(), 1);
        QCOMPARE(lastMessage(), TxtUpdateNotWhileConnected);
        QCOMPARE(f->dialogs.messages.last().kind, Dialogs::Kind::Warning);
        QVERIFY(actionOf(w)->isEnabled());
        QTest::qWait(50);
        QVERIFY(site->server.requested.isEmpty());
    }

    // The student confirms the check only after the workstation connected to a server meanwhile.
    void introductionAnsweredAfterConnecting()
    {
        // Declared before the window, so it is destroyed after it and the window's dialogs stay
        // valid to the end.
        HeldDialogs held;
        const std::unique_ptr<TFormDom> made = MakeClientWindow(held, {siteParts(5000), {}});
        TFormDom &w = *made;
        useSiteAddresses();
        w.show();
        actionOf(w)->trigger();
        // The action is already disabled while the introduction waits for its answer.
        QVERIFY(!actionOf(w)->isEnabled());
        Client().LinkConnected = 1;
        // Confirming must look at the connection again: it was down at the trigger and is up now.
        held.answer(Dialogs::Ok);
        QCOMPARE(held.texts.last(), TxtUpdateNotWhileConnected);
        // Closes the refusal; the action is expected back once that is answered.
        held.answer(Dialogs::Ok);
        QVERIFY(actionOf(w)->isEnabled());
        QTest::qWait(50);
        QVERIFY(site->server.requested.isEmpty());
    }

    void newerVersionIsHandedOverAndTheWindowCloses()
    {
        TFormDom &w = start();
        checkForNewerVersion(w, Dialogs::Ok);
        // This one wait covers the version file, the offer, the download and the verification.
        QTRY_COMPARE(handedOver, QStringList{site->state.PackageLocal});
        QCOMPARE(lastMessage(),
                 FillPlaceholders(TxtUpdateAvailable, {QStringLiteral("4.2.0"), QStringLiteral("4.3.1")}));
        QCOMPARE(f->dialogs.messages.last().kind, Dialogs::Kind::Warning);
        // Not awaited: the window must already be hidden when the recorded path is noticed.
        QVERIFY(!w.isVisible());
        QCOMPARE(Client().RemoteVersionText, QStringLiteral("4.3.1"));
        // 4.3.1 as a number: 4 x 1000000 + 3 x 10000 + 1 x 100 = 4030100.
        QCOMPARE(Client().RemoteVersionNumber, 4030100);
    }

    void installationCancelledKeepsTheWindow()
    {
        TFormDom &w = start();
        checkForNewerVersion(w, Dialogs::Cancel);
        QTRY_COMPARE(f->dialogs.messages.size(), 2);
        QVERIFY(handedOver.isEmpty());
        QVERIFY(w.isVisible());
        QVERIFY(actionOf(w)->isEnabled());
    }

    void failedHandOverIsShown()
    {
        UpdateParts refused = siteParts(5000);
        // Only the opener is replaced; the site's settings stay valid, so the check gets as far as
        // the hand-over.
        refused.OpenPackage = [](const QString &) { return false; };
        TFormDom &w = start(refused);
        checkForNewerVersion(w, Dialogs::Ok);
        // Introduction, offer, then the error.
        QTRY_COMPARE(f->dialogs.messages.size(), 3);
        QCOMPARE(lastMessage(), FillPlaceholders(TxtUpdateError, {MarkerPackageNotOpened}));
        QVERIFY(w.isVisible());
    }

    // What each failure shows, in the current language, with its marker.
    void failureMessages_data()
    {
        QTest::addColumn<QByteArray>("versionFile");
        QTest::addColumn<int>("versionStatus");
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("marker"); // empty: the text has no marker
        // Newer than 4.2.0 but with no signature, so it must be refused before the package is
        // fetched.
        const QByteArray unsigned_ = "4.3.1\n";
        // The body is irrelevant here; the 404 status makes the file unreadable.
        QTest::newRow("version file missing") << QByteArray("x") << 404 << int(LanguageEnglish)
                                              << int(Dialogs::Kind::Warning) << MarkerRemoteFileUnreadable;
        QTest::newRow("version file missing, Italian")
            << QByteArray("x") << 404 << int(LanguageItalian) << int(Dialogs::Kind::Warning)
            << MarkerRemoteFileUnreadable;
        QTest::newRow("not a version") << QByteArray("abc\n") << 200 << int(LanguagePortuguese)
                                       << int(Dialogs::Kind::Error) << QString();
        QTest::newRow("unsigned package") << unsigned_ << 200 << int(LanguageItalian)
                                          << int(Dialogs::Kind::Error) << MarkerSignatureInvalid;
    }

    void failureMessages()
    {
        QFETCH(QByteArray, versionFile);
        QFETCH(int, versionStatus);
        QFETCH(int, language);
        QFETCH(int, kind);
        QFETCH(QString, marker);
        TFormDom &w = start();
        // Switched before the trigger, so the message is built in this language. The expected
        // texts below are read after the switch too and follow it.
        SetLanguageTexts(quint8(language));
        site->serveVersionFile(versionFile, versionStatus);
        f->dialogs.answerMessage(Dialogs::Ok);
        actionOf(w)->trigger();
        QTRY_COMPARE(f->dialogs.messages.size(), 2);
        QCOMPARE(int(f->dialogs.messages.last().kind), kind);
        QCOMPARE(lastMessage(),
                 marker.isEmpty() ? TxtUpdateInfoUnreadable : FillPlaceholders(TxtUpdateError, {marker}));
        // No row may get as far as the download.
        QVERIFY(!site->server.requested.contains(UpdateSite::packagePath()));
        QVERIFY(actionOf(w)->isEnabled());
    }

    // While a check waits on a silent site, pressing again does nothing; the check ends at its limit.
    void secondCheckWhileOneRunsIsRefused()
    {
        TFormDom &w = start(600);
        LoopbackHttpServer::Response silent;
        silent.Silent = true;
        site->server.serve(UpdateSite::versionPath(), silent);
        f->dialogs.answerMessage(Dialogs::Ok);
        // Meant for the failure message that ends the check, not for a second introduction.
        f->dialogs.answerMessage(Dialogs::Ok);
        actionOf(w)->trigger();
        QTRY_COMPARE(site->server.requested.size(), 1);
        QVERIFY(Control<QWidget>(*f->window, "AniIndicatorWaitUpd")->isVisible());
        QVERIFY(!actionOf(w)->isEnabled());
        // Qt ignores a trigger on a disabled action, so the direct call that follows is needed to
        // show that AggiornaExecute itself refuses while a check runs.
        actionOf(w)->trigger();
        w.updateAction().AggiornaExecute();
        QCOMPARE(f->dialogs.messages.size(), 1);
        // The second message comes when the 600 ms stall limit runs out.
        QTRY_COMPARE(f->dialogs.messages.size(), 2);
        QCOMPARE(lastMessage(), FillPlaceholders(TxtUpdateError, {MarkerRemoteFileUnreadable}));
        // Still one request: neither the extra presses nor the timeout caused another.
        QCOMPARE(site->server.requested.size(), 1);
        QVERIFY(!Control<QWidget>(*f->window, "AniIndicatorWaitUpd")->isVisible());
        QVERIFY(actionOf(w)->isEnabled());
    }

    // A site that sends its version file a byte at a time never stalls; the check still ends, at the
    // version file's deadline, with the message of a failed check.
    void tricklingSiteEndsAtTheDeadline()
    {
        UpdateParts parts = siteParts(1000); // longer than the gaps between the bytes
        // Below the 1000 ms stall limit, and bytes come every 100 ms, so the deadline is what ends
        // the check, after roughly six bytes.
        parts.Settings.VersionFileDeadlineMs = 600;
        TFormDom &w = start(parts);
        LoopbackHttpServer::Response trickling{200,
                                               site->signedVersionFile(QStringLiteral("4.3.1"), Package)};
        trickling.TrickleMs = 100;
        site->server.serve(UpdateSite::versionPath(), trickling);
        f->dialogs.answerMessage(Dialogs::Ok);
        // Started before the trigger, so the measured time includes the whole check.
        QElapsedTimer clock;
        clock.start();
        actionOf(w)->trigger();
        QTRY_COMPARE_WITH_TIMEOUT(f->dialogs.messages.size(), 2, 5000);
        // 540 is 90% of the 600 ms deadline. An immediate failure shows the same message, and this
        // lower bound tells the two apart.
        QVERIFY(clock.elapsed() >= 540); // the timer may run a little early
        QCOMPARE(int(f->dialogs.messages.last().kind), int(Dialogs::Kind::Warning));
        QCOMPARE(lastMessage(), FillPlaceholders(TxtUpdateError, {MarkerRemoteFileUnreadable}));
        QVERIFY(!Control<QWidget>(*f->window, "AniIndicatorWaitUpd")->isVisible());
        QVERIFY(actionOf(w)->isEnabled());
    }
};

// The tests show widgets, so they need the full QApplication that this macro creates.
QTEST_MAIN(UpdateActionTest)
#include "tst_updateaction.moc"
