// The client's network parts from its network module, wired as the client wires them: a connection
// through the module's socket, and, with the module gone, what the student is told when connecting,
// looking a teacher up and checking for an update, while the window goes on.
#include "support/WindowFixture.h"

#include "HttpResponder.h"
#include "LookupService.h"
#include "support/LoopbackServer.h"

#include "app/LinkWiring.h"
#include "app/NetworkWiring.h"
#include "link/ServerLink.h"
#include "shell/Texts.h"

#include <QAbstractButton>
#include <QAction>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTcpServer>
#include <QtTest>

class NetworkModuleTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<WindowFixture> f;
    std::unique_ptr<ServerLink> link;
    QUrl m_service; // the lookup service the window asks

    // The window wired to the module at modulePath (empty: where the client finds it).
    TFormDom &startWired(const QString &modulePath = {})
    {
        TFormDom &w = f->start();
        if (!modulePath.isEmpty())
            Client().NetworkModulePath = modulePath;
        link = std::make_unique<ServerLink>(ModuleChannelMaker());
        LoadNetworkForConnections(w, f->dialogs);
        WireServerLink(w, *link);
        WireModuleLookup(w, f->dialogs, m_service);
        return w;
    }

    QString missingModule() const
    {
        return Client().DataFolder + QStringLiteral("gone/libveltclient-network.so");
    }

    // The one message shown says the module is missing and names its file.
    void verifyMissingToldOnce(const QString &missing)
    {
        QTRY_COMPARE(f->dialogs.messages.size(), 1);
        QCOMPARE(f->dialogs.messages.first().kind, Dialogs::Kind::Error);
        const QString text = f->dialogs.messages.first().text;
        QVERIFY2(text.startsWith(TxtNetworkModuleMissing.section(QStringLiteral("%s"), 0, 0)),
                 qPrintable(text));
        QVERIFY2(text.contains(missing), qPrintable(text));
    }

private Q_SLOTS:
    void init() { f = std::make_unique<WindowFixture>(); }
    void cleanup()
    {
        f.reset();
        link.reset();
    }

    void connectsThroughTheModule()
    {
        LoopbackServer server([](QTcpSocket &s, const QByteArray &line) {
            if (line.split('#').value(1) == "CONN")
                s.write("WELCOME\r\n");
        });
        TFormDom &w = startWired();
        Client().ServerIP = QStringLiteral("127.0.0.1");
        Client().ServerPort = QString::number(server.port());
        w.LaunchConnThread();
        QTRY_VERIFY(Client().LinkConnected);
        QVERIFY(server.lines().contains(Client().ClientId.toLatin1() + "#CONN"));
        QVERIFY(f->dialogs.messages.isEmpty());
    }

    // The teacher-sim lookup service knows the code and leads to a teacher's server on loopback: the
    // window connects there, all through the module.
    void looksUpThroughTheModule()
    {
        QTcpServer teacher;
        QVERIFY(teacher.listen(QHostAddress::LocalHost, 0));
        const LookupServiceConfig config{QStringLiteral("AB12CD"), QStringLiteral("127.0.0.1"),
                                         teacher.serverPort()};
        HttpResponder service(
            [config](const HttpRequest &request) { return LookupServiceReply(config, request); });
        QVERIFY(service.listen(QHostAddress::LocalHost, 0));
        m_service = QUrl(QStringLiteral("http://127.0.0.1:%1").arg(service.port()));
        TFormDom &w = startWired();
        QSignalSpy connecting(&w, &TFormDom::connectionRequested);
        Control<QLineEdit>(w, "EditDocNew")->setText(QStringLiteral("ab12cd"));
        QTest::mouseClick(Control<QAbstractButton>(w, "ButtonRemoteAcc"), Qt::LeftButton);
        QTRY_COMPARE(connecting.size(), 1);
        QCOMPARE(Client().ServerPort, QString::number(teacher.serverPort()));
        QTRY_VERIFY(teacher.hasPendingConnections()); // the connection went through the module too
        QVERIFY(f->dialogs.messages.isEmpty());
    }

    void connectionWithoutTheModule()
    {
        const QString missing = missingModule();
        TFormDom &w = startWired(missing);
        Client().ServerIP = QStringLiteral("127.0.0.1");
        Client().ServerPort = QStringLiteral("6573");
        w.LaunchConnThread();
        verifyMissingToldOnce(missing);
        QVERIFY(!Client().LinkConnected);
        w.close(); // no server to ask: it closes at once
        QTRY_VERIFY(!w.isVisible());
    }

    void lookupWithoutTheModule()
    {
        const QString missing = missingModule();
        TFormDom &w = startWired(missing);
        Control<QLineEdit>(w, "EditDocNew")->setText(QStringLiteral("AB12CD"));
        QTest::mouseClick(Control<QAbstractButton>(w, "ButtonRemoteAcc"), Qt::LeftButton);
        verifyMissingToldOnce(missing);
        // The lookup has ended: the access screen waits no more and takes another try.
        QVERIFY(Control<QWidget>(w, "AniIndicatorWaitUpd")->isHidden());
        QVERIFY(Control<QAbstractButton>(w, "ButtonRemoteAcc")->isEnabled());
    }

    void updateCheckWithoutTheModule()
    {
        const QString missing = missingModule();
        TFormDom &w = startWired(missing);
        f->dialogs.answerMessage(Dialogs::Ok); // the check confirmed
        Control<QAction>(w, "ActionAggiorna")->trigger();
        QTRY_COMPARE(f->dialogs.messages.size(), 2);
        const QString text = f->dialogs.messages.last().text;
        QVERIFY2(text.startsWith(TxtUpdateError.section(QStringLiteral("%s"), 0, 0)), qPrintable(text));
        QVERIFY2(text.contains(missing), qPrintable(text));
        QVERIFY(Control<QWidget>(w, "AniIndicatorWaitUpd")->isHidden());
    }
};

QTEST_MAIN(NetworkModuleTest)
#include "tst_networkmodule.moc"
