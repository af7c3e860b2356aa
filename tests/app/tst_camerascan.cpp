// The window's QR scan through the real camera path: CameraFrameSource on Qt Multimedia's GStreamer
// backend, which finds "Test camera" of the test camera plugin and plays the picture this test
// writes, a few frames a second. What the camera sees, its removal while scanning and the window
// leaving the screen are as a student meets them. Nothing is connected to.
#include "support/WindowFixture.h"

#include "qr/CameraFrameSource.h"
#include "shell/SettingsFiles.h"
#include "shell/Texts.h"
#include "support/QrFrames.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMediaDevices>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString StoredBefore = QStringLiteral("192.168.1.10");
// The camera's pipeline may take a few seconds to start on a busy machine.
constexpr int CameraWaitMs = 20000;

bool testCameraListed()
{
    const QList<QCameraDevice> cameras = QMediaDevices::videoInputs();
    return std::any_of(cameras.begin(), cameras.end(), [](const QCameraDevice &camera) {
        return camera.description() == QStringLiteral("Test camera");
    });
}

} // namespace

class CameraScanTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_cameraFolder; // the picture the camera shows and the count of frames it sent
    std::unique_ptr<WindowFixture> f;
    FrameSource *camera = nullptr;

    QString picturePath() const { return m_cameraFolder.filePath(QStringLiteral("camera.png")); }
    QString frameCountPath() const { return m_cameraFolder.filePath(QStringLiteral("frames")); }

    // What the camera sees from its next frame on: it reads the picture anew for every frame, and
    // the picture is replaced whole. Writing it plugs the camera in.
    void showCamera(const QString &codeText)
    {
        QSaveFile file(picturePath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(CameraFrame(codeText).save(&file, "PNG"));
        QVERIFY(file.commit());
    }
    void unplugCamera() { QVERIFY(QFile::remove(picturePath())); }

    int framesSent()
    {
        QFile count(frameCountPath());
        return count.open(QIODevice::ReadOnly) ? count.readAll().toInt() : 0;
    }

    QString cameraReport()
    {
        return QStringLiteral("%1 scans of %2 frames sent").arg(dots()).arg(framesSent());
    }

    // The welcome screen of a local start with a stored address, its scan started on the camera.
    TFormDom &startScan()
    {
        WindowParts parts;
        parts.MakeFrames = [this] {
            std::unique_ptr<FrameSource> source = MakeCameraFrameSource();
            camera = source.get();
            return source;
        };
        TFormDom &w = f->start(parts);
        WriteLines(Client().NetLocalFilePath, {StoredBefore});
        QTest::mouseClick(Control<QAbstractButton>(*f->window, "ButtonLocalAcc"), Qt::LeftButton);
        QTest::mouseClick(Control<QAbstractButton>(*f->window, "ButtonQRScan"), Qt::LeftButton);
        return w;
    }

    bool panelShown() { return Control<QWidget>(*f->window, "PanelQRCode")->isVisible(); }
    // Finished scans, one dot each (back to one after eleven).
    qsizetype dots()
    {
        return Control<QLabel>(*f->window, "LabelScanQRCode")->text().size() - TxtScanQRCode.size();
    }
    QStringList messageTexts()
    {
        QStringList texts;
        for (const auto &shown : f->dialogs.messages)
            texts << shown.text;
        return texts;
    }

    // The camera sends nothing more over several of its frame periods.
    void verifyCameraOff()
    {
        QVERIFY(!camera->isActive());
        const int sent = framesSent();
        QTest::qWait(1000);
        QCOMPARE(framesSent(), sent);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_cameraFolder.isValid());
        qputenv("VQ_TEST_CAMERA", QFile::encodeName(picturePath()));
        qputenv("VQ_TEST_CAMERA_FRAMES", QFile::encodeName(frameCountPath()));
        showCamera(QString());
        QVERIFY2(testCameraListed(),
                 "no \"Test camera\": GST_PLUGIN_PATH must lead to the test camera plugin");
    }

    void init()
    {
        f = std::make_unique<WindowFixture>();
        showCamera(QString());
    }

    void cleanup()
    {
        f.reset();
        camera = nullptr;
    }

    void addressReadAfterFramesWithoutCode()
    {
        TFormDom &w = startScan();
        QVERIFY(panelShown());
        // Frames shown and scanned, no code found.
        QTRY_VERIFY2_WITH_TIMEOUT(dots() >= 3, qPrintable(cameraReport()), CameraWaitMs);
        QVERIFY(!Control<QLabel>(*f->window, "ImageQRCode")->pixmap().isNull());
        QVERIFY(f->dialogs.messages.isEmpty());

        showCamera(QStringLiteral("192.168.1.20"));
        QTRY_VERIFY_WITH_TIMEOUT(!w.isVisible(), CameraWaitMs);
        QCOMPARE(ReadLines(Client().NetLocalFilePath), QStringList{QStringLiteral("192.168.1.20")});
        QCOMPARE(messageTexts(), QStringList{TxtIPAcquiredRestart});
        QCOMPARE(f->dialogs.messages.first().kind, Dialogs::Kind::Information);
        QVERIFY(!panelShown());
        verifyCameraOff();
    }

    void webAddressRefused()
    {
        f->dialogs.holdAnswers();
        showCamera(QStringLiteral("https://example.org/quiz"));
        TFormDom &w = startScan();
        QTRY_COMPARE_WITH_TIMEOUT(f->dialogs.heldCount(), 1, CameraWaitMs);
        QCOMPARE(messageTexts(), QStringList{TxtDecodedIPInvalid});
        QCOMPARE(f->dialogs.messages.first().kind, Dialogs::Kind::Error);
        verifyCameraOff(); // off while the message is read
        f->dialogs.answerHeld(Dialogs::Ok);
        QVERIFY(!panelShown());
        QVERIFY(w.isVisible());
        QCOMPARE(ReadLines(Client().NetLocalFilePath), QStringList{StoredBefore});
    }

    // The student hears why the picture stopped, again when trying before the camera is back, and can
    // scan once it is.
    void cameraRemovedWhileScanning()
    {
        TFormDom &w = startScan();
        QTRY_VERIFY_WITH_TIMEOUT(dots() >= 1, CameraWaitMs);
        unplugCamera();
        QTRY_COMPARE_WITH_TIMEOUT(messageTexts(), QStringList{TxtCameraUnavailable}, CameraWaitMs);
        QCOMPARE(f->dialogs.messages.first().kind, Dialogs::Kind::Error);
        QVERIFY(!panelShown());
        QVERIFY(!camera->isActive());
        QVERIFY(w.isVisible());
        QCOMPARE(ReadLines(Client().NetLocalFilePath), QStringList{StoredBefore});

        // Qt may go on listing the camera it was told had gone: a scan started now must end all the same.
        QTest::mouseClick(Control<QAbstractButton>(*f->window, "ButtonQRScan"), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(messageTexts(), QStringList(2, TxtCameraUnavailable), CameraWaitMs);
        QVERIFY(!panelShown());

        showCamera(QStringLiteral("192.168.1.20"));
        QTRY_VERIFY(testCameraListed());
        QTest::mouseClick(Control<QAbstractButton>(*f->window, "ButtonQRScan"), Qt::LeftButton);
        QVERIFY(panelShown());
        QTRY_VERIFY_WITH_TIMEOUT(!w.isVisible(), CameraWaitMs);
        QCOMPARE(ReadLines(Client().NetLocalFilePath), QStringList{QStringLiteral("192.168.1.20")});
    }

    void hiddenWindowStopsTheCamera()
    {
        TFormDom &w = startScan();
        QTRY_VERIFY_WITH_TIMEOUT(dots() >= 1, CameraWaitMs);
        w.hide();
        verifyCameraOff();
        const qsizetype scanned = dots();
        w.show(); // back on the screen, the camera stays off until the scan is started again
        verifyCameraOff();
        QCOMPARE(dots(), scanned);
        QVERIFY(f->dialogs.messages.isEmpty());
    }
};

QTEST_MAIN(CameraScanTest)
#include "tst_camerascan.moc"
