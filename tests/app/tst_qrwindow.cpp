// The window's QR scan as a student meets it: the scan started from the welcome screen, frames of
// a fake camera shown and scanned, and what a code found, a code not an address, no code, no camera
// and leaving the scan do to the panel, the camera and the stored address. Nothing is connected to.
#include "support/WindowFixture.h"

#include "qr/FrameSource.h"
#include "shell/SettingsFiles.h"
#include "shell/Texts.h"
#include "support/QrFrames.h"

#include <QAbstractButton>
#include <QLabel>
#include <QSignalSpy>
#include <QtTest>

namespace {

class FakeFrameSource : public FrameSource
{
public:
    explicit FakeFrameSource(bool cameraPresent) : m_cameraPresent(cameraPresent) {}

    bool start() override
    {
        m_active = m_cameraPresent;
        return m_active;
    }
    void stop() override { m_active = false; }
    bool isActive() const override { return m_active; }

    // A camera frame, delivered as the camera would: only while switched on.
    void feed(const QImage &frame)
    {
        if (m_active)
            Q_EMIT frameReady(frame);
    }
    void breakDown()
    {
        m_active = false;
        Q_EMIT failed();
    }

private:
    bool m_cameraPresent;
    bool m_active = false;
};

const QString StoredBefore = QStringLiteral("192.168.1.10");

} // namespace

class QrWindowTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<WindowFixture> f;
    FakeFrameSource *camera = nullptr;
    std::unique_ptr<QSignalSpy> connecting;

    // The welcome screen of a local start with a stored address, its scan started.
    TFormDom &startScan(bool cameraPresent = true)
    {
        WindowParts parts;
        parts.MakeFrames = [this, cameraPresent] {
            auto source = std::make_unique<FakeFrameSource>(cameraPresent);
            camera = source.get();
            return source;
        };
        TFormDom &w = f->start(parts);
        WriteLines(Client().NetLocalFilePath, {StoredBefore});
        QTest::mouseClick(Control<QAbstractButton>(*f->window, "ButtonLocalAcc"), Qt::LeftButton);
        connecting = std::make_unique<QSignalSpy>(&w, &TFormDom::connectionRequested);
        QTest::mouseClick(Control<QAbstractButton>(*f->window, "ButtonQRScan"), Qt::LeftButton);
        return w;
    }

    bool panelShown() { return Control<QWidget>(*f->window, "PanelQRCode")->isVisible(); }
    QString progress() { return Control<QLabel>(*f->window, "LabelScanQRCode")->text(); }
    QStringList messageTexts()
    {
        QStringList texts;
        for (const auto &shown : f->dialogs.messages)
            texts << shown.text;
        return texts;
    }

private Q_SLOTS:
    void init() { f = std::make_unique<WindowFixture>(); }
    void cleanup()
    {
        connecting.reset();
        f.reset();
        camera = nullptr;
    }

    void scanStartsTheCamera()
    {
        TFormDom &w = startScan();
        QVERIFY(camera && camera->isActive());
        QVERIFY(panelShown());
        QCOMPARE(Client().ServerIP, QString());
        QCOMPARE(progress(), TxtScanQRCode);
        QCOMPARE(Control<QWidget>(*f->window, "ScanAnnouncer")->accessibleName(), TxtScanQRCode);
        camera->feed(CameraFrame(QString()));
        QVERIFY(!Control<QLabel>(*f->window, "ImageQRCode")->pixmap().isNull()); // the frame is shown at once
        QVERIFY(w.isVisible());
    }

    void addressStoredAndWindowClosed()
    {
        TFormDom &w = startScan();
        camera->feed(CameraFrame(QStringLiteral("192.168.1.20"), {240, 4, 20}));
        QTRY_VERIFY(!w.isVisible());
        QCOMPARE(ReadLines(Client().NetLocalFilePath), QStringList{QStringLiteral("192.168.1.20")});
        QCOMPARE(messageTexts(), QStringList{TxtIPAcquiredRestart});
        QCOMPARE(f->dialogs.messages.first().kind, Dialogs::Kind::Information);
        QVERIFY(!panelShown());
        QVERIFY(!camera->isActive());
        QCOMPARE(connecting->count(), 0); // the address is for the next start
    }

    // The message is read while frames keep coming: no second scan, no second message.
    void addressMessageAnsweredLate()
    {
        f->dialogs.holdAnswers();
        TFormDom &w = startScan();
        camera->feed(CameraFrame(QStringLiteral("192.168.1.20")));
        QTRY_COMPARE(f->dialogs.heldCount(), 1);
        camera->feed(CameraFrame(QStringLiteral("10.9.9.9")));
        QTest::qWait(100);
        QCOMPARE(f->dialogs.heldCount(), 1);
        QVERIFY(w.isVisible());
        f->dialogs.answerHeld(Dialogs::Ok);
        QVERIFY(!w.isVisible());
        QCOMPARE(ReadLines(Client().NetLocalFilePath), QStringList{QStringLiteral("192.168.1.20")});
    }

    void notAnAddressRefused()
    {
        f->dialogs.holdAnswers();
        TFormDom &w = startScan();
        camera->feed(CameraFrame(QStringLiteral("https://example.org/")));
        QTRY_COMPARE(f->dialogs.heldCount(), 1);
        QCOMPARE(messageTexts(), QStringList{TxtDecodedIPInvalid});
        QCOMPARE(f->dialogs.messages.first().kind, Dialogs::Kind::Error);
        QVERIFY(!camera->isActive()); // off while the message is read
        f->dialogs.answerHeld(Dialogs::Ok);
        QVERIFY(!panelShown());
        QVERIFY(w.isVisible());
        QCOMPARE(ReadLines(Client().NetLocalFilePath), QStringList{StoredBefore});

        QTest::mouseClick(Control<QAbstractButton>(*f->window, "ButtonQRScan"),
                          Qt::LeftButton); // the scan can start again
        QVERIFY(camera->isActive());
        QVERIFY(panelShown());
        QCOMPARE(progress(), TxtScanQRCode);
    }

    void framesWithoutCodeAdvanceTheDots()
    {
        startScan();
        for (int scan = 1; scan <= 12; ++scan) {
            camera->feed(CameraFrame(QString(), {300, 0, 30}));
            const int dots = scan <= 11 ? scan : 1;
            QTRY_COMPARE(progress(), TxtScanQRCode + QString(dots, QLatin1Char('.')));
        }
        QVERIFY(panelShown());
        QVERIFY(camera->isActive());
        QVERIFY(f->dialogs.messages.isEmpty());
    }

    void leavingSwitchesTheCameraOff_data()
    {
        QTest::addColumn<bool>("background"); // the application leaves the foreground; else the close button
        QTest::newRow("to the background") << true;
        QTest::newRow("close button") << false;
    }

    void leavingSwitchesTheCameraOff()
    {
        QFETCH(bool, background);
        TFormDom &w = startScan();
        camera->feed(CameraFrame(QStringLiteral("192.168.1.20"))); // its scan ends after the leaving
        if (background)
            Q_EMIT w.applicationLeaving();
        else
            QTest::mouseClick(Control<QAbstractButton>(*f->window, "ButtonCloseQRScan"), Qt::LeftButton);
        QVERIFY(!camera->isActive());
        QCOMPARE(panelShown(), background);
        QTest::qWait(300);
        QCOMPARE(progress(), TxtScanQRCode);
        QVERIFY(f->dialogs.messages.isEmpty());
        QCOMPARE(ReadLines(Client().NetLocalFilePath), QStringList{StoredBefore});
        QVERIFY(w.isVisible());
    }

    void cameraUnavailable_data()
    {
        QTest::addColumn<bool>("cameraPresent"); // present but breaking down after its start
        QTest::newRow("no camera") << false;
        QTest::newRow("camera error") << true;
    }

    void cameraUnavailable()
    {
        QFETCH(bool, cameraPresent);
        TFormDom &w = startScan(cameraPresent);
        if (cameraPresent)
            camera->breakDown();
        QCOMPARE(messageTexts(), QStringList{TxtCameraUnavailable});
        QCOMPARE(f->dialogs.messages.first().kind, Dialogs::Kind::Error);
        QVERIFY(!panelShown());
        QVERIFY(!camera->isActive());
        QVERIFY(w.isVisible());
    }

    // An installation without the scanner's module: the scan is refused with the reason, naming the
    // file, and the window goes on as before.
    void scannerModuleMissing()
    {
        TFormDom &w = f->start();
        WriteLines(Client().NetLocalFilePath, {StoredBefore});
        const QString missing = Client().DataFolder + QStringLiteral("gone/libveltclient-qrscanner.so");
        Client().QrScannerModulePath = missing;
        QTest::mouseClick(Control<QAbstractButton>(*f->window, "ButtonLocalAcc"), Qt::LeftButton);
        QTest::mouseClick(Control<QAbstractButton>(*f->window, "ButtonQRScan"), Qt::LeftButton);
        QCOMPARE(f->dialogs.messages.size(), 1);
        QCOMPARE(f->dialogs.messages.first().kind, Dialogs::Kind::Error);
        const QString text = f->dialogs.messages.first().text;
        QVERIFY2(text.startsWith(TxtQRReaderMissing.section(QStringLiteral("%s"), 0, 0)), qPrintable(text));
        QVERIFY2(text.contains(missing), qPrintable(text));
        QVERIFY(!panelShown());
        QVERIFY(w.isVisible());
    }

    void addressNotSavedIsReported()
    {
        TFormDom &w = startScan();
        const QString stored = Client().NetLocalFilePath;
        Client().NetLocalFilePath = Client().DataFolder + QStringLiteral("gone/VeltQuizCL_NetLocal.inf");
        camera->feed(CameraFrame(QStringLiteral("192.168.1.20")));
        QTRY_COMPARE(f->dialogs.messages.size(), 1);
        Client().NetLocalFilePath = stored;
        QCOMPARE(messageTexts(), QStringList{TxtSettingsNotSaved});
        QVERIFY(!panelShown());
        QVERIFY(w.isVisible()); // nothing stored: the window stays
        QCOMPARE(ReadLines(Client().NetLocalFilePath), QStringList{StoredBefore});
    }
};

QTEST_MAIN(QrWindowTest)
#include "tst_qrwindow.moc"
