#include "BuildConfig.h"
#include "app/NetworkModule.h"
#include "qr/QrScannerModule.h"
#include "shell/ClientState.h"
#include "shell/Folders.h"
#include "support/FileBytes.h"
#include "support/QrFrames.h"

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

// The key/value pairs of the [Desktop Entry] group.
QHash<QString, QString> readDesktopEntry(const QString &path)
{
    // A file that cannot be opened gives an empty hash, so a lookup yields an empty string and the
    // comparison in the test fails there. A key that occurs twice keeps its last value.
    QHash<QString, QString> entry;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return entry;
    bool inGroup = false;
    while (!file.atEnd()) {
        // Each bracketed line switches the flag on or off, so keys of later groups are not mixed
        // in. The value is everything after the first equals sign: "Exec=a=b" gives the key Exec
        // and the value "a=b".
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.startsWith('['))
            inGroup = line == "[Desktop Entry]";
        else if (inGroup && line.contains('='))
            entry.insert(line.section('=', 0, 0), line.section('=', 1));
    }
    return entry;
}

// The keys of a flat property list with their string values ("true"/"false" for booleans);
// empty when the file is missing or not well-formed XML.
QHash<QString, QString> readPropertyList(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QHash<QString, QString> values;
    // Holds the latest key until its value element arrives, since a property list writes the two
    // as siblings: a key element, then a string or an empty true or false element.
    QString key;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QString element = xml.name().toString();
        if (element == "key")
            key = xml.readElementText();
        else if (element == "string")
            values.insert(key, xml.readElementText());
        else if (element == "true" || element == "false")
            values.insert(key, element);
    }
    // An error anywhere, even after good pairs were read, discards them all, so a truncated or
    // badly escaped list cannot pass on its first entries.
    return xml.hasError() ? QHash<QString, QString>() : values;
}

// The resources folder the client looks in when started from the given executable.
QString resourcesFolderOf(const QString &executable)
{
    // The suite name is set before the folders are worked out. An empty return from the
    // initialisation counts as success; otherwise the caller gets an empty path, which fails its
    // check on the prefix.
    ClientState state;
    state.SuiteName = "InstallTest";
    return InitApplicationFolders(state, executable).isEmpty() ? state.BundleContentsFolder : QString();
}

// Runs a program to its end with the output of both channels; whether it succeeded.
bool run(const QString &program, const QStringList &arguments, QByteArray &output)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("DESTDIR"); // would send installed files outside the prefix
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    // The wait ends after 40 seconds at the latest and also returns false when the program could
    // not be started. The output then holds whatever was written up to that point.
    const bool finished = process.waitForFinished(40000);
    output = process.readAll();
    // The exit status is tested before the exit code because the code means nothing after a crash.
    return finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// The folders and module paths of a client started from the given executable.
ClientState foldersOf(const QString &executable)
{
    ClientState state;
    state.SuiteName = "InstallTest";
    InitApplicationFolders(state, executable);
    return state;
}

// The QR scanner's module where the client started from the given executable looks for it: whether
// it loads and reads a code.
void checkScannerModuleFound(const QString &executable)
{
    const ClientState state = foldersOf(executable);
    QVERIFY2(QFileInfo::exists(state.QrScannerModulePath), qPrintable(state.QrScannerModulePath));
    const QrScannerModuleLoad load = LoadQrScannerModule(state.QrScannerModulePath);
    QVERIFY2(load.module, qPrintable(load.error));
    QCOMPARE(load.module->decodeQRText(CameraFrame("10.0.0.5")), std::optional<QString>("10.0.0.5"));
}

// The network module where the client started from the given executable looks for it: whether it
// loads and makes a socket channel.
void checkNetworkModuleFound(const QString &executable)
{
    const ClientState state = foldersOf(executable);
    QVERIFY2(QFileInfo::exists(state.NetworkModulePath), qPrintable(state.NetworkModulePath));
    const NetworkModuleLoad load = LoadNetworkModule(state.NetworkModulePath);
    QVERIFY2(load.module, qPrintable(load.error));
    const std::atomic_bool stop{false};
    const std::unique_ptr<Channel> channel = load.module->makeSocketChannel(stop);
    QVERIFY(channel && !channel->isOpen());
}

// The shared libraries an executable or library names as needed.
QByteArray neededLibraries(const QString &file)
{
    // A readelf line ending in "[libQt6Widgets.so.6]" contributes just that bracketed part. When
    // readelf fails the result is empty, so a caller that checks for absence must also check that
    // some expected library is present.
    QByteArray dynamic;
    if (!run("readelf", {"-W", "-d", file}, dynamic))
        return {};
    QByteArray needed;
    for (const QByteArray &line : dynamic.split('\n'))
        if (line.contains("(NEEDED)"))
            needed += line.mid(line.indexOf('[')) + '\n';
    return needed;
}

} // namespace

class InstallTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_prefix;

    QString installed(const QString &relative) const { return m_prefix.filePath(relative); }

private Q_SLOTS:
    void initTestCase()
    {
        // Test mode comes before any folder lookup, so that standard paths point to test locations
        // and not to the user's own data. When a check in this slot fails, Qt Test does not run
        // the other tests, which would find an empty prefix.
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(m_prefix.isValid());
        QStringList arguments{"--install", VQ_BUILD_DIR, "--prefix", m_prefix.path()};
        // Generators with several configurations in one build folder need to be told which one to
        // install.
        if (!QString(VQ_BUILD_CONFIG).isEmpty())
            arguments << "--config" << VQ_BUILD_CONFIG;
        QByteArray output;
        QVERIFY2(run(VQ_CMAKE_COMMAND, arguments, output), output.constData());
    }

    void installedClientFindsTheExampleTests()
    {
        const QString executable = installed("bin/VeltClient");
        QVERIFY(QFileInfo(executable).isExecutable());
        const QString installedResources = resourcesFolderOf(executable);
        const QString builtResources = resourcesFolderOf(QString(VQ_BUILD_DIR) + "/bin/VeltClient");
        // Without this check a client that fell back to the build's resources would pass, because
        // the loop below would compare each file with itself.
        QVERIFY(installedResources.startsWith(m_prefix.path()));
        for (const QString &name : ExampleTestNames) {
            const QByteArray example = fileBytes(installedResources + name + ".vqty");
            // Two empty results would compare as equal, so the installed example must have content
            // before it is compared with the built one.
            QVERIFY2(!example.isEmpty(), qPrintable(name));
            QCOMPARE(example, fileBytes(builtResources + name + ".vqty"));
        }
    }

    // The camera and the decoder are loaded on the first scan: the client itself links neither, and
    // finds the module that does where it was installed.
    void installedScannerModule()
    {
        const QString executable = installed("bin/VeltClient");
        const QByteArray client = neededLibraries(executable);
        // Proves that the list was really read. An empty list would satisfy the two absence checks
        // that follow.
        QVERIFY2(client.contains("libQt6Widgets"), client.constData());
        for (const char *deferred : {"libQt6Multimedia", "libZXing"})
            QVERIFY2(!client.contains(deferred), client.constData());
        checkScannerModuleFound(executable);
    }

    // Qt Network (and what it pulls in) is loaded at the first connection, lookup or update check:
    // the client does not link it, and finds the module that does, installed and in the build tree.
    void networkModule()
    {
        const QString executable = installed("bin/VeltClient");
        const QByteArray client = neededLibraries(executable);
        QVERIFY2(client.contains("libQt6Widgets"), client.constData());
        QVERIFY2(!client.contains("libQt6Network"), client.constData());
        checkNetworkModuleFound(executable);
        checkNetworkModuleFound(QString(VQ_BUILD_DIR) + "/bin/VeltClient");
    }

    // Built with the project's hardening, the installed client has a read-only relocation table
    // resolved at start and calls the stack protector's check.
    void installedClientIsHardened()
    {
        if (!VQ_HARDENING)
            QSKIP("built without VQ_HARDENING");
        const QString executable = installed("bin/VeltClient");
        // Three views of the same executable are needed: the dynamic section, the program headers
        // and the dynamic symbols. The dynamic symbols survive stripping, so the last check also
        // works on a stripped client.
        QByteArray dynamic, segments, symbols;
        QVERIFY2(run("readelf", {"-W", "-d", executable}, dynamic), dynamic.constData());
        QVERIFY2(run("readelf", {"-W", "-l", executable}, segments), segments.constData());
        QVERIFY2(run("readelf", {"-W", "--dyn-syms", executable}, symbols), symbols.constData());
        // RELRO alone leaves the lazily bound part of the table writable. Together with BIND_NOW
        // the whole table is resolved at start and can then be made read-only.
        QVERIFY(segments.contains("GNU_RELRO"));
        QVERIFY(dynamic.contains("BIND_NOW"));
        QVERIFY(symbols.contains("__stack_chk_fail"));
    }

    void desktopEntry_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::newRow("Type") << "Type"
                              << "Application";
        const QString caption =
            QString::fromUtf8(BuildConfig::SuiteName) + ' ' + QString::fromUtf8(BuildConfig::ProductName);
        QTest::newRow("Name, as the window caption") << "Name" << caption;
        QTest::newRow("Exec") << "Exec"
                              << "VeltClient";
        QTest::newRow("Icon") << "Icon"
                              << "veltclient";
        QTest::newRow("Categories") << "Categories"
                                    << "Education;";
    }

    void desktopEntry()
    {
        QFETCH(QString, key);
        const auto entry = readDesktopEntry(installed("share/applications/veltclient.desktop"));
        // The entry is read again for each row. A key that is not there gives an empty value,
        // which matches none of the rows.
        QTEST(entry.value(key), "value");
    }

    void desktopEntryPointsAtInstalledFiles()
    {
        // The values are followed as a desktop would follow them: Exec must be a bare file name in
        // bin, since arguments would become part of the path, and Icon must be a name without
        // folder or extension.
        const auto entry = readDesktopEntry(installed("share/applications/veltclient.desktop"));
        QVERIFY(QFileInfo(installed("bin/" + entry.value("Exec"))).isExecutable());
        const QString icon = entry.value("Icon");
        QVERIFY(QSvgRenderer(installed("share/icons/hicolor/scalable/apps/" + icon + ".svg")).isValid());
        const QImage picture(installed("share/icons/hicolor/256x256/apps/" + icon + ".png"));
        // An image that failed to load has size 0 by 0 and stops here, before a pixel is read from
        // it.
        QCOMPARE(picture.size(), QSize(256, 256));
        QCOMPARE(qAlpha(picture.pixel(128, 128)), 255); // drawn, not an empty canvas
    }

    void infoPlist_data()
    {
        QTest::addColumn<QString>("plist");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        // Two lists are checked: the build's own, against the configured values, and one whose
        // values contain markup characters.
        const QString build = VQ_INFO_PLIST;
        const QString version = QString::fromUtf8(BuildConfig::Version);
        QTest::newRow("executable") << build << "CFBundleExecutable"
                                    << "VeltClient";
        QTest::newRow("bundle name") << build << "CFBundleName"
                                     << "VeltClient";
        QTest::newRow("version") << build << "CFBundleVersion" << version;
        QTest::newRow("short version") << build << "CFBundleShortVersionString" << version;
        QTest::newRow("suite") << build << "NSSuiteName" << QString::fromUtf8(BuildConfig::SuiteName);
        QTest::newRow("product") << build << "NSProductName" << QString::fromUtf8(BuildConfig::ProductName);
        QTest::newRow("author") << build << "NSAuthorURL" << QString::fromUtf8(BuildConfig::AuthorUrl);
        QTest::newRow("copyright") << build << "NSHumanReadableCopyright"
                                   << QString::fromUtf8(BuildConfig::Copyright);
        QTest::newRow("high resolution") << build << "NSHighResolutionCapable"
                                         << "true";

        // Written by tests/install/CMakeLists.txt with these values.
        const QString markup = VQ_MARKUP_PLIST;
        // These rows check escaping. "R&amp;D" in the file reads back as "R&D", while a bare
        // ampersand makes the XML malformed, so the reader returns nothing and the emptiness check
        // in the test fails.
        QTest::newRow("ampersand in suite") << markup << "NSSuiteName"
                                            << "R&D";
        QTest::newRow("angle brackets in product") << markup << "NSProductName"
                                                   << "<Quiz> Client";
        QTest::newRow("query in address") << markup << "NSAuthorURL"
                                          << "https://quiz.example/?a=1&b=2";
        QTest::newRow("ampersand in copyright") << markup << "NSHumanReadableCopyright"
                                                << "Copyright (C) 2026 Smith & Jones";
    }

    void infoPlist()
    {
        QFETCH(QString, plist);
        QFETCH(QString, key);
        const auto values = readPropertyList(plist);
        // Separates a list that could not be read, reported by its path, from one that holds a
        // wrong value.
        QVERIFY2(!values.isEmpty(), qPrintable(plist));
        QTEST(values.value(key), "value");
    }

    void debianPackage()
    {
        QTemporaryDir packages;
        QByteArray output;
        QVERIFY2(run(VQ_CPACK_COMMAND,
                     {"-G", "DEB", "--config", QString(VQ_BUILD_DIR) + "/CPackConfig.cmake", "-B",
                      packages.path()},
                     output),
                 output.constData());
        const QStringList built = QDir(packages.path()).entryList({"*.deb"}, QDir::Files);
        QCOMPARE(built.size(), 1);
        const QString deb = packages.filePath(built.first());

        QVERIFY2(run("dpkg-deb", {"--field", deb, "Package"}, output), output.constData());
        QCOMPARE(output.trimmed(), QByteArray("veltclient"));
        QVERIFY2(run("dpkg-deb", {"--field", deb, "Depends"}, output), output.constData());
        // Found by dpkg-shlibdeps, in the client and in the scanner's and the network's modules.
        for (const char *linked : {"libqt6widgets6", "libqt6multimedia6", "libzxing", "libqt6network6"})
            QVERIFY2(output.contains(linked), output.constData());
        for (const char *loaded : {"libqt6svg6", "gstreamer1.0-plugins-good"}) // plugins, never linked
            QVERIFY2(output.contains(loaded), output.constData());
        QVERIFY2(run("dpkg-deb", {"--contents", deb}, output), output.constData());
        for (const char *file : {"./usr/bin/VeltClient", "./usr/share/applications/veltclient.desktop",
                                 "./usr/share/veltclient/prova_en.vqty"})
            QVERIFY2(output.contains(file), file);
        // Unpacked, the package's client finds its module (stripped as packed) and the module works.
        QTemporaryDir unpacked;
        QVERIFY2(run("dpkg-deb", {"--extract", deb, unpacked.path()}, output), output.constData());
        checkScannerModuleFound(unpacked.filePath("usr/bin/VeltClient"));
        checkNetworkModuleFound(unpacked.filePath("usr/bin/VeltClient"));
    }

    void bundleIdentifierIsReverseDomain()
    {
        const QString identifier = readPropertyList(VQ_INFO_PLIST).value("CFBundleIdentifier");
        // At least two parts joined by dots are required: "org.quiz.client" matches, "VeltClient"
        // does not. A key that is not in the list gives an empty string and fails too.
        QVERIFY2(QRegularExpression("^[a-z0-9-]+(\\.[a-z0-9-]+)+$").match(identifier).hasMatch(),
                 qPrintable(identifier));
    }
};

QTEST_MAIN(InstallTest)
#include "tst_install.moc"
