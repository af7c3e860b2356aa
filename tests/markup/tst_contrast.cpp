/*
 * Checks how the contrast of two colours is measured and how a colour is adjusted until it can be
 * read on a background. The ratios are compared with known figures first, because the later tests
 * use the same measure to judge the adjusted colours. An adjusted colour must reach the required
 * contrast, keep its hue and stay as close to the original as it can, while a colour that already
 * reads well must come back unchanged.
 */
#include "markup/Contrast.h"

#include <QTest>

class TestContrast : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Figures published with the contrast measure.
    void ratios_data()
    {
        QTest::addColumn<QColor>("one");
        QTest::addColumn<QColor>("other");
        QTest::addColumn<double>("ratio");
        QTest::newRow("black and white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
        QTest::newRow("either order") << QColor(Qt::white) << QColor(Qt::black) << 21.0;
        QTest::newRow("same colour") << QColor(0x77, 0x77, 0x77) << QColor(0x77, 0x77, 0x77) << 1.0;
        QTest::newRow("grey 77 on white") << QColor(0x77, 0x77, 0x77) << QColor(Qt::white) << 4.48;
        // One step of grey moves the ratio by 0.06, six times the tolerance, so the two greys
        // cannot be taken for each other.
        QTest::newRow("grey 76 on white") << QColor(0x76, 0x76, 0x76) << QColor(Qt::white) << 4.54;
        QTest::newRow("red on white") << QColor(Qt::red) << QColor(Qt::white) << 4.0;
    }

    void ratios()
    {
        QFETCH(QColor, one);
        QFETCH(QColor, other);
        QFETCH(double, ratio);
        // The figures are rounded to two decimals: 4.48 accepts what lies between 4.47 and 4.49.
        QVERIFY2(qAbs(ContrastRatio(one, other) - ratio) < 0.01,
                 qPrintable(QString::number(ContrastRatio(one, other))));
    }

    // A colour too faint keeps its hue and saturation and moves just far enough: one step less of
    // lightness would not read.
    void readableColourIsTheNearest_data()
    {
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<QColor>("background");
        QTest::newRow("dark red on dark grey") << QColor(0x80, 0, 0) << QColor(0x30, 0x35, 0x3F);
        QTest::newRow("blue on dark grey") << QColor(0, 0, 0xFF) << QColor(0x30, 0x35, 0x3F);
        QTest::newRow("yellow on white") << QColor(Qt::yellow) << QColor(Qt::white);
        QTest::newRow("khaki on white") << QColor(0xA8, 0x9A, 0x52) << QColor(Qt::white);
        // Text and background are equal, so the contrast starts at its lowest, 1.0.
        QTest::newRow("grey on its own grey") << QColor(0x80, 0x80, 0x80) << QColor(0x80, 0x80, 0x80);
    }

    void readableColourIsTheNearest()
    {
        QFETCH(QColor, colour);
        QFETCH(QColor, background);
        const QColor readable = ReadableOn(colour, background);
        QCOMPARE_GE(ContrastRatio(readable, background), ReadableContrast);
        // A grey has hue -1 in Qt, so this also checks that a grey stays grey.
        QCOMPARE(readable.hslHue(), colour.hslHue());
        // Going through 8-bit red, green and blue rounds the saturation a little.
        QVERIFY(qAbs(readable.hslSaturation() - colour.hslSaturation()) <= 2);
        // The step goes back towards the original: down if the colour was lightened, up if it was
        // darkened. Three levels of 255 are enough to rise above rounding.
        const int step = readable.lightness() > colour.lightness() ? -3 : 3;
        const QColor nearer =
            QColor::fromHsl(readable.hslHue(), readable.hslSaturation(), readable.lightness() + step);
        QCOMPARE_LT(ContrastRatio(nearer, background), ReadableContrast);
    }

    void readableColourIsKept()
    {
        // Compared exactly: a trip through HSL that changed one channel by rounding would fail.
        for (const QColor &colour : {QColor(Qt::white), QColor(0xF9, 0xC0, 0x47), QColor(0xE8, 0xEA, 0xED)})
            QCOMPARE(ReadableOn(colour, QColor(0x30, 0x35, 0x3F)), colour);
        QCOMPARE(ReadableOn(QColor(Qt::black), QColor(Qt::white)), QColor(Qt::black));
    }
};

QTEST_MAIN(TestContrast)
#include "tst_contrast.moc"
