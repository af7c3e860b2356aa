// The QR scanner's module as the client loads it on the first scan: found from the executable's folder
// in the build tree, serving a camera and a decoder that reads codes; and a module missing, damaged or
// of another kind refused with a reason naming its file, never loaded in its place.
#include "qr/QrScannerModule.h"
#include "shell/ClientState.h"
#include "shell/Folders.h"
#include "support/QrFrames.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

class QrModuleTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void foundBesideTheExecutable()
    {
        ClientState state;
        state.SuiteName = QStringLiteral("QrModuleTest");
        InitApplicationFolders(state, QCoreApplication::applicationFilePath());
        const QrScannerModuleLoad load = LoadQrScannerModule(state.QrScannerModulePath);
        QVERIFY2(load.module, qPrintable(load.error));
        QCOMPARE(load.module->decodeQRText(CameraFrame(QStringLiteral("192.168.1.20"))),
                 std::optional<QString>(QStringLiteral("192.168.1.20")));
        QCOMPARE(load.module->decodeQRText(CameraFrame(QString())), std::nullopt);
        // The module's camera signals through the interface the window connects to, though the module
        // keeps its own copy of that interface's code.
        const std::unique_ptr<FrameSource> camera = load.module->makeCameraFrameSource();
        QSignalSpy frames(camera.get(), &FrameSource::frameReady);
        QVERIFY(QMetaObject::invokeMethod(camera.get(), "frameReady", Q_ARG(QImage, CameraFrame(QString()))));
        QCOMPARE(frames.count(), 1);
        // A second scan finds the module already loaded.
        QCOMPARE(LoadQrScannerModule(state.QrScannerModulePath).module, load.module);
    }

    void refused_data()
    {
        QTest::addColumn<QString>("file"); // in an empty folder; empty: Qt's own SVG image plugin
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("missing") << QStringLiteral("libveltclient-qrscanner.so") << QByteArray();
        QTest::newRow("damaged") << QStringLiteral("libveltclient-qrscanner.so") << QByteArray(4096, '\x7f');
        QTest::newRow("another plugin") << QString() << QByteArray();
    }

    void refused()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, bytes);
        QTemporaryDir folder;
        QString path =
            QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/imageformats/libqsvg.so");
        if (!file.isEmpty())
            path = folder.filePath(file);
        if (!bytes.isEmpty()) {
            QFile damaged(path);
            QVERIFY(damaged.open(QIODevice::WriteOnly));
            damaged.write(bytes);
        }
        const QrScannerModuleLoad load = LoadQrScannerModule(path);
        QVERIFY(!load.module);
        QVERIFY2(load.error.contains(path), qPrintable(load.error));
    }
};

QTEST_GUILESS_MAIN(QrModuleTest)
#include "tst_qrmodule.moc"
