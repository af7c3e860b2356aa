// A writer process killed at a random moment of saving the answers file again and again leaves the
// previous or the new file on disk, whole, never one cut short.
#include "CrashImages.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

class AnswersCrashTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void aKilledSaveLeavesAWholeFile()
    {
        const QByteArray images[2] = {crashImage(0), crashImage(1)};
        QVERIFY(images[0] != images[1]);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("0A1B2C3D.vqry"));
        for (int round = 0; round < 12; ++round) {
            QProcess writer;
            writer.start(QStringLiteral(ANSWERS_WRITER), {path});
            QVERIFY(writer.waitForStarted(10000));
            QVERIFY(writer.waitForReadyRead(20000));                  // the first save is done
            QTest::qWait(QRandomGenerator::global()->bounded(1, 60)); // a random moment of the saves
            writer.kill(); // SIGKILL: nothing of the writer runs any more
            QVERIFY(writer.waitForFinished(10000));
            QCOMPARE(writer.exitStatus(), QProcess::CrashExit);

            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QByteArray onDisk = file.readAll();
            QVERIFY2(onDisk == images[0] || onDisk == images[1],
                     qPrintable(QStringLiteral("round %1: %2 bytes on disk").arg(round).arg(onDisk.size())));
            TestModel model;
            AnswerFileHeader header;
            auto answers = std::make_unique<AnswerModel>();
            auto states = std::make_unique<QuestionStates>();
            QVERIFY(ReadAnswers(path, model, header, *answers, *states));
            QCOMPARE(int(header.TestClosed), onDisk == images[1] ? 1 : 0);
        }
    }
};

QTEST_GUILESS_MAIN(AnswersCrashTest)
#include "tst_answerscrash.moc"
