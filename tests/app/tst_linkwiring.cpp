// The window joined to the server link, against a teacher's server on 127.0.0.1: the connection shown,
// the Test requested and started, a Test request that ends with a notice, and closing with the
// server's leave.
#include "support/WindowFixture.h"

#include "support/LoopbackServer.h"
#include "support/TestBuilder.h"

#include "app/LinkWiring.h"
#include "link/ServerLink.h"
#include "quiz/TestState.h"
#include "shell/Texts.h"

#include <QAbstractButton>
#include <QLabel>
#include <QtTest>

namespace {
// Picks its reply by the second #-separated field, so "id#CONN" gives CONN. A line with no # or
// with another word gets no answer. For ASKTEST the byte count goes out ahead of the Test's bytes,
// and testCode is sent just as given, which lets a test offer a code the client must refuse.
LoopbackServer::Reply teacher(const QByteArray &testCode)
{
    // testCode is captured by value because the reply runs long after the caller's temporary is
    // gone.
    return [testCode](QTcpSocket &s, const QByteArray &line) {
        const QByteArray word = line.split('#').value(1);
        if (word == "CONN")
            s.write("WELCOME\r\n");
        else if (word == "ASKIFREADYTEST")
            s.write("TESTDISP\r\n");
        else if (word == "ASKTEST")
            s.write("X#" + QByteArray::number(builder::smallTestBytes().size()) + "#" + testCode + "\r\n" +
                    builder::smallTestBytes());
        else if (word == "STOP")
            s.write("STOP\r\n");
    };
}
} // namespace

class LinkWiringTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<WindowFixture> f;
    std::unique_ptr<ServerLink> link;

    // Starts the window and its connection; the server's TESTDISP then enables the Test request.
    TFormDom &connectTo(LoopbackServer &server)
    {
        link = std::make_unique<ServerLink>(TcpChannels());
        TFormDom &w = f->start();
        WireServerLink(w, *link);
        // The address and port must be in Client() before LaunchConnThread, which is passed
        // neither.
        Client().ServerIP = QStringLiteral("127.0.0.1");
        Client().ServerPort = QString::number(server.port());
        w.LaunchConnThread();
        return w;
    }

private Q_SLOTS:
    void init() { f = std::make_unique<WindowFixture>(); }
    void cleanup()
    {
        // The window goes first: it was wired to the link by reference, so the link has to outlive
        // it.
        f.reset();
        link.reset();
    }

    void requestStartsTheTestAndCloseAsksLeave()
    {
        LoopbackServer server(teacher("0A1B2C3D"));
        TFormDom &w = connectTo(server);
        QTRY_VERIFY(Control<QAbstractButton>(*f->window, "ButtonRichiedi")->isEnabled());
        QVERIFY(Client().LinkConnected);
        QCOMPARE(Control<QLabel>(*f->window, "LabelFixInfo")->text(), TxtConnectedStart);
        QVERIFY(Control<QWidget>(*f->window, "AniIndicatorWaitUpd")->isHidden());

        // The answer is queued before the click, because click() runs the button's handler before
        // it returns.
        f->dialogs.answerInput(QStringLiteral("rossi maria"));
        Control<QAbstractButton>(*f->window, "ButtonRichiedi")->click();
        QTRY_COMPARE(Client().CurrentQuestion, quint8(1));
        QCOMPARE(Client().TestCode, QStringLiteral("0A1B2C3D"));
        QCOMPARE(Client().TestFilePath, Client().WorkFolder + QStringLiteral("0A1B2C3D.vqty"));
        QCOMPARE(CurrentTest().Model.Counts.QuestionCount, 3);
        QVERIFY(w.run().keepAliveRunning());
        const QByteArray id = Client().ClientId.toLatin1();
        // The name typed in lower case reaches the server in upper case. The line travels over a
        // socket, hence the wait.
        QTRY_VERIFY(server.lines().contains(id + "#READYTEST#ROSSI MARIA#0"));

        w.close(); // a Test is running: the server's leave first
        // close() has returned but the server's STOP can't have been handled yet: that takes the
        // event loop, which the next line's wait runs.
        QVERIFY(w.isVisible());
        QTRY_VERIFY(!w.isVisible());
        QVERIFY(Client().StopAccepted);
        // Only the last two lines count, and their order matters: leave is asked before the
        // farewell.
        QTRY_COMPARE(server.lines().mid(server.lines().size() - 2),
                     (QByteArrayList{id + "#STOP", id + "#DISCONN"}));
    }

    void requestEndingWithANotice()
    {
        // The code becomes a file name under WorkFolder, and this one would lead two folders up.
        // Size and bytes are the same as in the test above, so the code alone causes the refusal.
        LoopbackServer server(teacher("../../x1"));
        connectTo(server);
        QTRY_VERIFY(Control<QAbstractButton>(*f->window, "ButtonRichiedi")->isEnabled());
        f->dialogs.answerInput(QStringLiteral("rossi maria"));
        Control<QAbstractButton>(*f->window, "ButtonRichiedi")->click();
        QTRY_COMPARE(f->dialogs.messages.size(), 1);
        QCOMPARE(f->dialogs.messages.first().text, TxtTestReceiveError);
        // What followed the refused reply is never read: the connection is opened afresh, and then the
        // student may ask again.
        QVERIFY(!Control<QAbstractButton>(*f->window, "ButtonRichiedi")->isEnabled());
        QTRY_VERIFY(Control<QAbstractButton>(*f->window, "ButtonRichiedi")->isEnabled());
        const QByteArray id = Client().ClientId.toLatin1();
        // Whole lines are counted: one CONN from the first connection, one from the reopened one.
        QCOMPARE(server.lines().count(id + "#CONN"), 2);
        QCOMPARE(Client().CurrentQuestion, quint8(0));
        QVERIFY(QDir(Client().WorkFolder)
                    .entryList({QStringLiteral("*.vqty")})
                    .filter(QStringLiteral("x1"))
                    .isEmpty());
    }
};

QTEST_MAIN(LinkWiringTest)
#include "tst_linkwiring.moc"
