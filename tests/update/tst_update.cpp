// The update check against a real HTTP server on loopback, and the signature and version rules it
// relies on.
#include "support/FileBytes.h"
#include "support/UpdateSite.h"

#include "update/DownloadFile.h"

#include <QSignalSpy>
#include <QTest>

#include <optional>

// Lets versionNumbers_data hand an optional through QTest's QVariant table. The macro belongs
// outside any namespace and ahead of the first addColumn that names the type.
Q_DECLARE_METATYPE(std::optional<int>)

namespace {

// The body of every package served here, 300 KiB of a fixed pattern, so each run signs and
// compares the same bytes.
const QByteArray Package = [] {
    QByteArray bytes(300 * 1024, '\0');
    // The conversion to char keeps the low eight bits. The i / 251 term stops the pattern from
    // repeating every 256 bytes: byte 0 is 0, while byte 256 is 1792 + 1 = 1793, which leaves 1. A
    // block written 256 bytes too early or too late therefore shows up in a comparison.
    for (qsizetype i = 0; i < bytes.size(); ++i)
        bytes[i] = char(i * 7 + i / 251);
    return bytes;
}();

// Runs a check to its end and gives its result.
UpdateResult runCheck(const UpdateSite &site, const UpdateSettings &settings)
{
    UpdateCheck check(UpdateRequestOf(site.state), settings);
    // The spy has to be connected before start(), or a result emitted during that call would be
    // lost.
    QSignalSpy finished(&check, &UpdateCheck::finished);
    check.start();
    // wait() only counts signals that arrive after it is called, so a check that finished inside
    // start() must be noticed first; otherwise the wait would run its full ten seconds. On a
    // timeout the made-up result fails the caller's comparison, and first() is not called on an
    // empty spy.
    if (finished.isEmpty() && !finished.wait(10000))
        return {0xff, QStringLiteral("no result"), {}, 0};
    return finished.first().first().value<UpdateResult>();
}

} // namespace

Q_DECLARE_METATYPE(UpdateResult)

class TestUpdate : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QTest calls this before the first test, so the type is registered by the time the spy in
    // runCheck stores it as a signal argument.
    void initTestCase() { qRegisterMetaType<UpdateResult>(); }

    // QTest pairs each function with the one of the same name ending in _data: the latter fills
    // the table, then the test runs once per row. Renaming one means renaming the other.
    void ed25519MatchesTheStandardVectors_data();
    void ed25519MatchesTheStandardVectors();
    void ed25519RefusesWhatWasNotSigned();
    void versionNumbers_data();
    void versionNumbers();
    void addressesAndPaths();
    void checkOutcomes_data();
    void checkOutcomes();
    void unwritableTempFolderEndsAsLocalFileFailure();
    void slowSitesEndTheCheckAtTheirLimit_data();
    void slowSitesEndTheCheckAtTheirLimit();
    void packageDeadlineGrowsWithItsLength_data();
    void packageDeadlineGrowsWithItsLength();
};

void TestUpdate::ed25519MatchesTheStandardVectors_data()
{
    QTest::addColumn<QByteArray>("secret");
    QTest::addColumn<QByteArray>("publicKey");
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<QByteArray>("signature");
    // RFC 8032, section 7.1, tests 1 and 2.
    QTest::newRow("empty message")
        << QByteArray::fromHex("9d61b19deffd5a60ba844af492ec2cc44449c5697b326919703bac031cae7f60")
        << QByteArray::fromHex("d75a980182b10ab7d54bfed3c964073a0ee172f3daa62325af021a68f707511a")
        << QByteArray()
        << QByteArray::fromHex("e5564300c360ac729086e2cc806e828a84877f1eb8e5d974d873e06522490155"
                               "5fb8821590a33bacc61e39701cf9b46bd25bf5f0595bbe24655141438e7a100b");
    QTest::newRow("one byte")
        << QByteArray::fromHex("4ccd089b28ff96da9db6c346ec114e0f5b8a319f35aba624da8cf6ed4fb8a6fb")
        << QByteArray::fromHex("3d4017c3e843895a92b70aa74d1b7ebc9c982ccf2ec4968cc0cd55f12af4660c")
        << QByteArray::fromHex("72")
        << QByteArray::fromHex("92a009a9f0d4cab8720e820b5f642540a2b27b5416503f8fb3762223ebdb69da"
                               "085ac1e43e15996e458f3613d0f11d8c387b2eaeb4302aeeb00d291612bb0c00");
}

// An Ed25519 signature depends on nothing but the secret and the message, so signing can be
// compared byte for byte with the table. Verification uses the key from the table, not the derived
// one, and so is tested apart from the derivation.
void TestUpdate::ed25519MatchesTheStandardVectors()
{
    QFETCH(QByteArray, secret);
    QFETCH(QByteArray, publicKey);
    QFETCH(QByteArray, message);
    QFETCH(QByteArray, signature);
    QCOMPARE(Ed25519PublicKey(secret).toHex(), publicKey.toHex());
    QCOMPARE(SignEd25519(secret, message).toHex(), signature.toHex());
    QVERIFY(VerifyEd25519(publicKey, message, signature));
}

// Starts from one valid triple of key, message and signature and spoils a single part at a time,
// so each refusal has one cause.
void TestUpdate::ed25519RefusesWhatWasNotSigned()
{
    const QByteArray secret = GenerateEd25519Secret();
    const QByteArray publicKey = Ed25519PublicKey(secret);
    const QByteArray message = "4.3.1\nabc\n12";
    const QByteArray signature = SignEd25519(secret, message);
    // The untouched triple has to pass first; a verifier that refused everything would satisfy all
    // the checks below.
    QVERIFY(VerifyEd25519(publicKey, message, signature));
    QByteArray flipped = signature;
    // Flips the lowest bit of one byte and keeps the length at 64, so a length check cannot be
    // what refuses it.
    flipped[10] = char(flipped[10] ^ 1);
    QVERIFY(!VerifyEd25519(publicKey, message, flipped));
    QVERIFY(!VerifyEd25519(publicKey, "4.3.2\nabc\n12", signature));
    QVERIFY(!VerifyEd25519(Ed25519PublicKey(GenerateEd25519Secret()), message, signature));
    // One byte short of the 64 a signature has. This and the empty key below must give a plain
    // false, not a read past the end.
    QVERIFY(!VerifyEd25519(publicKey, message, signature.left(63)));
    QVERIFY(!VerifyEd25519(QByteArray(), message, signature));
}

void TestUpdate::versionNumbers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<std::optional<int>>("number");
    // Each part takes two decimal digits, followed by two zeros: 4 * 1000000 + 3 * 10000 + 1 * 100
    // = 4030100. Missing parts count as 0, so "4.3" gives 4030000.
    QTest::newRow("three numbers") << "4.3.1" << std::optional<int>(4030100);
    QTest::newRow("two numbers") << "4.3" << std::optional<int>(4030000);
    QTest::newRow("one number") << "5" << std::optional<int>(5000000);
    QTest::newRow("two-digit parts") << "12.10.99" << std::optional<int>(12109900);
    QTest::newRow("letters") << "abc" << std::optional<int>();
    QTest::newRow("empty") << "" << std::optional<int>();
    QTest::newRow("four numbers") << "4.3.1.0" << std::optional<int>();
    // A minor of 100 would add 100 * 10000 = 1000000 and give 5000000, the number of version 5, so
    // parts after the first stop at two digits.
    QTest::newRow("minor of three digits") << "4.100.0" << std::optional<int>();
    QTest::newRow("leading blank") << " 4.3.1" << std::optional<int>();
    QTest::newRow("trailing dot") << "4.3." << std::optional<int>();
}

void TestUpdate::versionNumbers()
{
    QFETCH(QString, text);
    QFETCH(std::optional<int>, number);
    // An unreadable text must give an empty optional; a 0 would not compare equal to it.
    QCOMPARE(VersionNumberOf(text), number);
}

void TestUpdate::addressesAndPaths()
{
    // PlatformIndex keeps its default for the first round, which yields the OSX names. There the
    // remote package ends in .exe but its local copy in .pkg.
    ClientState state;
    state.TempFolder = QStringLiteral("/var/tmp");
    InitUpdateAddresses(state, QStringLiteral("https://updates.example"));
    QCOMPARE(state.VersionFileURL, "https://updates.example/Public/AppUpdate/VersCLIENT_OSX.txt");
    QCOMPARE(state.PackageURL, "https://updates.example/Public/AppUpdate/VeltroQuiz-CLIENT-OSX.exe");
    QCOMPARE(state.VersionFileLocal, "/var/tmp/VersCLIENT_OSX.txt");
    QCOMPARE(state.PackageLocal, "/var/tmp/VeltroQuiz-CLIENT-OSX.pkg");
    // The second round adds a trailing slash, which must not be doubled in the local paths, and
    // switches the platform. Both fields are set before InitUpdateAddresses because that call
    // builds the paths from them.
    state.TempFolder = QStringLiteral("/var/tmp/");
    state.PlatformIndex = 0;
    InitUpdateAddresses(state, QStringLiteral("https://updates.example"));
    QCOMPARE(state.VersionFileLocal, "/var/tmp/VersCLIENT_WIN.txt");
    QCOMPARE(state.PackageLocal, "/var/tmp/VeltroQuiz-CLIENT-WIN.exe");
}

// Which version file and package the site serves, whether the client has the key, and what follows.
// Every case starts with a package of an earlier check in the temporary folder: only a verified
// download may leave a package there.
void TestUpdate::checkOutcomes_data()
{
    QTest::addColumn<QByteArray>("secret");
    QTest::addColumn<int>("versionStatus");
    QTest::addColumn<QByteArray>("versionFile");
    QTest::addColumn<QByteArray>("packageBody");
    QTest::addColumn<bool>("announceLength");
    QTest::addColumn<bool>("withKey");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QString>("remoteVersion");
    QTest::addColumn<bool>("packageAsked");

    const QByteArray secret = GenerateEd25519Secret();
    // The signature covers this version and this package; most rows below serve this file or a
    // spoiled copy of it.
    const QByteArray good = SignedVersionFile(secret, QStringLiteral("4.3.1"), Package);
    QByteArray crlf = good;
    crlf.replace("\n", "\r\n");
    const QByteArray otherKey = SignedVersionFile(GenerateEd25519Secret(), QStringLiteral("4.3.1"), Package);
    // Only the version line changes and the old signature stays, so the text still reads as a
    // newer version but no longer matches what was signed.
    QByteArray otherVersion = good;
    otherVersion.replace("4.3.1\n", "4.3.2\n");
    // Drops the last line. The search starts at size - 2 to step over the final newline: for
    // "a\nb\n" it starts at 2, finds the newline at 1 and keeps "a\n".
    const QByteArray noSignature = good.left(good.lastIndexOf('\n', good.size() - 2) + 1);
    QByteArray altered = Package;
    // One changed bit at an unchanged length, so only a check of the content can tell it from the
    // signed package.
    altered[1000] = char(altered[1000] ^ 0x20);

    // Streams one row; the order here must match the addColumn calls above.
    const auto row = [&](const char *name, int status, const QByteArray &versionFile, const QByteArray &body,
                         bool announce, bool withKey, int outcome, const QString &error, const char *remote,
                         bool asked) {
        QTest::newRow(name) << secret << status << versionFile << body << announce << withKey << outcome
                            << error << QString::fromLatin1(remote) << asked;
    };
    // Neither of these two files is signed, yet both end without an error: the signature matters
    // only once the version is newer.
    row("same version", 200, "4.2.0\n", Package, true, true, AlreadyNewest, {}, "4.2.0", false);
    row("older version", 200, "4.1.9\n", Package, true, true, AlreadyNewest, {}, "4.1.9", false);
    row("newer, signed", 200, good, Package, true, true, UpdateDownloaded, {}, "4.3.1", true);
    row("newer, signed, CRLF lines", 200, crlf, Package, true, true, UpdateDownloaded, {}, "4.3.1", true);
    row("newer, without announced length", 200, good, Package, false, true, UpdateDownloaded, {}, "4.3.1",
        true);
    // In this row and the next four the check fails before the package is requested, though the
    // remote version is still reported.
    row("signed by another key", 200, otherKey, Package, true, true, PackageFailed, MarkerSignatureInvalid,
        "4.3.1", false);
    row("version changed after signing", 200, otherVersion, Package, true, true, PackageFailed,
        MarkerSignatureInvalid, "4.3.2", false);
    row("no signature line", 200, noSignature, Package, true, true, PackageFailed, MarkerSignatureInvalid,
        "4.3.1", false);
    row("version only", 200, "4.3.1\n", Package, true, true, PackageFailed, MarkerSignatureInvalid, "4.3.1",
        false);
    row("no key in the build", 200, good, Package, true, false, PackageFailed, MarkerNoVerificationKey,
        "4.3.1", false);
    row("version file missing", 404, "gone", Package, true, true, VersionFileFailed,
        MarkerRemoteFileUnreadable, "", false);
    // The body is a valid signed file, so it is the status alone that must make the check reject
    // it.
    row("version file an error page", 500, good, Package, true, true, VersionFileFailed,
        MarkerRemoteFileUnreadable, "", false);
    row("not a version", 200, "abc\n", Package, true, true, VersionNotReadable, {}, "abc", false);
    // One surplus byte, once with the length announced and once without, so the excess must also
    // be caught when no header gives it away.
    row("package longer than signed", 200, good, Package + "X", true, true, PackageFailed,
        MarkerSignatureInvalid, "4.3.1", true);
    row("package longer than signed, not announced", 200, good, Package + "X", false, true, PackageFailed,
        MarkerSignatureInvalid, "4.3.1", true);
    row("package shorter than signed", 200, good, Package.left(Package.size() - 1), true, true, PackageFailed,
        MarkerSignatureInvalid, "4.3.1", true);
    row("package altered", 200, good, altered, true, true, PackageFailed, MarkerSignatureInvalid, "4.3.1",
        true);
}

void TestUpdate::checkOutcomes()
{
    QFETCH(QByteArray, secret);
    QFETCH(int, versionStatus);
    QFETCH(QByteArray, versionFile);
    QFETCH(QByteArray, packageBody);
    QFETCH(bool, announceLength);
    QFETCH(bool, withKey);
    QFETCH(int, outcome);
    QFETCH(QString, error);
    QFETCH(QString, remoteVersion);
    QFETCH(bool, packageAsked);

    UpdateSite site(secret);
    site.serveVersionFile(versionFile, versionStatus);
    site.servePackage({200, packageBody, -1, announceLength, false});
    // Plants the package of an earlier check. It is closed before the check starts so that its
    // bytes are on disk by then.
    QFile earlier(site.state.PackageLocal);
    QVERIFY(earlier.open(QIODevice::WriteOnly) && earlier.write("earlier package") > 0);
    earlier.close();

    const UpdateResult result = runCheck(site, withKey ? site.settings() : UpdateSettings{});
    QCOMPARE(result.UpdateOutcome, outcome);
    QCOMPARE(result.UpdateError, error);
    QCOMPARE(result.RemoteVersionText, remoteVersion);
    QCOMPARE(site.server.requested.contains(UpdateSite::packagePath()), packageAsked);
    if (outcome == UpdateDownloaded) {
        QCOMPARE(result.RemoteVersionNumber, 4030100);
        QVERIFY(fileBytes(site.state.PackageLocal) == Package);
    } else if (packageAsked) {
        // Once a package was requested and refused, neither the new bytes nor the planted file may
        // remain under this name.
        QVERIFY(!QFile::exists(site.state.PackageLocal));
    }
    // Nothing half-written is left beside the files.
    const QStringList left = QDir(site.temp.path()).entryList(QDir::Files);
    for (const QString &name : left)
        QVERIFY2(name == QLatin1String("VersCLIENT_OSX.txt") ||
                     name == QLatin1String("VeltroQuiz-CLIENT-OSX.pkg"),
                 qPrintable(name));
}

void TestUpdate::unwritableTempFolderEndsAsLocalFileFailure()
{
    UpdateSite site;
    // The file is newer and properly signed, so the local folder is the only thing that can fail.
    site.serveVersionFile(site.signedVersionFile(QStringLiteral("4.3.1"), Package));
    // A folder below a plain file cannot be made, whoever runs the test.
    QFile plain(site.temp.filePath(QStringLiteral("plain")));
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.close();
    // The addresses must be built again after this change, and before runCheck, which makes its
    // request from the state.
    site.state.TempFolder = plain.fileName() + QStringLiteral("/inside");
    InitUpdateAddresses(site.state, site.server.address());

    const UpdateResult result = runCheck(site, site.settings());
    QCOMPARE(result.UpdateOutcome, VersionFileFailed);
    QCOMPARE(result.UpdateError, MarkerLocalFileFailed);
}

// A site that answers nothing, or stops part-way, ends the check at the stall limit; one that sends a
// byte now and then never stalls, and the deadline of the whole transfer ends it.
void TestUpdate::slowSitesEndTheCheckAtTheirLimit_data()
{
    QTest::addColumn<bool>("versionFileSlow"); // otherwise the package
    QTest::addColumn<int>("trickleMs");        // 0: the slow file stalls
    QTest::addColumn<int>("stallMs");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<int>("limitMs");
    QTest::newRow("version file never answered") << true << 0 << 300 << int(VersionFileFailed) << 300;
    QTest::newRow("package stops half-way") << false << 0 << 300 << int(PackageFailed) << 300;
    // The stall limit is well over the gaps between the bytes.
    QTest::newRow("version file trickles") << true << 100 << 1000 << int(VersionFileFailed) << 600;
    // The limit is the 600 ms floor plus one second for the package at the rate set in the test,
    // 1600 ms in all.
    QTest::newRow("package trickles") << false << 100 << 1000 << int(PackageFailed) << 1600;
}

void TestUpdate::slowSitesEndTheCheckAtTheirLimit()
{
    QFETCH(bool, versionFileSlow);
    QFETCH(int, trickleMs);
    QFETCH(int, stallMs);
    QFETCH(int, outcome);
    QFETCH(int, limitMs);
    UpdateSite site;
    LoopbackHttpServer::Response version{200, site.signedVersionFile(QStringLiteral("4.3.1"), Package)};
    LoopbackHttpServer::Response package{200, Package};
    // Just one of the two files is slow in each row. Without a trickle the version file stays
    // silent or the package stops at half its size; with one, the chosen file gets the delay and
    // the other is served at once.
    version.Silent = versionFileSlow && trickleMs == 0;
    package.StopAfter = !versionFileSlow && trickleMs == 0 ? Package.size() / 2 : -1;
    (versionFileSlow ? version : package).TrickleMs = trickleMs;
    site.server.serve(UpdateSite::versionPath(), version);
    site.servePackage(package);
    UpdateSettings settings = site.settings(stallMs);
    settings.VersionFileDeadlineMs = 600;
    settings.PackageDeadlineFloorMs = 600;
    settings.PackageMinBytesPerSecond = Package.size(); // one second more for the package

    QElapsedTimer clock;
    clock.start();
    const UpdateResult result = runCheck(site, settings);
    QCOMPARE(result.UpdateOutcome, outcome);
    QCOMPARE(result.UpdateError, MarkerRemoteFileUnreadable);
    // Allows a tenth less than the limit: 270 ms for 300, 1440 ms for 1600.
    QVERIFY(clock.elapsed() >= limitMs * 9 / 10); // timers may run a little early
    // At one byte per 100 ms about 6 bytes leave in 600 ms and about 16 in 1600 ms, well under 50.
    // In the package row the version file was sent in full beforehand, so its size is added to the
    // bound.
    if (trickleMs > 0)                            // a byte every 100 ms till the deadline, not the whole file
        QVERIFY(site.server.bodyBytesSent < (versionFileSlow ? 0 : version.Body.size()) + 50);
    QVERIFY(!QFile::exists(site.state.PackageLocal));
}

void TestUpdate::packageDeadlineGrowsWithItsLength_data()
{
    QTest::addColumn<qint64>("length");
    QTest::addColumn<int>("deadlineMs");
    QTest::newRow("empty") << qint64(0) << 60000;
    // The expected extra of 1600 s for 104857600 bytes means 65536 bytes per second, on top of a
    // floor of 60 s.
    QTest::newRow("100 MiB") << qint64(100) * 1024 * 1024 << 60000 + 1600 * 1000;
    // The deadline is an int of milliseconds, so a length this large must be capped at INT_MAX.
    // Multiplying it by 1000 first would already overflow a qint64.
    QTest::newRow("the longest length a version file can sign") << qint64(999999999999999999) << INT_MAX;
}

void TestUpdate::packageDeadlineGrowsWithItsLength()
{
    QFETCH(qint64, length);
    QFETCH(int, deadlineMs);
    // Uses the default settings, so changing a default there means changing the rows above.
    QCOMPARE(PackageDeadlineMs(UpdateSettings{}, length), deadlineMs);
}

// Runs with a QCoreApplication: the sockets and timers need its event loop, but no display is
// required.
QTEST_GUILESS_MAIN(TestUpdate)
#include "tst_update.moc"
