// Icons drawn from the embedded SVG pictures: sized as the picture is shaped, disabled looks that
// differ from the normal one, nothing drawn for a missing picture, and the buttons the .ui files
// name a picture for.
#include "screen/ScreenLooks.h"
#include "widgets/SvgIcon.h"

#include <QPushButton>
#include <QtTest>

// These tests check icons built from embedded SVG pictures, and each one makes its own icon or
// widgets, so they share no state. Qt Test runs initTestCase once before the others, which puts
// the resource set-up ahead of any picture lookup. The proportions test takes its rows from the
// function with the _data suffix and runs once per row. The last test goes through SetSvgIcons,
// which reads a property on the buttons rather than being handed a picture.
class SvgIconTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { InitScreenResources(); }

    void keepsThePicturesProportions_data()
    {
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QSize>("asked");
        QTest::addColumn<QSize>("drawn");
        QTest::newRow("flag, 3:2, in a wide box") << "Flag_IT" << QSize(24, 16) << QSize(24, 16);
        // The width limits this row: 30 wide at 3:2 gives a height of 20, so the square is not
        // filled.
        QTest::newRow("flag, 3:2, in a square") << "Flag_IT" << QSize(30, 30) << QSize(30, 20);
        QTest::newRow("square icon, in a square") << "OK" << QSize(32, 32) << QSize(32, 32);
    }

    void keepsThePicturesProportions()
    {
        QFETCH(QString, picture);
        QFETCH(QSize, asked);
        QFETCH(QSize, drawn);
        const QIcon icon = SvgIcon(PictureFile(picture));
        QVERIFY(!icon.isNull());
        QCOMPARE(icon.actualSize(asked), drawn);
        // The pixel ratio is fixed at 1.0, so the size in pixels can be compared directly with the
        // logical size on any screen.
        QCOMPARE(icon.pixmap(asked, 1.0).size(), drawn);
    }

    void disabledLookDiffers()
    {
        const QIcon icon = SvgIcon(PictureFile(QStringLiteral("OK")));
        const QImage normal = icon.pixmap(QSize(32, 32), 1.0, QIcon::Normal).toImage();
        const QImage disabled = icon.pixmap(QSize(32, 32), 1.0, QIcon::Disabled).toImage();
        QCOMPARE(disabled.size(), normal.size());
        QVERIFY(disabled != normal);
    }

    void missingPictureDrawsNothing()
    {
        const QIcon icon = SvgIcon(PictureFile(QStringLiteral("NoSuchPicture")));
        QVERIFY(icon.isNull());
        QVERIFY(icon.pixmap(QSize(16, 16), 1.0).isNull());
    }

    void buttonsGetTheirNamedPicture()
    {
        QWidget part;
        auto *named = new QPushButton(&part);
        named->setProperty("svgIcon", QStringLiteral("Send"));
        // This button has no svgIcon property, so its icon has to stay null.
        auto *plain = new QPushButton(&part);
        SetSvgIcons(&part);
        QCOMPARE(named->icon().name(), QStringLiteral(":/pictures/Send.svg"));
        QVERIFY(plain->icon().isNull());
    }
};

QTEST_MAIN(SvgIconTest)
#include "tst_svgicon.moc"
