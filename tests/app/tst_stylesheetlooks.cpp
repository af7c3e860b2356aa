#include "markup/Contrast.h"
#include "screen/StyleSheetLooks.h"

#include <QRegularExpression>
#include <QTest>

namespace {

// The colour a declaration of the (only) rule of a one-rule sheet names.
QColor colourOf(const QString &sheet, const QString &property)
{
    const QRegularExpression declaration("[{;\\s]" + property + ":\\s*[^;#]*(#[0-9A-Fa-f]{6})");
    const QRegularExpressionMatch match = declaration.match(sheet);
    return match.hasMatch() ? QColor::fromString(match.capturedView(1)) : QColor();
}

} // namespace

class TestStyleSheetLooks : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each colour takes the high-contrast part of what it paints; a text reads on its own rule's
    // background, or on black where the rule names none.
    void highContrastColours_data()
    {
        QTest::addColumn<QString>("sheet");
        QTest::addColumn<QString>("property");
        QTest::addColumn<QColor>("expected"); // invalid: a text colour, checked against its background
        QTest::addColumn<QString>("under");   // the property of the background a text is read on
        QTest::newRow("dark panel") << "#P { background-color: #252930; }"
                                    << "background-color" << QColor(Qt::black) << "";
        QTest::newRow("white cell") << "#G::item { color: #1E2127; background-color: #FFFFFF; }"
                                    << "background-color" << QColor(Qt::white) << "";
        QTest::newRow("text on a white cell") << "#G::item { color: #1E2127; background-color: #FFFFFF; }"
                                              << "color" << QColor() << "background-color";
        QTest::newRow("grey border") << "#B { border: 2px solid #454C59; }"
                                     << "border" << QColor(Qt::white) << "";
        QTest::newRow("highlight border kept") << "#B { border-color: #F9C047; }"
                                               << "border-color" << QColor(0xF9, 0xC0, 0x47) << "";
        QTest::newRow("muted text on the window") << "QLabel { color: #6B7280; }"
                                                  << "color" << QColor() << "";
        QTest::newRow("selected text")
            << "#S { selection-background-color: #F5F5F5; selection-color: #A52A2A; }"
            << "selection-color" << QColor() << "selection-background-color";
    }

    void highContrastColours()
    {
        QFETCH(QString, sheet);
        QFETCH(QString, property);
        QFETCH(QColor, expected);
        QFETCH(QString, under);
        const QString changed = HighContrastSheet(sheet);
        const QColor colour = colourOf(changed, property);
        QVERIFY2(colour.isValid(), qPrintable(changed));
        if (expected.isValid()) {
            QCOMPARE(colour, expected);
            return;
        }
        const QColor background = under.isEmpty() ? QColor(Qt::black) : colourOf(changed, under);
        QCOMPARE_GE(ContrastRatio(colour, background), HighContrastRatio);
        // 8-bit channels move the hue of a faint tint by a few degrees.
        QCOMPARE_LE(qAbs(colour.hslHue() - colourOf(sheet, property).hslHue()), 4);
    }

    // A comment's words are no declarations: the colour after one keeps its own part.
    void commentsAreNoDeclarations()
    {
        const QString changed = HighContrastSheet(
            "#G { /* as ::item:selected paints it */ selection-background-color: #827740; }");
        QVERIFY(!changed.contains("/*"));
        QCOMPARE(colourOf(changed, "selection-background-color"), QColor(Qt::black));
    }

    void fontSizesScale_data()
    {
        QTest::addColumn<int>("percent");
        QTest::addColumn<QString>("expected");
        QTest::newRow("normal") << 100 << "a { font-size: 12pt; } b { font-size:9pt; }";
        QTest::newRow("one and a half") << 150 << "a { font-size: 18pt; } b { font-size:14pt; }";
        QTest::newRow("double") << 200 << "a { font-size: 24pt; } b { font-size:18pt; }";
    }

    void fontSizesScale()
    {
        QFETCH(int, percent);
        QTEST(ScaledFontSizes("a { font-size: 12pt; } b { font-size:9pt; }", percent), "expected");
    }

    void startSheetLeavesOutTheLaterRules_data()
    {
        QTest::addColumn<QString>("sheet");
        QTest::addColumn<QString>("expected");
        const QString open = QStringLiteral("/* after start { */\n");
        const QString close = QStringLiteral("/* } after start */\n");
        QTest::newRow("no marks") << "a { x: 1; }\n"
                                  << "a { x: 1; }\n";
        QTest::newRow("one block") << "a {}\n" + open + "b {}\nc {}\n" + close + "d {}\n"
                                   << "a {}\nd {}\n";
        QTest::newRow("each block to its own end")
            << open + "b {}\n" + close + "kept {}\n" + open + "c {}\n" + close << "kept {}\n";
        QTest::newRow("a block left open") << "a {}\n" + open + "b {}"
                                           << "a {}\n";
        // Only a line of its own marks: words in a comment do not.
        QTest::newRow("marks within a line") << "a {} /* after start { */\nb {}\n/* } after start */ c {}\n"
                                             << "a {} /* after start { */\nb {}\n/* } after start */ c {}\n";
    }

    void startSheetLeavesOutTheLaterRules()
    {
        QFETCH(QString, sheet);
        QTEST(StartSheet(sheet), "expected");
    }
};

QTEST_MAIN(TestStyleSheetLooks)
#include "tst_stylesheetlooks.moc"
