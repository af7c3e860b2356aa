// Remote access as the student meets it: the real window, the real lookup and a lookup service on
// loopback that answers as it is told (teacher-sim's HTTP responder).
#include "support/WindowFixture.h"

#include "HttpResponder.h"
#include "LookupService.h"
#include "app/RemoteAccess.h"
#include "codec/Seal.h"
#include "remote/RemoteLookup.h"
#include "shell/SettingsFiles.h"
#include "shell/TeacherProfiles.h"
#include "shell/Texts.h"
#include "support/LoopbackHttpServer.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTcpServer>
#include <QtTest>

namespace {

using namespace std::chrono_literals;

// The multi-argument arg() fills all four places in one pass, so a % sequence inside a value is
// not expanded again. Values go in unescaped: a caller wanting markup in the message passes it
// already escaped, as the "&lt;b&gt;" row does. The bytes are UTF-8, so a row declaring another
// charset has to re-encode them.
QByteArray clientReply(const QString &msg, const QString &port, const QString &name, const QString &surname)
{
    return QStringLiteral("<CLIENT><MSG>%1</MSG><PRIPSV>127.0.0.1</PRIPSV><PRPORTSV>%2</PRPORTSV>"
                          "<PRNAME>%3</PRNAME><PRSURN>%4</PRSURN></CLIENT>")
        .arg(msg, port, name, surname)
        .toUtf8();
}

// Reads the profiles back from disk instead of taking the lists in Client(), so a comparison with
// the result shows what was really saved.
TeacherProfiles storedProfiles()
{
    TeacherProfiles profiles;
    LeggiDocProFile(Client().ProRemoteFilePath, DefaultCipherKey(), profiles);
    return profiles;
}

} // namespace

// Each test prepares the data folder and a service, calls startWindow(), clicks through
// pressRemoteAccess() and waits on m_finished. It then checks three places: the window's controls,
// the state in Client() and the profiles file on disk.
class RemoteAccessTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<WindowFixture> f;
    // Replaced by every startWindow(), together with the spy on it, so m_finished counts the
    // answers of the current window only.
    std::unique_ptr<RemoteLookup> m_lookup;
    std::unique_ptr<QSignalSpy> m_finished;
    std::unique_ptr<HttpResponder> m_service;
    // Cleared in init() but not by startWindow(): a test that starts two windows finds the
    // requests of both here, in order of arrival.
    QList<HttpRequest> m_requests;
    QTcpServer m_teacher; // where the looked-up address and port lead

    // A lookup service on loopback answering every request through handler.
    QUrl serve(HttpResponder::Handler handler)
    {
        // The request is recorded before the handler runs, so m_requests holds it whatever the
        // reply turns out to be. The handler is copied into the responder and must stay callable
        // for as long as requests can arrive.
        m_service = std::make_unique<HttpResponder>([this, handler](const HttpRequest &request) {
            m_requests << request;
            return handler(request);
        });
        // Port 0 lets the system pick a free port, which is read back for the address. An empty
        // URL means that listening failed.
        if (!m_service->listen(QHostAddress::LocalHost, 0))
            return {};
        return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(m_service->port()));
    }

    // The teacher-sim lookup service, knowing one code that leads to m_teacher.
    QUrl serveTeacher(const QString &code)
    {
        // The port is read here, once, so m_teacher must already be listening; initTestCase() sees
        // to that. The lambda keeps its own copy of the config because it outlives this call.
        const LookupServiceConfig config{code, QStringLiteral("127.0.0.1"), m_teacher.serverPort()};
        return serve([config](const HttpRequest &request) { return LookupServiceReply(config, request); });
    }

    // Starts the window over the data folder, wired to a lookup of the service.
    TFormDom &startWindow(const QUrl &service, std::chrono::milliseconds limit = 10s)
    {
        TFormDom &w = f->start();
        m_lookup = std::make_unique<RemoteLookup>(service, limit);
        // The spy is made before the lookup is wired to the window, and so before any click can
        // start a request.
        m_finished = std::make_unique<QSignalSpy>(m_lookup.get(), &RemoteLookup::finished);
        ConnectRemoteLookup(w, *m_lookup);
        return w;
    }

    // Types the code (unless empty: the chosen teacher counts) and presses remote access.
    void pressRemoteAccess(const QString &code = {})
    {
        if (!code.isEmpty())
            Control<QLineEdit>(*f->window, "EditDocNew")->setText(code);
        QTest::mouseClick(Control<QAbstractButton>(*f->window, "ButtonRemoteAcc"), Qt::LeftButton);
    }

    // Writes the profiles file: one {name, surname, code} per teacher.
    void storeProfiles(const QList<QStringList> &teachers)
    {
        TeacherProfiles profiles;
        // A row is name, surname, code, while remember() takes the code first, hence the order 2,
        // 0, 1.
        for (const QStringList &t : teachers)
            profiles.remember(t[2], t[0], t[1]);
        QVERIFY(ScriviDocProFile(Client().ProRemoteFilePath, DefaultCipherKey(), profiles));
    }

private Q_SLOTS:
    // The teacher's server listens for the whole run, so its port is the same in every test. The
    // tests check only that the window asks to connect there; nothing is exchanged with it.
    void initTestCase()
    {
        QVERIFY(m_teacher.listen(QHostAddress::LocalHost, 0));
        // The first reply of a process sets Qt's network stack up, some tens of ms on the window's
        // thread: done here once, so that the stalls measured below are the replies' own.
        LoopbackHttpServer site;
        site.serve(QStringLiteral("/"), {200, "warm"});
        QNetworkAccessManager network;
        std::unique_ptr<QNetworkReply> reply(
            network.get(QNetworkRequest(QUrl(site.address() + QLatin1Char('/')))));
        // Attaching the spy after get() loses nothing: the network manager reports the end of a
        // reply from the event loop, which first runs in the wait below.
        QSignalSpy finished(reply.get(), &QNetworkReply::finished);
        QVERIFY(finished.wait(5000));
    }

    // Leaves the window unstarted, because several tests first write profile, language or address
    // files for it to find. The paths in Client() are used for that before startWindow(), so
    // constructing the fixture must be enough to set them.
    void init()
    {
        f = std::make_unique<WindowFixture>();
        m_requests.clear();
    }

    // The lookup goes before the window, so an answer still on its way has nothing left to report
    // it. The service goes last, when no client of it remains.
    void cleanup()
    {
        m_finished.reset();
        m_lookup.reset();
        f.reset();
        m_service.reset();
    }

    void outcomes_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("contentType");
        QTest::addColumn<QByteArray>("body"); // @PORT@ stands for the port of a listening teacher's server
        QTest::addColumn<QString>("shown");   // in LabelErrRemote; empty: the window connects
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("surname");
        const QByteArray utf8 = "text/xml; charset=utf-8";
        // A mark, not the text itself: outcomes() compares with TxtRemoteUnavailable when it meets
        // it.
        const QString unavailable = QStringLiteral("UNAVAILABLE");
        QTest::newRow("found") << 200 << utf8 << clientReply("OK", "@PORT@", "Anna", "Neri") << ""
                               << "Anna"
                               << "Neri";
        // Re-encoded so that the bytes match the declared charset: ò is the single byte F2 here,
        // where UTF-8 has C3 B2. The names come out right only if the charset in the header is
        // followed.
        QTest::newRow("found, ISO-8859-1 with accented names")
            << 200 << QByteArray("text/xml; charset=ISO-8859-1")
            << QString::fromUtf8(clientReply("OK", "@PORT@", "Nicolò", "Müller")).toLatin1() << ""
            << "Nicolò"
            << "Müller";
        // Once the XML is parsed, the message holds real angle brackets. The label must show them
        // as characters, which is why outcomes() also checks its text format.
        QTest::newRow("service message, markup shown as text")
            << 200 << utf8 << clientReply("&lt;b&gt;Codice&lt;/b&gt; non valido", "", "", "")
            << "<b>Codice</b> non valido"
            << ""
            << "";
        // 400 characters come in; the first 300 are shown, followed by an ellipsis, 301 in all.
        QTest::newRow("long service message, cut")
            << 200 << utf8 << clientReply(QString(400, QLatin1Char('m')), "", "", "")
            << QString(300, QLatin1Char('m')) + QChar(0x2026) << ""
            << "";
        // The body is the one that succeeds in the first row, so the status alone must cause the
        // refusal.
        QTest::newRow("HTTP 500") << 500 << utf8 << clientReply("OK", "@PORT@", "Anna", "Neri") << unavailable
                                  << ""
                                  << "";
        QTest::newRow("not XML") << 200 << QByteArray("text/html") << QByteArray("<html><body>Oops")
                                 << unavailable << ""
                                 << "";
        QTest::newRow("CLIENT without PRPORTSV")
            << 200 << utf8
            << clientReply("OK", "@PORT@", "Anna", "Neri").replace("<PRPORTSV>@PORT@</PRPORTSV>", "")
            << unavailable << ""
            << "";
        // Well-formed XML with a number in the port element: this row shows that the value is
        // checked as well as the presence of the element.
        QTest::newRow("port 0") << 200 << utf8 << clientReply("OK", "0", "Anna", "Neri") << unavailable << ""
                                << "";
    }

    void outcomes()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, contentType);
        QFETCH(QByteArray, body);
        QFETCH(QString, shown);
        QFETCH(QString, name);
        QFETCH(QString, surname);
        const QByteArray port = QByteArray::number(m_teacher.serverPort());
        body.replace("@PORT@", port);
        // The handler refers to this function's locals. That holds because requests are served
        // only while an event loop runs, and here that happens inside this function.
        TFormDom &w = startWindow(serve([&](const HttpRequest &) {
            return HttpResponse{status, contentType, body};
        }));
        QSignalSpy connecting(&w, &TFormDom::connectionRequested);
        // Typed in lower case on purpose: the profile is expected further down as AB12.
        pressRemoteAccess(QStringLiteral("ab12"));
        // No event loop has run since the click, so the answer cannot have arrived yet and the
        // indicator must still be showing.
        QVERIFY(
            !Control<QWidget>(*f->window, "AniIndicatorWaitUpd")->isHidden()); // while the service is asked
        // finished comes once for failures as well as successes, so every row can wait on it.
        QTRY_COMPARE(m_finished->count(), 1);

        if (!shown.isEmpty()) {
            QCOMPARE(Control<QLabel>(*f->window, "LabelErrRemote")->text(),
                     shown == QLatin1String("UNAVAILABLE") ? TxtRemoteUnavailable : shown);
            QVERIFY(Control<QLabel>(*f->window, "LabelErrRemote")->isVisible());
            QCOMPARE(Control<QLabel>(*f->window, "LabelErrRemote")->textFormat(), Qt::PlainText);
            // The error is also offered to assistive technology, and must be the same text as the
            // one on screen.
            QCOMPARE(Control<QWidget>(*f->window, "ErrorAnnouncer")->accessibleName(),
                     Control<QLabel>(*f->window, "LabelErrRemote")->text());
            QVERIFY(Control<QWidget>(*f->window, "AniIndicatorWaitUpd")->isHidden());
            QCOMPARE(connecting.count(), 0);
            QVERIFY(Control<QWidget>(*f->window, "PanelAccess")->isVisible());
            QVERIFY(!QFile::exists(Client().ProRemoteFilePath)); // nothing remembered
            return;
        }
        QCOMPARE(connecting.count(), 1);
        QCOMPARE(Client().ServerIP, QStringLiteral("127.0.0.1"));
        QCOMPARE(Client().ServerPort, QString::fromLatin1(port));
        // 1 after a looked-up address; the local access test expects 0.
        QCOMPARE(Client().RemoteMode, quint8(1));
        QCOMPARE(Control<QLabel>(*f->window, "LabelFixWaitConn")->text(),
                 Client().ClientId + QStringLiteral(" connecting to 127.0.0.1:") + QString::fromLatin1(port));
        QVERIFY(Control<QWidget>(*f->window, "PanelWelcome")->isVisible());
        QVERIFY(!Control<QAbstractButton>(*f->window, "ButtonQRScan")->isEnabled()); // remote mode
        QCOMPARE(Client().TeacherName, name);
        QCOMPARE(Client().TeacherSurname, surname);
        const TeacherProfiles stored = storedProfiles();
        QCOMPARE(stored.TeacherCodes, QStringList{QStringLiteral("AB12")});
        QCOMPARE(stored.TeacherNames, QStringList{name});
        QCOMPARE(stored.TeacherSurnames, QStringList{surname});
    }

    // The limit is cut from the default 10 s to 300 ms, so the error appears well within the 5 s
    // that QTRY_VERIFY waits. The clock starts before the click, so an elapsed time under 300 ms
    // would mean that the lookup gave up early.
    void noAnswerWithinTheLimit()
    {
        QTcpServer silent; // takes the connection and never answers
        QVERIFY(silent.listen(QHostAddress::LocalHost, 0));
        TFormDom &w =
            startWindow(QUrl(QStringLiteral("http://127.0.0.1:%1").arg(silent.serverPort())), 300ms);
        QSignalSpy connecting(&w, &TFormDom::connectionRequested);
        QElapsedTimer clock;
        clock.start();
        pressRemoteAccess(QStringLiteral("AB12"));
        QTRY_VERIFY(Control<QLabel>(*f->window, "LabelErrRemote")->isVisible());
        QVERIFY(clock.elapsed() >= 300);
        QCOMPARE(Control<QLabel>(*f->window, "LabelErrRemote")->text(), TxtRemoteUnavailable);
        QVERIFY(Control<QWidget>(*f->window, "AniIndicatorWaitUpd")->isHidden());
        QCOMPARE(connecting.count(), 0);
        QCOMPARE(m_finished->count(), 1);
    }

    // A service that sends too much is cut off at the reply's bound, while the window goes on.
    void overlongRepliesEndPromptlyWithoutHoldingTheWindow_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<qint64>("repeat");
        QTest::addColumn<bool>("announceLength");
        // The first 20 characters are "<CLIENT><MSG>OK</MSG", so the document begins plausibly and
        // never closes. With 1024 more bytes the body is 1044 bytes, sent 2^20 times: slightly
        // over a gibibyte. No length is announced, so the client can only find the excess by
        // counting what it receives.
        QTest::newRow("streams without end")
            << clientReply("OK", "1", "Anna", "Neri").left(20) + QByteArray(1024, 'x') << (qint64(1) << 20)
            << false;
        // Here the length is announced, so the excess can be known from the headers before the
        // body is read.
        QTest::newRow("10 MB message")
            << clientReply(QString(10'000'000, QLatin1Char('m')), "", "", "") << qint64(1) << true;
    }

    void overlongRepliesEndPromptlyWithoutHoldingTheWindow()
    {
        QFETCH(QByteArray, body);
        QFETCH(qint64, repeat);
        QFETCH(bool, announceLength);
        LoopbackHttpServer service;
        LoopbackHttpServer::Response response{200, body};
        response.Repeat = repeat; // a gibibyte, as good as endless for the client
        response.AnnounceLength = announceLength;
        // The path the lookup posts to, the same one that portugueseInterfaceAsksInPortuguese()
        // checks. This test uses its own server, so m_service and m_requests play no part.
        service.serve(QStringLiteral("/ClientManager.asmx/GetIP"), response);
        TFormDom &w = startWindow(QUrl(service.address()));
        QSignalSpy connecting(&w, &TFormDom::connectionRequested);

        // The longest time the window's thread went without running its timers.
        QTimer tick;
        QElapsedTimer sinceTick;
        qint64 longestStallMs = 0;
        // restart() returns the time since the previous tick and begins the next measurement.
        // Ticks at 10, 20 and 110 ms give 10, 10 and 90, so 90 is kept. An idle window therefore
        // shows about 10 ms, not 0.
        connect(&tick, &QTimer::timeout, &tick,
                [&] { longestStallMs = std::max(longestStallMs, sinceTick.restart()); });
        QElapsedTimer clock;
        clock.start();
        sinceTick.start();
        tick.start(10);
        pressRemoteAccess(QStringLiteral("AB12"));
        QVERIFY(m_finished->wait(5000)); // an event loop that never sleeps, unlike QTRY's
        tick.stop();
        QVERIFY(Control<QLabel>(*f->window, "LabelErrRemote")->isVisible());
        QCOMPARE(Control<QLabel>(*f->window, "LabelErrRemote")->text(), TxtRemoteUnavailable);
        // Far below the lookup's 10 s limit, so a pass means that the size of the reply ended it
        // and not the timeout.
        QVERIFY2(clock.elapsed() < 2000, qPrintable(QString::number(clock.elapsed())));
        // A few tens of ms here; reading the 10 MB message whole held the window 0.8 s. The bound
        // leaves room for the scheduling of a busy machine.
        QVERIFY2(longestStallMs < 250, qPrintable(QString::number(longestStallMs)));
        QVERIFY(Control<QWidget>(*f->window, "AniIndicatorWaitUpd")->isHidden());
        QCOMPARE(connecting.count(), 0);
        // The client stopped reading: what left the service is what the socket buffers on both sides
        // hold (a few MiB on loopback), not the gibibyte of the endless stream.
        QVERIFY2(service.bodyBytesSent < 32 * 1024 * 1024,
                 qPrintable(QString::number(service.bodyBytesSent)));
    }

    void nothingListeningAtTheService()
    {
        // Listening and closing again yields a port that was free a moment ago, where a connection
        // is refused at once instead of running into the time limit.
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost, 0));
        const quint16 port = closed.serverPort();
        closed.close();
        startWindow(QUrl(QStringLiteral("http://127.0.0.1:%1").arg(port)));
        pressRemoteAccess(QStringLiteral("AB12"));
        QTRY_COMPARE(m_finished->count(), 1);
        QCOMPARE(Control<QLabel>(*f->window, "LabelErrRemote")->text(), TxtRemoteUnavailable);
    }

    void lateAnswerAfterLocalAccessChangesNothing()
    {
        QVERIFY(
            WriteLines(Client().NetLocalFilePath, {QStringLiteral("192.168.1.10")})); // never connected to
        TFormDom &w = startWindow(serveTeacher(QStringLiteral("AB12")));
        QSignalSpy connecting(&w, &TFormDom::connectionRequested);
        pressRemoteAccess(QStringLiteral("AB12"));
        // Clicked before any event loop has run, so the lookup is surely still open. It is left to
        // finish: the wait below sees its answer arrive, and the checks after it show that the
        // answer was ignored.
        QTest::mouseClick(Control<QAbstractButton>(*f->window, "ButtonLocalAcc"),
                          Qt::LeftButton); // while the service is asked
        QTRY_COMPARE(m_finished->count(), 1);
        // The single request to connect is the one of local access; a second would come from the
        // late answer.
        QCOMPARE(connecting.count(), 1);
        QCOMPARE(Client().ServerIP, QStringLiteral("192.168.1.10"));
        QCOMPARE(Client().ServerPort, QStringLiteral("6573"));
        QCOMPARE(Client().RemoteMode, quint8(0));
        QVERIFY(!QFile::exists(Client().ProRemoteFilePath));
    }

    void portugueseInterfaceAsksInPortuguese()
    {
        // Written before the window starts, since the language is taken up at the start. The tests
        // without this file send LNG=EN.
        QVERIFY(WriteLanguageFile(Client().LangFilePath, LanguagePortuguese));
        startWindow(serveTeacher(QStringLiteral("AB12")));
        // The blanks are dropped and the letters raised, so ZZ99 is sent. The service knows only
        // AB12, which leads to the refusal checked at the end.
        pressRemoteAccess(QStringLiteral(" zz99 "));
        QTRY_COMPARE(m_finished->count(), 1);
        QCOMPARE(m_requests.size(), 1);
        const HttpRequest &request = m_requests[0];
        QCOMPARE(request.method, QByteArray("POST"));
        QCOMPARE(request.target, QByteArray("/ClientManager.asmx/GetIP"));
        QCOMPARE(request.body, QByteArray("LNG=PT&CODDOC=ZZ99"));
        QCOMPARE(request.headers.value("content-type"), QByteArray("application/x-www-form-urlencoded"));
        QCOMPARE(request.headers.value("user-agent"),
                 QByteArray("Mozilla/5.0 (Windows NT 10.0; WOW64; Trident/7.0; rv:11.0) like Gecko"));
        QCOMPARE(Control<QLabel>(*f->window, "LabelErrRemote")->text(),
                 QStringLiteral("Código de professor desconhecido."));
    }

    void storedCodeInAnotherCaseIsReplacedInPlace()
    {
        // The stored code differs from both the typed and the sent one in case only. A match must
        // ignore case, replace the name with the one the service returns, and leave XYZ in second
        // place; a case-sensitive match would leave three entries.
        storeProfiles({{"Anna", "Neri", "abc123"}, {"Luca", "Blu", "XYZ"}});
        TFormDom &w = startWindow(serveTeacher(QStringLiteral("ABC123")));
        QSignalSpy connecting(&w, &TFormDom::connectionRequested);
        pressRemoteAccess(QStringLiteral("AbC123"));
        QTRY_COMPARE(connecting.count(), 1);
        QCOMPARE(m_requests[0].body, QByteArray("LNG=EN&CODDOC=ABC123"));
        const TeacherProfiles stored = storedProfiles();
        QCOMPARE(stored.TeacherCodes, (QStringList{"ABC123", "XYZ"}));
        QCOMPARE(stored.TeacherNames, (QStringList{"Giulia", "Luca"}));
        QCOMPARE(stored.TeacherSurnames, (QStringList{"Ferri", "Blu"}));
        QCOMPARE(Client().TeacherCodes, stored.TeacherCodes);
    }

    void profilesThatCannotBeSavedAreReportedAndTheClientConnects()
    {
        // A directory at that path cannot be opened for writing as a file, so saving fails
        // whatever rights the user running the tests has.
        QVERIFY(QDir().mkpath(Client().ProRemoteFilePath)); // a folder where the file should be
        TFormDom &w = startWindow(serveTeacher(QStringLiteral("AB12")));
        QSignalSpy connecting(&w, &TFormDom::connectionRequested);
        pressRemoteAccess(QStringLiteral("AB12"));
        QTRY_COMPARE(connecting.count(), 1);
        QCOMPARE(f->dialogs.messages.size(), 1);
        QCOMPARE(f->dialogs.messages[0].text, TxtSettingsNotSaved);
    }

    void newCodeIsAppendedAndListedAtTheNextStart()
    {
        storeProfiles({{"Luca", "Blu", "XYZ"}});
        const QUrl service = serveTeacher(QStringLiteral("NEW1"));
        startWindow(service);
        pressRemoteAccess(QStringLiteral("new1"));
        QTRY_COMPARE(m_finished->count(), 1);
        // The new code goes to the end, so the teachers already stored keep their positions in the
        // list.
        QCOMPARE(storedProfiles().TeacherCodes, (QStringList{"XYZ", "NEW1"}));
        QCOMPARE(Control<QComboBox>(*f->window, "ComboBoxDocProfile")->count(),
                 2); // this run's list stays as it was

        // The same service serves a second window over the same data folder, which reads the file
        // the first one wrote. The list holds one entry more than there are profiles: 2 with one
        // teacher, 3 with two, so NEW1 is at index 2.
        startWindow(service);
        QCOMPARE(Control<QComboBox>(*f->window, "ComboBoxDocProfile")->count(), 3);
        QCOMPARE(Control<QComboBox>(*f->window, "ComboBoxDocProfile")->itemText(2),
                 QStringLiteral("Giulia Ferri | NEW1"));
        Control<QComboBox>(*f->window, "ComboBoxDocProfile")->setCurrentIndex(2);
        pressRemoteAccess(); // the chosen teacher's code is looked up
        // Counts from zero again, because startWindow() made a new spy; m_requests was not
        // cleared, hence last() below.
        QTRY_COMPARE(m_finished->count(), 1);
        QCOMPARE(m_requests.last().body, QByteArray("LNG=EN&CODDOC=NEW1"));
        QCOMPARE(Client().ServerPort, QString::number(m_teacher.serverPort()));
    }
};

// Supplies a main() with a QApplication, which the widgets need. The moc output is included after
// it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(RemoteAccessTest)
#include "tst_remoteaccess.moc"
