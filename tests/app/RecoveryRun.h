// A timed Test taken through the window as the server's hand-over starts it, its clock counted by
// the test: shared by the recovery tests and the client process they kill in the middle of a Test.
#pragma once

#include "RunDriver.h"
#include "SimulatedTime.h"

#include "support/FileBytes.h"
#include "support/TestBuilder.h"

#include "quiz/AnswerFiles.h"
#include "quiz/TestLoader.h"
#include "shell/Folders.h"

#include <QDirIterator>
#include <QProcess>

const QString CrashCode = QStringLiteral("0A1B2C3D");
const QString RecoveryStudent = QStringLiteral("ROSSI MARIO");
const QString TimingMarker = QStringLiteral("dsa");

// A file of the work folder written whole.
inline void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Every file of the work folder with its bytes.
inline QMap<QString, QByteArray> workFolderImage()
{
    QMap<QString, QByteArray> image;
    QDirIterator it(Client().WorkFolder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        image.insert(path, fileBytes(path));
    }
    return image;
}

inline QString workFile(const QString &code, const char *extension)
{
    return Client().WorkFolder + code + QLatin1String(extension);
}

// The answers file with the session start text blanked: it is the start of the process that wrote
// it, which a client started again after a crash does not share.
inline QByteArray withoutSessionStart(const QByteArray &bytes)
{
    AnswerFileHeader header;
    auto answers = std::make_unique<AnswerModel>();
    auto states = std::make_unique<QuestionStates>();
    if (!ParseAnswersFile(bytes, header, *answers, *states))
        return QByteArray("unreadable");
    header.SessionStartText.clear();
    return SerializeAnswers(header, *answers, *states);
}

// Four true/false questions (all true), 60 s each (90 s with the marker), free navigation.
inline std::unique_ptr<TestModel> timedTest()
{
    auto m = builder::blankModel();
    m->Header.TimingValue = 60;
    m->Header.AlternativeTimingValue = 90;
    m->Header.AlternativeTimingMarker = TimingMarker;
    m->Header.FreeNavigation = 1;
    m->Header.ShowResult = 1;
    for (int i = 0; i < 4; ++i)
        builder::addTrueFalse(*m, true);
    return m;
}

// The times file written every second of the run, so the files show the crash point as it is.
inline RunIntervals crashPointIntervals()
{
    RunIntervals intervals;
    intervals.TimesSaveMs = 1000;
    return intervals;
}

// The Test under code in the work folder, started as a received Test on simulated time, moved on
// only when the test says (answerAfter).
inline SimRunTimers &startReceived(TFormDom &w, const QString &code, RunIntervals intervals = {})
{
    ClientState &c = Client();
    TestState &s = CurrentTest();
    SetTestFilePaths(c, code);
    c.StudentName = RecoveryStudent;
    c.NoServerSession = 0;
    SimRunTimers &time = simulateRunTime(w, intervals);
    if (!LoadTest(c.TestFilePath, c.StudentName, s.Model, s.Answers, s.States))
        QTest::qFail("the Test cannot be loaded", __FILE__, __LINE__);
    w.StartRun(1, true);
    return time;
}

// Answers the question on screen TRUE after the clock has counted the seconds, and confirms it.
inline void answerAfter(TFormDom &w, SimRunTimers &time, int seconds)
{
    secondsPass(time, seconds);
    RunDriver drive(w);
    drive.answerCorrectly();
    drive.close(0);
}

// What the client does in the Test before it goes down: two questions answered after 2 s and 3 s,
// 1 s on the third, the times file saved with it.
inline void runToTheCrashPoint(TFormDom &w, SimRunTimers &time)
{
    answerAfter(w, time, 2);
    answerAfter(w, time, 3);
    secondsPass(time, 1);
}

inline void runUntilTheCrash(TFormDom &w)
{
    runToTheCrashPoint(w, startReceived(w, CrashCode, crashPointIntervals()));
}

// The seconds spent on each question by the run the crash tests compare against; runToTheCrashPoint
// spends the first ones, 1 s into question 3.
inline const QList<int> CrashRunSeconds{2, 3, 3, 1};

// The answers file of that run taken to the end without a crash, in the window, for the Test under
// code (already in the work folder).
inline QByteArray answersOfUninterruptedRun(TFormDom &w, const QString &code)
{
    SimRunTimers &time = startReceived(w, code);
    for (int seconds : CrashRunSeconds)
        answerAfter(w, time, seconds);
    return fileBytes(workFile(code, ".vqry"));
}

// Starts the crashing client (over the same data folder: XDG_DATA_HOME is inherited, with the
// variables of environment) and kills it, as a crash would, once it is at the crash point. False
// when it never got there or did not go down.
inline bool
crashClientAtTheCrashPoint(const QString &program,
                           const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment())
{
    QProcess client;
    client.setProcessEnvironment(environment);
    QByteArray said;
    QObject::connect(&client, &QProcess::readyReadStandardOutput,
                     [&] { said += client.readAllStandardOutput(); });
    client.start(program, {});
    const bool ready = QTest::qWaitFor([&] { return said.contains("ready\n"); }, 60000);
    client.kill();
    return client.waitForFinished(10000) && ready && client.exitStatus() == QProcess::CrashExit;
}
