// The lookup service's reply read on its own: the outcome, the decoding by the declared character set,
// the checks of the address and port, and the request's form.
#include "remote/LookupReply.h"
#include "remote/RemoteLookup.h"

#include <QtTest>

namespace {

// The values go into the reply as they are given, so a row that wants markup in a message has to
// pass it already escaped. Name and surname are fixed, which lets the Found rows check that both
// were read.
QByteArray client(const QByteArray &msg, const QByteArray &ip, const QByteArray &port,
                  const QByteArray &declaration = "<?xml version=\"1.0\" encoding=\"utf-8\"?>")
{
    return declaration + "<CLIENT><MSG>" + msg + "</MSG><PRIPSV>" + ip + "</PRIPSV><PRPORTSV>" + port +
           "</PRPORTSV><PRNAME>Anna</PRNAME><PRSURN>Neri</PRSURN></CLIENT>";
}

} // namespace

// Qt Test runs each slot once per row of the _data slot of the same name; QFETCH finds a column by
// its name, so column and variable must be spelled and typed alike.
class LookupReplyTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void outcome_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<LookupOutcome>("outcome");
        QTest::addColumn<QString>("msg");
        const auto found = LookupOutcome::Found;
        const auto message = LookupOutcome::ServiceMessage;
        const auto failed = LookupOutcome::Failed;
        QTest::newRow("found") << client("OK", "10.0.0.5", "7000") << found << "OK";
        // Fields are found by name, not by position. The row also holds two limits: 255 in each
        // part of the address, and port 1.
        QTest::newRow("elements in another order")
            << QByteArray("<CLIENT><PRSURN>N</PRSURN><PRNAME>A</PRNAME><PRPORTSV>1</PRPORTSV>"
                          "<PRIPSV>255.255.255.255</PRIPSV><MSG>OK</MSG></CLIENT>")
            << found << "OK";
        // Any text but OK is the service's own message, and the empty address and port then do not
        // make the reply Failed.
        QTest::newRow("service message")
            << client("Codice sconosciuto", "", "") << message << "Codice sconosciuto";
        QTest::newRow("message with markup, kept as text")
            << client("&lt;b&gt;no&lt;/b&gt; &amp; more", "", "") << message << "<b>no</b> & more";
        // The limit counts the text without the ellipsis: exactly MaxLookupMessageLength
        // characters stay whole, while four more are cut back to the limit and the ellipsis is
        // added after it.
        const QByteArray longest(MaxLookupMessageLength, 'm');
        const QString ellipsis(QChar(0x2026));
        QTest::newRow("message of the longest length, whole")
            << client(longest, "", "") << message << QString::fromLatin1(longest);
        QTest::newRow("longer message, cut")
            << client(longest + "tail", "", "") << message << QString::fromLatin1(longest) + ellipsis;
        // The four bytes are one character that takes two UTF-16 units. After limit - 1 letters
        // its first unit would be the last one kept and its second the first one cut, so the whole
        // character goes, and the text ends one letter short of the limit.
        QTest::newRow("character across the cut, left out whole")
            << client(longest.chopped(1) + "\xF0\x9F\x98\x80tail", "", "") << message
            << QString::fromLatin1(longest.chopped(1)) + ellipsis;
        QTest::newRow("empty message") << client("", "", "") << failed << "";
        QTest::newRow("ok in lower case is a message") << client("ok", "", "") << message << "ok";
        QTest::newRow("not XML") << QByteArray("<html><body>Server Error</body>") << failed << "";
        QTest::newRow("plain text") << QByteArray("OK 10.0.0.5 7000") << failed << "";
        QTest::newRow("empty body") << QByteArray() << failed << "";
        QTest::newRow("another top element") << QByteArray("<SERVER><MSG>OK</MSG></SERVER>") << failed << "";
        // A reply that cannot be read as a whole gives Failed with no message. The rows below with
        // a bad address or port were read, so they are Failed too but keep the OK.
        QTest::newRow("without PRPORTSV")
            << QByteArray("<CLIENT><MSG>OK</MSG><PRIPSV>10.0.0.5</PRIPSV><PRNAME>A</PRNAME>"
                          "<PRSURN>N</PRSURN></CLIENT>")
            << failed << "";
        // CLIENT is complete here, yet what follows it breaks the document: nothing already read
        // may be kept, not even the message.
        QTest::newRow("broken after CLIENT") << client("OK", "10.0.0.5", "7000") + "<x>" << failed << "";
        QTest::newRow("address out of range") << client("OK", "10.0.0.256", "7000") << failed << "OK";
        QTest::newRow("three parts") << client("OK", "10.0.5", "7000") << failed << "OK";
        QTest::newRow("a host name") << client("OK", "evil.example", "7000") << failed << "OK";
        QTest::newRow("address with a blank") << client("OK", " 10.0.0.5", "7000") << failed << "OK";
        QTest::newRow("empty address") << client("OK", "", "7000") << failed << "OK";
        QTest::newRow("port 0") << client("OK", "10.0.0.5", "0") << failed << "OK";
        // One past the largest port: cut to 16 bits it would become 0, so the range has to be
        // checked on the wider number.
        QTest::newRow("port 65536") << client("OK", "10.0.0.5", "65536") << failed << "OK";
        QTest::newRow("port 65535") << client("OK", "10.0.0.5", "65535") << found << "OK";
        QTest::newRow("negative port") << client("OK", "10.0.0.5", "-1") << failed << "OK";
        QTest::newRow("port with a sign") << client("OK", "10.0.0.5", "+80") << failed << "OK";
    }

    void outcome()
    {
        QFETCH(QByteArray, body);
        QFETCH(LookupOutcome, outcome);
        QFETCH(QString, msg);
        // This content type names no character set, so the body's declaration or the UTF-8 default
        // decides.
        const LookupResult r = ParseLookupReply(body, "text/xml");
        QCOMPARE(r.Outcome, outcome);
        QCOMPARE(r.LookupMsg, msg);
        if (outcome == LookupOutcome::Found) {
            QVERIFY(!r.LookupServerIP.isEmpty());
            QVERIFY(!r.LookupTeacherName.isEmpty());
            QVERIFY(!r.LookupTeacherSurname.isEmpty());
        }
    }

    void decodedByTheDeclaredCharacterSet_data()
    {
        QTest::addColumn<QByteArray>("contentType");
        QTest::addColumn<QByteArray>("declaration");
        QTest::addColumn<QString>("encoding"); // of the body's bytes
        QTest::addColumn<bool>("read");
        const QByteArray latin1Declaration = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>";
        QTest::newRow("charset in the header")
            << QByteArray("text/xml; charset=ISO-8859-1") << QByteArray() << "ISO-8859-1" << true;
        // The parameter's name and the set's name are matched without regard to case, and the
        // quotes are not part of the value.
        QTest::newRow("quoted charset, declaration agrees")
            << QByteArray("text/xml; Charset=\"iso-8859-1\"") << latin1Declaration << "ISO-8859-1" << true;
        QTest::newRow("only the declaration")
            << QByteArray("text/xml") << latin1Declaration << "ISO-8859-1" << true;
        // The bytes are UTF-8 although the declaration says otherwise. Read by the declaration, ò
        // (C3 B2) would come out as two characters and the name would differ.
        QTest::newRow("the header wins over the declaration")
            << QByteArray("text/xml; charset=utf-8") << latin1Declaration << "UTF-8" << true;
        QTest::newRow("UTF-8 by default") << QByteArray("text/xml") << QByteArray() << "UTF-8" << true;
        // The bytes would be readable by the default, but a set that is named and not known fails
        // the reply.
        QTest::newRow("unknown charset")
            << QByteArray("text/xml; charset=x-no-such") << QByteArray() << "UTF-8" << false;
        // In ISO-8859-1 ò is the single byte F2, which in UTF-8 must be followed by continuation
        // bytes; here a < follows, so the reply fails.
        QTest::newRow("bytes that are not UTF-8")
            << QByteArray("text/xml; charset=utf-8") << QByteArray() << "ISO-8859-1" << false;
    }

    void decodedByTheDeclaredCharacterSet()
    {
        QFETCH(QByteArray, contentType);
        QFETCH(QByteArray, declaration);
        QFETCH(QString, encoding);
        QFETCH(bool, read);
        // ò and ü exist in both sets with different bytes; with plain ASCII names, decoding by the
        // wrong set would go unnoticed.
        const QString xml =
            QStringLiteral("<CLIENT><MSG>OK</MSG><PRIPSV>127.0.0.1</PRIPSV><PRPORTSV>7000"
                           "</PRPORTSV><PRNAME>Nicolò</PRNAME><PRSURN>Müller</PRSURN></CLIENT>");
        QStringEncoder encoder(encoding.toLatin1().constData());
        const QByteArray body = declaration + QByteArray(encoder.encode(xml));
        const LookupResult r = ParseLookupReply(body, contentType);
        QCOMPARE(r.Outcome, read ? LookupOutcome::Found : LookupOutcome::Failed);
        if (read) {
            QCOMPARE(r.LookupTeacherName, QStringLiteral("Nicolò"));
            QCOMPARE(r.LookupTeacherSurname, QStringLiteral("Müller"));
        }
    }

    void formBody_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("English") << 0 << "AB12CD" << QByteArray("LNG=EN&CODDOC=AB12CD");
        QTest::newRow("Italian") << 1 << "AB12CD" << QByteArray("LNG=IT&CODDOC=AB12CD");
        QTest::newRow("Portuguese") << 2 << "AB12CD" << QByteArray("LNG=PT&CODDOC=AB12CD");
        QTest::newRow("unknown language") << 7 << "X" << QByteArray("LNG=EN&CODDOC=X");
        // Unescaped, the & would start a second LNG field. The blank becomes %20 and the plus %2B,
        // since a bare plus means a blank in a form; Ç is escaped as its two UTF-8 bytes.
        QTest::newRow("a code that would break the form")
            << 0 << "A&LNG=IT B+Ç" << QByteArray("LNG=EN&CODDOC=A%26LNG%3DIT%20B%2B%C3%87");
    }

    void formBody()
    {
        QFETCH(int, language);
        QFETCH(QString, code);
        QFETCH(QByteArray, body);
        QCOMPARE(LookupFormBody(quint8(language), code), body);
    }

    void endpointKeepsTheServiceHostAndPort()
    {
        QCOMPARE(LookupEndpoint(QUrl(QStringLiteral("http://127.0.0.1:8080"))).toString(),
                 QStringLiteral("http://127.0.0.1:8080/ClientManager.asmx/GetIP"));
    }
};

QTEST_GUILESS_MAIN(LookupReplyTest)
#include "tst_lookupreply.moc"
