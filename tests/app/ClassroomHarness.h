// The classroom end to end: the real window offscreen joined to the real server link, against the built
// teacher-sim, and what the server printed it received from this client, in order.
#pragma once

#include "LocalRoad.h"
#include "RecoveryRun.h"
#include "support/WindowFixture.h"

#include "support/SimHarness.h"

#include "app/LinkWiring.h"
#include "codec/Fingerprint.h"
#include "link/ServerLink.h"
#include "quiz/TestState.h"
#include "shell/Placeholders.h"
#include "shell/Texts.h"

#include <QLabel>
#include <QtTest>

constexpr int NetworkWaitMs = 15000;
const QString ExampleTest = QStringLiteral(EXAMPLES_DIR "/prova_en.vqty");
const QString ExampleCode = QStringLiteral("5E6F7A8B");

// What the client with the id sent, in order, each line without its id: the RECV lines teacher-sim
// printed for it (only those starting with the word, when one is given).
inline QByteArrayList linesFrom(const SimProcess &sim, const QString &clientId, const QByteArray &word = {})
{
    QByteArrayList sent;
    const QByteArray prefix = clientId.toUtf8() + '#';
    for (const PrintedLine &line : sim.lines()) {
        const QByteArrayList parts = line.text.split(' ');
        const QByteArray text = line.text.mid(line.text.indexOf(prefix) + prefix.size());
        if (parts.value(0) == "RECV" && parts.value(2).startsWith(prefix) && text.startsWith(word))
            sent << text;
    }
    return sent;
}

// The times at which teacher-sim printed the client's lines that start with the word.
inline QList<qint64> timesOf(const SimProcess &sim, const QString &clientId, const QByteArray &word)
{
    QList<qint64> times;
    const QByteArray text = ' ' + clientId.toUtf8() + '#' + word;
    for (const PrintedLine &line : sim.lines()) {
        if (line.text.startsWith("RECV ") && line.text.contains(text))
            times << line.atMs;
    }
    return times;
}

// The lines without the keep-alives, and repeated polls as one: how many of each there are depends on
// timing.
inline QByteArrayList protocolOf(QByteArrayList lines)
{
    lines.removeAll("STILLALIVE");
    lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
    return lines;
}

class ClassroomHarness
{
protected:
    std::unique_ptr<WindowFixture> f;
    std::unique_ptr<ServerLink> m_link;
    std::unique_ptr<SimProcess> m_sim;
    std::unique_ptr<QTemporaryDir> m_stored; // where teacher-sim keeps the answers it receives

    void setUpHarness()
    {
        m_stored = std::make_unique<QTemporaryDir>();
        f = std::make_unique<WindowFixture>();
    }

    void tearDownHarness()
    {
        if (QTest::currentTestFailed() && m_sim) // what the server saw explains most failures here
            for (const PrintedLine &line : m_sim->lines())
                qInfo("teacher-sim %6lld ms: %s", line.atMs, line.text.constData());
        f.reset();
        m_link.reset();
        m_sim.reset();
    }

    // teacher-sim on the port, handing out the Test under the code after 1.5 s (so the client polls).
    void startServer(const QString &test, const QString &code, QStringList options = {}, quint16 port = 0)
    {
        m_sim = std::make_unique<SimProcess>();
        options << QStringLiteral("--test") << test << QStringLiteral("--code") << code
                << QStringLiteral("--answers") << m_stored->path();
        if (!options.contains(QStringLiteral("--testdisp-after")))
            options << QStringLiteral("--testdisp-after") << QStringLiteral("1.5");
        QVERIFY2(m_sim->start(options, port), "teacher-sim did not start");
    }

    // The client started (again) over the data folder, with a link of its own, as a new process has.
    TFormDom &startClient()
    {
        f->window.reset();
        m_link = std::make_unique<ServerLink>(TcpChannels());
        TFormDom &w = f->start();
        WireServerLink(w, *m_link);
        return w;
    }

    QString clientId() const { return Client().ClientId; }
    // Where teacher-sim keeps this client's answers of the Test under the code, and what it keeps.
    QString storedAnswersPath(const QString &code) const
    {
        return m_stored->filePath(clientId() + QLatin1Char('-') + code + QStringLiteral(".vqry"));
    }
    QByteArray storedAnswers(const QString &code) const { return fileBytes(storedAnswersPath(code)); }

    // Answers the questions on screen correctly, one after the other, count of them.
    void answerQuestions(int count)
    {
        RunDriver drive(*f->window);
        for (int i = 0; i < count; ++i) {
            drive.answerCorrectly();
            drive.close(0);
        }
    }

    // The answers delivered: the panel says so with the fingerprint of the file, which teacher-sim
    // printed for what it stored.
    void waitForDelivery()
    {
        const QString fingerprint = FileFingerprint(Client().AnswersFilePath);
        QTRY_COMPARE_WITH_TIMEOUT(
            f->control<QLabel>("LabelEsitoInvio")->text(),
            TxtAnswersSent + QLatin1Char('\n') +
                FillPlaceholders(TxtAnswersFingerprint,
                                 {QString(fingerprint).replace(QLatin1Char(' '), QChar::Nbsp)}),
            NetworkWaitMs);
        QVERIFY(!f->control<QWidget>("ButtonInvia")->isVisible());
        QVERIFY(m_sim->printed("fingerprint " + fingerprint.toLatin1()));
    }
};
