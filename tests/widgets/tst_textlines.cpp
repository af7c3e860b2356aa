/*
 * Compares the size TextLines computes for a paragraph with the one QFontMetrics::boundingRect
 * finds by laying the text out, then checks which texts Shape refuses. The shaped result is made
 * once per font and asked again for each width and alignment, so the comparison also covers its
 * reuse. Shape returns an optional, and an empty one means the text has to go through a layout
 * instead.
 */
#include "widgets/TextLines.h"

#include <QFontMetrics>
#include <QTest>

// A paragraph shaped once is broken as a word-wrapping layout breaks it: at every width, for texts
// with hyphens, runs of blanks, no-break spaces, overhanging last glyphs and long words, in three
// fonts and two alignments, its bounds are those QFontMetrics::boundingRect gives. Texts a layout
// must take (tabs, forced breaks, right to left) are refused.
class TestTextLines : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void brokenAsALayoutBreaksIt_data()
    {
        QTest::addColumn<QString>("text");
        // Each text stresses one way a line can end: after a hyphen or slash, in a run of blanks,
        // at a no-break space that must hold, with a glyph reaching past its advance, or inside a
        // word wider than the line.
        const QList<QPair<const char *, QString>> texts = {
            {"instruction",
             QStringLiteral("Click or tap the button on the right to take the Test on the school network, "
                            "or the one in the middle to take the EXAMPLE TEST.")},
            {"accents", QStringLiteral("Escolha o nome do seu professor ou digite o código que ele informou "
                                       "no primeiro acesso; em seguida, clique ou toque no botão.")},
            {"hyphens and slashes", QStringLiteral("An e-mail/web address, well-known and re-used: "
                                                   "http://example.test/a-b/c.")},
            {"blanks", QStringLiteral("Two  blanks between   words, and three")},
            {"no-break spaces", QStringLiteral("Wait 10\u00A0minutes or 5\u00A0km before the VAT.")},
            {"overhangs", QStringLiteral("If off, staff of Avatar fjord f f fff jjj yy.")},
            {"a long word", QStringLiteral("Supercalifragilisticexpialidocious is long.")},
            {"one word", QStringLiteral("Acesso")},
        };
        for (const auto &[name, text] : texts)
            QTest::newRow(name) << text;
    }

    void brokenAsALayoutBreaksIt()
    {
        QFETCH(QString, text);
        QFont large(QStringLiteral("Lato"));
        large.setPointSize(20);
        QFont bold(QStringLiteral("Lato"));
        bold.setPointSize(13);
        bold.setBold(true);
        for (const QFont &font : {QFont(QStringLiteral("Lato")), large, bold}) {
            // Depends on text and font only; width and alignment come later, in bounds().
            const std::optional<TextLines> lines = TextLines::Shape(text, font);
            QVERIFY(lines);
            const QFontMetrics metrics(font);
            // Twenty pixels beyond the unbroken text, so that widths where everything fits on one
            // line are tested too.
            const int oneLine = metrics.horizontalAdvance(text) + 20;
            for (const Qt::Alignment alignment :
                 {Qt::AlignLeft | Qt::AlignVCenter, Qt::AlignHCenter | Qt::AlignTop})
                for (int width = 1; width <= oneLine; ++width) {
                    // Far taller than the text needs at ordinary widths, so that the width is what
                    // shapes the result.
                    const QRect rectangle(0, 0, width, 2000);
                    const QSize expected =
                        metrics.boundingRect(rectangle, int(alignment) | Qt::TextWordWrap, text).size();
                    // Compared by hand rather than with QCOMPARE, so that a failure can name the
                    // font size and width among the many tried.
                    if (lines->bounds(rectangle.size(), alignment) != expected)
                        QFAIL(qPrintable(QStringLiteral("%1 pt, width %2: %3 for %4")
                                             .arg(font.pointSize())
                                             .arg(width)
                                             .arg(QTest::toString(lines->bounds(rectangle.size(), alignment)),
                                                  QTest::toString(expected))));
                }
        }
    }

    void refusesWhatOnlyALayoutTakes()
    {
        const QFont font(QStringLiteral("Lato"));
        // In order: a tab, a forced break, a soft hyphen, right-to-left letters, a blank at either
        // end, and no text at all. The message gives the text that was wrongly accepted.
        for (const QString &text :
             {QStringLiteral("a\tb"), QStringLiteral("one\ntwo"), QStringLiteral("soft\u00ADhyphen"),
              QStringLiteral("\u05E9\u05DC\u05D5\u05DD"), QStringLiteral(" leading"),
              QStringLiteral("trailing "), QString()})
            QVERIFY2(!TextLines::Shape(text, font), qPrintable(text));
    }
};

QTEST_MAIN(TestTextLines)
#include "tst_textlines.moc"
