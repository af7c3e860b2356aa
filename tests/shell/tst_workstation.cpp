/*
 * Runs the client's settings, folder, identifier, teacher profile and instance lock code against
 * real files, and checks both what the calls return and what is left on disk. The tests share one
 * temporary folder that lives as long as the test object, so what one test leaves there is visible
 * to those after it. File names are therefore kept apart, and "none.inf" and "missing" must never
 * be created by any test. File contents are written and read back with plain helpers, so a fault
 * in the tested readers or writers cannot hide itself.
 */
#include "shell/AppInfo.h"
#include "shell/Folders.h"
#include "shell/Identity.h"
#include "shell/InstanceGuard.h"
#include "shell/SettingsFiles.h"
#include "shell/TeacherProfiles.h"

#include <QDir>
#include <QLockFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

// Qt Test runs the private slots in the order declared. A slot ending in _data fills a table
// first, and the slot of the same name then runs once for each row.
class WorkstationTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // Only builds the name and creates nothing. Folder names are passed with their final slash
    // because the tests append file names to them directly.
    QString path(const QString &name) const { return m_dir.filePath(name); }

    // A failed QVERIFY here marks the running test as failed but returns only from this helper, so
    // the caller goes on. The file is closed on return, so the content can be read straight away.
    static void write(const QString &path, const QByteArray &bytes)
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }

    // A file that cannot be opened gives the same empty result as an empty one, so only a
    // comparison with non-empty bytes proves that the file exists.
    static QByteArray read(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

private Q_SLOTS:
    // Runs before every other slot, so the folders QStandardPaths gives are the test ones and not
    // those of the user's real settings.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void parsesVersions_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("number");
        // Two digits are kept for each of the second and third parts, with two zeros at the end: 2
        // × 1000000 + 1 × 10000 + 5 × 100 = 2010500. A missing third part counts as zero.
        QTest::newRow("2.1.5") << "2.1.5" << 2010500;
        QTest::newRow("1.0.0") << "1.0.0" << 1000000;
        QTest::newRow("10.20.30") << "10.20.30" << 10203000;
        QTest::newRow("two parts") << "3.4" << 3040000;
    }

    void parsesVersions()
    {
        QFETCH(QString, text);
        QTEST(ParseVersion(text), "number");
    }

    void readsTheLanguageFile_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("language");
        QTest::newRow("English") << QByteArray("0\n") << 0;
        QTest::newRow("Italian") << QByteArray("1\n") << 1;
        // Blanks around the number are ignored and only the first line counts.
        QTest::newRow("Portuguese, more lines") << QByteArray(" 2 \nrest\n") << 2;
        QTest::newRow("out of the table") << QByteArray("7\n") << 0;
        // The result is a quint8, so -1 narrowed without a range check would come out as 255
        // instead of falling back to 0.
        QTest::newRow("negative") << QByteArray("-1\n") << 0;
        QTest::newRow("not a number") << QByteArray("abc\n") << 0;
        QTest::newRow("empty") << QByteArray() << 0;
    }

    void readsTheLanguageFile()
    {
        QFETCH(QByteArray, content);
        write(path(QStringLiteral("lang.inf")), content);
        // The cast makes the type match the int column, which QTEST needs to compare the two.
        QTEST(int(ReadLanguageFile(path(QStringLiteral("lang.inf")))), "language");
    }

    void writesTheLanguageFile()
    {
        // A missing file reads as language 0, the same fallback as for unusable content.
        QCOMPARE(ReadLanguageFile(path(QStringLiteral("none.inf"))), quint8(0));
        QVERIFY(WriteLanguageFile(path(QStringLiteral("w.inf")), 2));
        QCOMPARE(read(path(QStringLiteral("w.inf"))), QByteArray("2\n"));
    }

    // A symbolic link planted in the data folder is replaced by the file written; the file it
    // pointed to, elsewhere, is left as it was.
    void writesReplaceALinkNotItsTarget()
    {
        QTemporaryDir elsewhere;
        const QString target = elsewhere.filePath(QStringLiteral("precious"));
        write(target, "keep me\n");
        const QString link = path(QStringLiteral("link-lang.inf"));
        QVERIFY(QFile::link(target, link));
        QVERIFY(WriteLanguageFile(link, 1));
        QCOMPARE(read(target), QByteArray("keep me\n"));
        // Reading back 1 would also succeed through a link that was still there, so the link
        // itself has to be checked.
        QVERIFY(!QFileInfo(link).isSymbolicLink());
        QCOMPARE(ReadLanguageFile(link), quint8(1));
    }

    // Only regular files are read: a named pipe or a device in place of a settings file reads as a
    // missing file, at once.
    void readsOnlyRegularFiles_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("named pipe") << path(QStringLiteral("pipe.inf"));
        // This device never ends and never gives a line end, so a reader waiting for either would
        // not return.
        QTest::newRow("device") << QStringLiteral("/dev/zero");
        QTest::newRow("folder") << m_dir.path();
    }

    void readsOnlyRegularFiles()
    {
        QFETCH(QString, file);
        // The data slot only names the pipe; it is made here once, since mkfifo fails on an
        // existing name. Nothing opens it for writing, so an ordinary blocking open for reading
        // would hang the test.
        if (file.endsWith(QLatin1String("pipe.inf")) && !QFileInfo::exists(file))
            QCOMPARE(::mkfifo(QFile::encodeName(file).constData(), 0600), 0);
        QCOMPARE(ReadFirstLine(file), QString());
        QCOMPARE(ReadLines(file), QStringList());
        QCOMPARE(ReadLanguageFile(file), quint8(0));
    }

    // A huge settings file is read up to the bounds only.
    void readsSettingsFilesUpToTheirBounds()
    {
        const QString file = path(QStringLiteral("huge.inf"));
        // The line end lies just past the file bound, so the part that may be read is made of "x"
        // alone.
        write(file, QByteArray(MaxSettingsFileBytes, 'x') + "\n" + QByteArray(MaxSettingsFileBytes, 'y'));
        QCOMPARE(ReadFirstLine(file), QString(MaxSettingsLineBytes, QLatin1Char('x')));
        const QStringList lines = ReadLines(file);
        // Joining the lines makes the count independent of where the text is cut into lines.
        QCOMPARE(lines.join(QString()).size(), MaxSettingsFileBytes);
        QVERIFY(lines.first().startsWith(QLatin1Char('x')));
    }

    void createsFoldersAndCopiesExamples()
    {
        ClientState state;
        state.SuiteName = QStringLiteral("VeltroTest");
        const QString resources = path(QStringLiteral("share/veltclient/"));
        QDir().mkpath(resources);
        for (const QString &name : ExampleTestNames)
            write(resources + name + QStringLiteral(".vqty"), name.toUtf8());
        // The program file does not exist; only its path matters. From bin/VeltClient the
        // resources are found in share/veltclient/ next to bin.
        QVERIFY(InitApplicationFolders(state, path(QStringLiteral("bin/VeltClient"))).isEmpty());
        QCOMPARE(state.BundleContentsFolder, resources);
        QVERIFY(state.DataFolder.endsWith(QStringLiteral("/VeltroTest CL/")));
        QVERIFY(QFileInfo(state.DataFolder + QStringLiteral("History")).isDir());
        QVERIFY(QFileInfo(state.WorkFolder).isDir());

        // Put in place before the copy, to show that an example already in the work folder is not
        // overwritten while the missing ones are still copied.
        write(state.WorkFolder + QStringLiteral("prova_it.vqty"), "edited by the student");
        QVERIFY(CopyExampleTests(state).isEmpty());
        QCOMPARE(read(state.WorkFolder + QStringLiteral("prova_en.vqty")), QByteArray("prova_en"));
        QCOMPARE(read(state.WorkFolder + QStringLiteral("prova_it.vqty")),
                 QByteArray("edited by the student"));

        QFile::remove(resources + QStringLiteral("prova_pt.vqty"));
        QFile::remove(state.WorkFolder + QStringLiteral("prova_pt.vqty"));
        // With both the source and the earlier copy gone, the result names the example that could
        // not be supplied, without its extension.
        QCOMPARE(CopyExampleTests(state), QStringList{QStringLiteral("prova_pt")});
        // Cleared so that a later run has to create the History folder again.
        QDir(state.DataFolder).removeRecursively();
    }

    void deletesOnlyTheFilesOfAFolder()
    {
        const QString work = path(QStringLiteral("work/"));
        QDir().mkpath(work + QStringLiteral("sub"));
        write(work + QStringLiteral("A1B2C3D4.vqty"), "t");
        write(work + QStringLiteral(".hidden"), "h");
        write(work + QStringLiteral("sub/keep.vqry"), "k");
        QVERIFY(DeleteFolderFiles(work));
        // Without QDir::Hidden a surviving ".hidden" would not be listed and the check would pass
        // wrongly.
        QCOMPARE(QDir(work).entryList(QDir::Files | QDir::Hidden), QStringList());
        QVERIFY(QFileInfo::exists(work + QStringLiteral("sub/keep.vqry")));
        QVERIFY(!DeleteFolderFiles(path(QStringLiteral("missing"))));
    }

    void keepsTheWorkstationIdentifier()
    {
        const CipherKey key = DefaultCipherKey();
        const QString file = path(QStringLiteral("id.inf"));
        const ClientIdResult first = LoadClientId(file, key);
        QVERIFY(first.Created && first.Written);
        QVERIFY(IsValidClientId(first.ClientId));
        const QList<QByteArray> lines = read(file).split('\n');
        QCOMPARE(lines.size(), 2); // one line and its line end
        QString unsealed;
        QVERIFY(UnsealText(QString::fromLatin1(lines[0]), key, unsealed));
        QCOMPARE(unsealed, first.ClientId);

        // The second load must find the sealed line and return the same identifier, not make a new
        // one.
        const ClientIdResult second = LoadClientId(file, key);
        QVERIFY(!second.Created);
        QCOMPARE(second.ClientId, first.ClientId);
    }

    void replacesAnUnreadableIdentifier_data()
    {
        QTest::addColumn<QByteArray>("line");
        // The rows get further in turn: not decodable, decodable but only three bytes long, and
        // properly sealed with the right key but holding text that is not accepted as an
        // identifier.
        QTest::newRow("not Base64") << QByteArray("%%%\n");
        QTest::newRow("not a whole block") << QByteArray("QUJD\n");
        QTest::newRow("sealed text that is no identifier")
            << SealText(QStringLiteral("ab#12"), DefaultCipherKey()).toLatin1() + '\n';
    }

    void replacesAnUnreadableIdentifier()
    {
        QFETCH(QByteArray, line);
        const QString file = path(QStringLiteral("bad-id.inf"));
        write(file, line);
        const ClientIdResult result = LoadClientId(file, DefaultCipherKey());
        QVERIFY(result.Created);
        QVERIFY(IsValidClientId(result.ClientId));
        // A second load giving the same identifier shows that the replacement was saved over the
        // bad line.
        QCOMPARE(LoadClientId(file, DefaultCipherKey()).ClientId, result.ClientId);
    }

    void newIdentifiersDiffer()
    {
        QSet<QString> ids;
        for (int i = 0; i < 50; ++i)
            ids.insert(NewClientId());
        // Identifiers may repeat by chance, so up to four repeats in fifty are tolerated.
        QVERIFY(ids.size() > 45);
    }

    void storesTeacherProfiles()
    {
        const CipherKey key = DefaultCipherKey();
        const QString file = path(QStringLiteral("profiles.inf"));
        TeacherProfiles none;
        QVERIFY(!LeggiDocProFile(file, key, none));
        // Saving an empty list is refused and leaves no file behind.
        QVERIFY(!ScriviDocProFile(file, key, none));
        QVERIFY(!QFileInfo::exists(file));

        TeacherProfiles p;
        p.remember(QStringLiteral("ABC123"), QStringLiteral("Maria"), QStringLiteral("Conceição"));
        p.remember(QStringLiteral("XYZ"), QStringLiteral("Luca"), QStringLiteral("Bianchi"));
        // Codes match without regard to case: this replaces the first entry, taking the new
        // spelling and names but keeping its place ahead of "XYZ".
        p.remember(QStringLiteral("abc123"), QStringLiteral("Mária"), QStringLiteral("Rossi"));
        QVERIFY(ScriviDocProFile(file, key, p));
        // Neither added line is a profile: one is not sealed, the other unseals to two fields
        // where name, surname and code are needed. Both must be skipped without losing the good
        // lines.
        write(file, read(file) + "garbage\n" + SealText(QStringLiteral("two§fields"), key).toLatin1() + "\n");

        TeacherProfiles back;
        QVERIFY(LeggiDocProFile(file, key, back));
        QCOMPARE(back.TeacherCodes, (QStringList{QStringLiteral("abc123"), QStringLiteral("XYZ")}));
        QCOMPARE(back.listItems(),
                 (QStringList{QStringLiteral("Mária Rossi | abc123"), QStringLiteral("Luca Bianchi | XYZ")}));
    }

    // A "§" in what the lookup service sent, or in a typed code, must not move the fields of the line.
    void separatorInAFieldIsStoredAsASpace_data()
    {
        QTest::addColumn<QStringList>("remembered"); // name, surname, code
        QTest::addColumn<QString>("listed");
        QTest::newRow("in the name") << QStringList{"Giulia§X", "Ferri", "AB12CD"}
                                     << "Giulia X Ferri | AB12CD";
        QTest::newRow("in the surname")
            << QStringList{"Giulia", "§Ferri§", "AB12CD"} << "Giulia  Ferri  | AB12CD";
        QTest::newRow("in the code") << QStringList{"Giulia", "Ferri", "AB§12"} << "Giulia Ferri | AB 12";
        // One space for the name, one between the names and two for the surname make four; the
        // fifth belongs to " | ".
        QTest::newRow("fields of separators only") << QStringList{"§", "§§", "AB12CD"} << "     | AB12CD";
    }

    void separatorInAFieldIsStoredAsASpace()
    {
        QFETCH(QStringList, remembered);
        QFETCH(QString, listed);
        const CipherKey key = DefaultCipherKey();
        const QString file = path(QStringLiteral("separator.inf"));
        TeacherProfiles p;
        p.remember(QStringLiteral("XYZ"), QStringLiteral("Luca"), QStringLiteral("Bianchi"));
        // The code comes first in remember() but last in the table row.
        p.remember(remembered[2], remembered[0], remembered[1]);
        QVERIFY(ScriviDocProFile(file, key, p));

        TeacherProfiles back;
        QVERIFY(LeggiDocProFile(file, key, back));
        QCOMPARE(back.listItems(), (QStringList{QStringLiteral("Luca Bianchi | XYZ"), listed}));
    }

    // A line written before the separator was replaced: the code is its last field.
    void lineOfMoreFieldsKeepsItsCode()
    {
        const CipherKey key = DefaultCipherKey();
        const QString file = path(QStringLiteral("older.inf"));
        write(file, SealText(QStringLiteral("Giulia§X§Ferri§AB12CD"), key).toLatin1() + "\n");
        TeacherProfiles back;
        QVERIFY(LeggiDocProFile(file, key, back));
        QCOMPARE(back.TeacherCodes, QStringList{QStringLiteral("AB12CD")});
        // The fields before the code are joined with spaces, so the listed name stays whole. How
        // they are divided between name and surname is not checked.
        QCOMPARE(back.listItems(), QStringList{QStringLiteral("Giulia X Ferri | AB12CD")});
    }

    void refusesASecondInstance()
    {
        const QString folder = path(QStringLiteral("lock/"));
        QDir().mkpath(folder);
        InstanceGuard first(folder);
        QCOMPARE(first.acquire(), InstanceGuard::Outcome::Acquired);
        // Both guards live in one process, so the lock must also conflict there, which fcntl
        // record locks owned by a process would not do.
        InstanceGuard second(folder);
        QCOMPARE(second.acquire(), InstanceGuard::Outcome::HeldByAnother);
        // A folder that does not exist must be told apart from a lock that is held.
        InstanceGuard nowhere(path(QStringLiteral("missing/")));
        QCOMPARE(nowhere.acquire(), InstanceGuard::Outcome::Unavailable);
    }

    void takesOverTheLockOfACrashedRun()
    {
        const QString folder = path(QStringLiteral("stale/"));
        QDir().mkpath(folder);
        // The lock a killed client leaves: its process id no longer exists on this machine.
        write(folder + QStringLiteral("VeltClient.lock"),
              "999999\n" + QCoreApplication::applicationName().toUtf8() + '\n' +
                  QSysInfo::machineHostName().toUtf8() + '\n');
        InstanceGuard guard(folder);
        QCOMPARE(guard.acquire(), InstanceGuard::Outcome::Acquired);
    }

    // An earlier client took the lock as QLockFile: it must see this one held while it runs, and
    // find its holder named so that it can take the file over once that run has ended.
    void anEarlierClientSeesTheLock()
    {
        const QString folder = path(QStringLiteral("earlier/"));
        QDir().mkpath(folder);
        InstanceGuard running(folder);
        QCOMPARE(running.acquire(), InstanceGuard::Outcome::Acquired);
        QLockFile earlier(folder + QStringLiteral("VeltClient.lock"));
        // Zero turns off expiry by age, so the refusal below depends on the holder and not on how
        // old the file is.
        earlier.setStaleLockTime(0);
        QVERIFY(!earlier.tryLock(0));
        QCOMPARE(earlier.error(), QLockFile::LockFailedError);
        qint64 pid = 0;
        QVERIFY(earlier.getLockInfo(&pid, nullptr, nullptr));
        // The guard runs in this same process, so the id in the file must be our own.
        QCOMPARE(pid, QCoreApplication::applicationPid());
    }

    // A program the client starts (an update package's installer) outlives it: the next run must
    // not find the lock held by it.
    void aProgramStartedByTheClientHoldsNoLock()
    {
        const QString folder = path(QStringLiteral("child/"));
        QDir().mkpath(folder);
        // Declared outside the block so that the child is still running when the guard is
        // destroyed.
        QProcess child;
        {
            InstanceGuard running(folder);
            QCOMPARE(running.acquire(), InstanceGuard::Outcome::Acquired);
            child.start(QStringLiteral("sleep"), {QStringLiteral("30")});
            QVERIFY(child.waitForStarted());
        }
        InstanceGuard next(folder);
        // The outcome is kept and compared last, because a failing QCOMPARE returns at once and
        // would skip ending the child. If the child had inherited the open lock file, a lock tied
        // to it could still be held here.
        const InstanceGuard::Outcome outcome = next.acquire();
        child.kill();
        child.waitForFinished();
        QCOMPARE(outcome, InstanceGuard::Outcome::Acquired);
    }
};

// Runs the tests under a QCoreApplication, which needs no display. The moc file is included after
// it because a Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(WorkstationTest)
#include "tst_workstation.moc"
