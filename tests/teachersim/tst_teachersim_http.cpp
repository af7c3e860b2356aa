// teacher-sim's lookup service without sockets: the request framing, the form and the replies.
#include "HttpExchange.h"
#include "LookupService.h"

#include <QtTest>

// Each test slot with a _data partner runs once for every row there. The functions under test take
// and return plain values, so a request can be given in any state of arrival without a connection.
class TestTeacherSimHttp : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void framing_data()
    {
        QTest::addColumn<QByteArray>("received");
        QTest::addColumn<HttpFraming>("framing");
        QTest::addColumn<QByteArray>("body");
        // The announced length 7 is exactly that of "LNG=EN&", so the rows below can fall short of
        // it or run past it by changing only what follows the head.
        const QByteArray head =
            "POST /ClientManager.asmx/GetIP HTTP/1.1\r\nHost: x\r\nContent-Length: 7\r\n\r\n";
        QTest::newRow("whole") << head + "LNG=EN&" << HttpFraming::Complete << QByteArray("LNG=EN&");
        // Twenty bytes end inside the target, long before the blank line that closes the head.
        QTest::newRow("head in part") << head.left(20) << HttpFraming::Incomplete << QByteArray();
        // The head is whole but 3 of the 7 announced bytes are there, so more has to be awaited.
        QTest::newRow("body in part") << head + "LNG" << HttpFraming::Incomplete << QByteArray();
        // Eight bytes follow the head; the body stops at the seventh and the X stays out of it.
        QTest::newRow("more than announced")
            << head + "LNG=EN&X" << HttpFraming::Complete << QByteArray("LNG=EN&");
        // Without a Content-Length the request is complete at the blank line, with an empty body.
        QTest::newRow("no body") << QByteArray("GET / HTTP/1.1\r\n\r\n") << HttpFraming::Complete
                                 << QByteArray();
        QTest::newRow("not HTTP") << QByteArray("HELLO\r\n\r\n") << HttpFraming::Invalid << QByteArray();
        QTest::newRow("header without a colon")
            << QByteArray("GET / HTTP/1.1\r\nbroken\r\n\r\n") << HttpFraming::Invalid << QByteArray();
        QTest::newRow("length not a number") << QByteArray("POST / HTTP/1.1\r\nContent-Length: x\r\n\r\n")
                                             << HttpFraming::Invalid << QByteArray();
        // The announced length alone is enough for a refusal: no byte of the body has come.
        QTest::newRow("body too large") << QByteArray("POST / HTTP/1.1\r\nContent-Length: 70000\r\n\r\n")
                                        << HttpFraming::Invalid << QByteArray();
        // One byte past the limit with no end of the head in sight is invalid, where a shorter
        // part would be incomplete.
        QTest::newRow("endless head")
            << QByteArray(MaxHttpRequestBytes + 1, 'A') << HttpFraming::Invalid << QByteArray();
    }

    void framing()
    {
        QFETCH(QByteArray, received);
        QFETCH(HttpFraming, framing);
        QFETCH(QByteArray, body);
        HttpRequest request;
        QCOMPARE(FrameHttpRequest(received, request), framing);
        // The body is compared only for a complete request; in the other rows that column is just
        // a filler.
        if (framing == HttpFraming::Complete)
            QCOMPARE(request.body, body);
    }

    void formFieldsAreDecoded()
    {
        // The fields must be split before they are decoded: %26 becomes an ampersand inside the
        // value and does not start a new field. The plus becomes a space, and %C3%87 are the two
        // UTF-8 bytes of Ç.
        const QMap<QString, QString> fields = FormFields("LNG=PT&CODDOC=A%26B+%C3%87&broken");
        QCOMPARE(fields.value(QStringLiteral("LNG")), QStringLiteral("PT"));
        QCOMPARE(fields.value(QStringLiteral("CODDOC")), QStringLiteral("A&B Ç"));
        // The part without an equals sign is dropped, leaving LNG and CODDOC.
        QCOMPARE(fields.size(), 2);
    }

    void serviceReplies_data()
    {
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QByteArray>("target");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("contains");
        const QByteArray path = "/ClientManager.asmx/GetIP";
        // The code is sent as ab12 while the service is set to AB12. The "<" after 6573 checks
        // that the port ends there.
        QTest::newRow("known code, any case")
            << QByteArray("POST") << path << QByteArray("LNG=EN&CODDOC=ab12") << 200
            << "<MSG>OK</MSG><PRIPSV>127.0.0.1</PRIPSV><PRPORTSV>6573<";
        // An unknown code is still answered with status 200; the refusal is in the message, in the
        // language of LNG, and the address is empty.
        QTest::newRow("unknown code in Portuguese")
            << QByteArray("POST") << path << QByteArray("LNG=PT&CODDOC=ZZ") << 200
            << "<MSG>Código de professor desconhecido.</MSG><PRIPSV></PRIPSV>";
        // A missing CODDOC is answered like an unknown code.
        QTest::newRow("no code") << QByteArray("POST") << path << QByteArray("LNG=EN") << 200
                                 << "<MSG>Unknown teacher code.</MSG>";
        // These two rows check the status alone, as every body contains the empty text.
        QTest::newRow("another path") << QByteArray("POST") << QByteArray("/") << QByteArray() << 404 << "";
        QTest::newRow("GET") << QByteArray("GET") << path << QByteArray() << 405 << "";
    }

    void serviceReplies()
    {
        QFETCH(QByteArray, method);
        QFETCH(QByteArray, target);
        QFETCH(QByteArray, body);
        QFETCH(int, status);
        QFETCH(QString, contains);
        const LookupServiceConfig config{QStringLiteral("AB12"), QStringLiteral("127.0.0.1"), 6573};
        const HttpResponse response = LookupServiceReply(config, HttpRequest{method, target, {}, body});
        QCOMPARE(response.status, status);
        QVERIFY2(QString::fromUtf8(response.body).contains(contains), response.body.constData());
        const QByteArray bytes = HttpResponseBytes(response);
        // The space after the number ends the status code; the reason phrase behind it is left
        // unchecked.
        QVERIFY(bytes.startsWith(QByteArray("HTTP/1.1 " + QByteArray::number(status) + ' ')));
        // The body must follow the blank line directly and be the last thing sent.
        QVERIFY(bytes.endsWith(QByteArray("\r\n\r\n" + response.body)));
    }
};

// No window is needed, so the test runs without a GUI application or a display.
QTEST_GUILESS_MAIN(TestTeacherSimHttp)
#include "tst_teachersim_http.moc"
