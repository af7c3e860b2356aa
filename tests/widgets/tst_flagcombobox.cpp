#include "widgets/FlagComboBox.h"

#include <QApplication>
#include <QTest>

// The language box is sized as a combo box with the policy AdjustToMinimumContentsLengthWithIcon,
// at any text size and under a style sheet, without making its item list before it is first opened.
class TestFlagComboBox : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sizedAsWithTheIconPolicy_data()
    {
        QTest::addColumn<int>("pointSize");
        QTest::addColumn<QString>("sheet");
        QTest::newRow("10 pt") << 10 << QString();
        QTest::newRow("20 pt") << 20 << QString();
        QTest::newRow("13 pt, styled")
            << 13 << QStringLiteral("QComboBox { border: 2px solid #4A5260; padding: 2px 8px; }");
    }

    // Measured first at the default font, so that a size kept from before the change would show.
    void sizedAsWithTheIconPolicy()
    {
        QFETCH(int, pointSize);
        QFETCH(QString, sheet);
        qApp->setStyleSheet(sheet);
        FlagComboBox flags;
        QComboBox reference;
        for (QComboBox *box : {static_cast<QComboBox *>(&flags), &reference}) {
            box->addItems(
                {QStringLiteral("English"), QStringLiteral("Italiano"), QStringLiteral("Português")});
            box->setMinimumContentsLength(10);
        }
        reference.setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        QCOMPARE(flags.sizeHint(), reference.sizeHint());
        for (QComboBox *box : {static_cast<QComboBox *>(&flags), &reference}) {
            QFont font = box->font();
            font.setPointSize(pointSize);
            box->setFont(font);
        }
        QCOMPARE(flags.sizeHint(), reference.sizeHint());
        QCOMPARE(flags.minimumSizeHint(), reference.minimumSizeHint());
        qApp->setStyleSheet(QString());
    }

    void itemListMadeWhenFirstOpened()
    {
        FlagComboBox flags;
        flags.addItems({QStringLiteral("English"), QStringLiteral("Italiano")});
        flags.setMinimumContentsLength(10);
        flags.show();
        QVERIFY(QTest::qWaitForWindowExposed(&flags));
        QVERIFY(flags.findChildren<QWidget *>().isEmpty());
        flags.showPopup();
        QVERIFY(!flags.findChildren<QWidget *>().isEmpty());
        QCOMPARE(flags.iconSize(), FlagComboBox::FlagSize);
        flags.hidePopup();
    }
};

QTEST_MAIN(TestFlagComboBox)
#include "tst_flagcombobox.moc"
