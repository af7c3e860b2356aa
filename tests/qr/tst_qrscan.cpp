// Reading a server address from camera frames without a window: the decoding, the one scan at a
// time over whole copies of frames, the progress dots and what a decoded text leads to.
#include "qr/FramePixels.h"
#include "qr/QrDecode.h"
#include "qr/QrScanner.h"
#include "qr/ScanResult.h"
#include "shell/SettingsFiles.h"
#include "support/QrFrames.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>
#include <vector>

using OptionalText = std::optional<QString>;
Q_DECLARE_METATYPE(OptionalText)
Q_DECLARE_METATYPE(FrameLook)
Q_DECLARE_METATYPE(ScanOutcome)

class QrScanTest : public QObject
{
    Q_OBJECT

    // The layouts the decoder reads as they are, and one it converts first.
    static void addColourFormats()
    {
        QTest::addColumn<int>("format");
        QTest::newRow("RGB32") << int(QImage::Format_RGB32);
        QTest::newRow("ARGB32") << int(QImage::Format_ARGB32);
        QTest::newRow("ARGB32 premultiplied") << int(QImage::Format_ARGB32_Premultiplied);
        QTest::newRow("RGBX8888") << int(QImage::Format_RGBX8888);
        QTest::newRow("RGBA8888") << int(QImage::Format_RGBA8888);
        QTest::newRow("RGB888") << int(QImage::Format_RGB888);
        QTest::newRow("BGR888") << int(QImage::Format_BGR888);
        QTest::newRow("RGB16, converted first") << int(QImage::Format_RGB16);
    }

private Q_SLOTS:
    void initTestCase() { qRegisterMetaType<OptionalText>(); }

    void decodeFrames_data()
    {
        QTest::addColumn<QString>("text"); // what the code holds; empty: no code on the frame
        QTest::addColumn<FrameLook>("look");
        QTest::addColumn<QString>("read"); // empty: nothing found
        const QString address = QStringLiteral("192.168.1.20");
        QTest::newRow("plain") << address << FrameLook{} << address;
        QTest::newRow("noisy") << address << FrameLook{300, 0, 60} << address;
        QTest::newRow("large and noisy") << address << FrameLook{700, 3, 25} << address;
        QTest::newRow("small and noisy") << address << FrameLook{120, 0, 40} << address;
        QTest::newRow("filling the frame") << address << FrameLook{700, 0, 0} << address;
        QTest::newRow("turned 8 degrees") << address << FrameLook{300, 8, 0} << address;
        QTest::newRow("turned back 5 degrees, noisy") << address << FrameLook{260, -5, 40} << address;
        QTest::newRow("a web address")
            << QStringLiteral("https://example.org/quiz") << FrameLook{} << "https://example.org/quiz";
        QTest::newRow("accented text") << QStringLiteral("perché") << FrameLook{} << QStringLiteral("perché");
        QTest::newRow("no code") << QString() << FrameLook{} << QString();
        QTest::newRow("noise only") << QString() << FrameLook{300, 0, 80} << QString();
    }

    void decodeFrames()
    {
        QFETCH(QString, text);
        QFETCH(FrameLook, look);
        QFETCH(QString, read);
        const OptionalText decoded = DecodeQRText(CameraFrame(text, look));
        QCOMPARE(decoded.has_value(), !read.isEmpty());
        if (decoded)
            QCOMPARE(*decoded, read);
    }

    void decodeOtherPixelFormats_data()
    {
        addColourFormats();
        QTest::newRow("Grayscale8") << int(QImage::Format_Grayscale8);
    }

    void decodeOtherPixelFormats()
    {
        QFETCH(int, format);
        const QImage frame =
            CameraFrame(QStringLiteral("10.0.0.5")).convertToFormat(static_cast<QImage::Format>(format));
        QCOMPARE(DecodeQRText(frame), OptionalText(QStringLiteral("10.0.0.5")));
    }

    void halvedLuminance_data() { addColourFormats(); }

    // Each layout's channels are read where they lie: a red block and a blue one keep their own
    // luminance (red and blue taken for each other would exchange them).
    void halvedLuminance()
    {
        QFETCH(int, format);
        QImage colours(4, 2, QImage::Format_RGB32);
        colours.fill(qRgb(255, 0, 0));
        QPainter(&colours).fillRect(2, 0, 2, 2, qRgb(0, 0, 255));
        const QImage frame = colours.convertToFormat(static_cast<QImage::Format>(format));
        QImage converted;
        const QImage half = HalvedLuminance(ReadableView(frame, converted));
        QCOMPARE(half.size(), QSize(2, 1));
        QCOMPARE(half.constScanLine(0)[0], ZXing::RGBToLum(255, 0, 0));
        QCOMPARE(half.constScanLine(0)[1], ZXing::RGBToLum(0, 0, 255));
    }

    // A pixel of the halved frame is the rounded mean of its block; an odd last row and column are
    // left out.
    void halvedLuminanceAverages()
    {
        QImage grey(5, 3, QImage::Format_Grayscale8);
        grey.fill(255);
        grey.scanLine(0)[0] = 0;
        grey.scanLine(0)[1] = 100;
        grey.scanLine(1)[0] = 200;
        QImage converted;
        const QImage half = HalvedLuminance(ReadableView(grey, converted));
        QCOMPARE(half.size(), QSize(2, 1));
        QCOMPARE(half.constScanLine(0)[0], uchar(139)); // (0 + 100 + 200 + 255) / 4 = 138.75
        QCOMPARE(half.constScanLine(0)[1], uchar(255));
    }

    void nullFrameHasNoCode() { QVERIFY(!DecodeQRText(QImage())); }

    // One to eleven dots, one more per scan, then one again.
    void progressDots()
    {
        const QString base = QStringLiteral("Scan QR code ");
        QString shown = base;
        for (int scan = 1; scan <= 24; ++scan) {
            shown = NextScanProgress(shown, base);
            const int dots = (scan - 1) % 11 + 1;
            QCOMPARE(shown, base + QString(dots, QLatin1Char('.')));
        }
    }

    void scanResults_data()
    {
        QTest::addColumn<OptionalText>("text");
        QTest::addColumn<ScanOutcome>("outcome");
        QTest::addColumn<QString>("stored"); // the address file's line afterwards
        const QString before = QStringLiteral("10.1.1.1");
        QTest::newRow("an address") << OptionalText(QStringLiteral("192.168.1.20"))
                                    << ScanOutcome::AddressStored << QStringLiteral("192.168.1.20");
        QTest::newRow("a web address")
            << OptionalText(QStringLiteral("http://192.168.1.20/")) << ScanOutcome::NotAnAddress << before;
        QTest::newRow("an address with a blank")
            << OptionalText(QStringLiteral("192.168.1.20 ")) << ScanOutcome::NotAnAddress << before;
        QTest::newRow("an empty code") << OptionalText(QString()) << ScanOutcome::NotAnAddress << before;
        QTest::newRow("no code") << OptionalText() << ScanOutcome::NothingFound << before;
    }

    void scanResults()
    {
        QFETCH(OptionalText, text);
        QFETCH(ScanOutcome, outcome);
        QFETCH(QString, stored);
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("VeltQuizCL_NetLocal.inf"));
        QVERIFY(WriteLines(file, {QStringLiteral("10.1.1.1")}));
        QCOMPARE(TakeScanResult(text, file), outcome);
        QCOMPARE(ReadLines(file), QStringList{stored});
    }

    // The data folder gone (or not writable): the address is reported as not stored, never as stored.
    void addressThatCannotBeWritten()
    {
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("gone/VeltQuizCL_NetLocal.inf"));
        QCOMPARE(TakeScanResult(QStringLiteral("192.168.1.20"), file), ScanOutcome::AddressNotStored);
        QVERIFY(!QFile::exists(file));
    }

    // A frame offered while a scan runs is dropped, not queued: one result per started scan.
    void oneScanAtATime()
    {
        QrScanner scanner(DecodeQRText);
        QSignalSpy results(&scanner, &QrScanner::scanned);
        const QImage withCode = CameraFrame(QStringLiteral("192.168.1.20"));
        QVERIFY(scanner.GetImage(withCode));
        QVERIFY(scanner.isBusy());
        for (int i = 0; i < 5; ++i)
            QVERIFY(!scanner.GetImage(CameraFrame(QString())));
        QTRY_COMPARE(results.count(), 1);
        QVERIFY(!scanner.isBusy());
        QCOMPARE(results.at(0).at(0).value<OptionalText>(), OptionalText(QStringLiteral("192.168.1.20")));
        QTest::qWait(50); // nothing dropped comes later
        QCOMPARE(results.count(), 1);

        QVERIFY(scanner.GetImage(CameraFrame(QString())));
        QTRY_COMPARE(results.count(), 2);
        QCOMPARE(results.at(1).at(0).value<OptionalText>(), OptionalText());
    }

    // The camera's buffer is drawn over by the next frame while the scan runs: the scan reads the whole
    // frame it was given.
    void scanReadsItsOwnCopy()
    {
        const QImage code = CameraFrame(QStringLiteral("192.168.1.20"));
        std::vector<uchar> buffer(code.sizeInBytes());
        std::memcpy(buffer.data(), code.constBits(), buffer.size());
        const QImage wrapped(buffer.data(), code.width(), code.height(), code.bytesPerLine(), code.format());

        QrScanner scanner(DecodeQRText);
        QSignalSpy results(&scanner, &QrScanner::scanned);
        QVERIFY(scanner.GetImage(wrapped));
        std::memset(buffer.data(), 0x96, buffer.size()); // the next frame, without a code
        QTRY_COMPARE(results.count(), 1);
        QCOMPARE(results.at(0).at(0).value<OptionalText>(), OptionalText(QStringLiteral("192.168.1.20")));
    }
};

QTEST_GUILESS_MAIN(QrScanTest)
#include "tst_qrscan.moc"
