/*
 * Checks three string functions against tables of input and expected result. SanitiseMarkup brings
 * known tags to one upper-case form and writes unrecognised brackets as entities, BreaksToSlashes
 * replaces line breaks, and FindMarkedBlock locates the first block between two markers. The
 * checks come as pairs of slots: Qt Test lets the slot ending in _data fill a table, then runs its
 * partner once for each row. A column's name and type must therefore match the QFETCH that reads
 * it.
 */
#include "markup/Markup.h"

#include <QTest>

class TestMarkup : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sanitiseMarkup_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("sanitised");
        QTest::newRow("plain text") << "No markup at all."
                                    << "No markup at all.";
        // The entity brings a blank of its own and the typed blank stays, so two blanks follow it.
        QTest::newRow("less-than between blanks") << "x < y"
                                                  << "x &lt;  y";
        QTest::newRow("less-than between letters") << "a<b"
                                                   << "a&lt; b";
        QTest::newRow("greater-than") << "a > b"
                                      << "a &gt;  b";
        QTest::newRow("bold in lower case") << "<b>bold</b>"
                                            << "<B>bold</B>";
        QTest::newRow("every simple tag") << "<i>i</i><u>u</u><sup>2</sup><Sub>k</Sub><hi>h</hi>"
                                          << "<I>i</I><U>u</U><SUP>2</SUP><SUB>k</SUB><HI>h</HI>";
        QTest::newRow("nested, mixed case") << "<b><I>x</i></B>"
                                            << "<B><I>x</I></B>";
        QTest::newRow("tags inside a highlight") << "<HI><b>k</b></hi>"
                                                 << "<HI><B>k</B></HI>";
        QTest::newRow("break") << "a<br>b"
                               << "a<BR>b";
        // A break has no content to close, so its closing form counts as one more break.
        QTest::newRow("closing break anywhere") << "line</BR>next</br>"
                                                << "line<BR>next<BR>";
        QTest::newRow("self-closing break") << "a<BR/>b"
                                            << "a&lt; BR/&gt; b";
        // The tag name goes to upper case and the attribute name to lower case, while the quoted
        // value stays as typed.
        QTest::newRow("font colour") << "<Font Color=\"#FF0000\">red</font>"
                                     << "<FONT color=\"#FF0000\">red</FONT>";
        // Only the opening tag fails for want of quotes. The closing tag is judged alone and kept,
        // so the result may hold a closing tag without its opening one.
        QTest::newRow("font colour without quotes") << "<FONT color=red>x</FONT>"
                                                    << "&lt; FONT color=red&gt; x</FONT>";
        QTest::newRow("picture") << "<img src=\"EQUA_0\">"
                                 << "<IMG src=\"EQUA_0\">";
        // The start of a picture tag and its end are judged apart: the start is kept, but a
        // greater-than sign with no quote before it becomes an entity.
        QTest::newRow("picture without quotes") << "<IMG src=x>y"
                                                << "<IMG src=x&gt; y";
        // The source is not judged at this stage; MarkupToRichText later drops pictures whose name
        // is not a formula picture's.
        QTest::newRow("picture of a file") << "<IMG src=\"/etc/passwd\">"
                                           << "<IMG src=\"/etc/passwd\">";
        // A quote followed by greater-than is taken as the end of a tag even where no tag was
        // opened.
        QTest::newRow("quote before greater-than anywhere") << "say \"hi\"> there"
                                                            << "say \"hi\"> there";
        QTest::newRow("unknown tag") << "<SCRIPT>x</script>"
                                     << "&lt; SCRIPT&gt; x&lt; /script&gt; ";
        QTest::newRow("tag with a blank") << "<B >x"
                                          << "&lt; B &gt; x";
        // The ampersand is not escaped. If it were, a second pass would turn &lt; into &amp;lt;
        // and the reader would see the entity's letters.
        QTest::newRow("entity left alone") << "&lt;b&gt;"
                                           << "&lt;b&gt;";
        // Placeholder-like character runs never turn into angle brackets.
        const QString mark = QStringLiteral("&&$$%%\u00A7\u00A7**script**\u00A7\u00A7%%$$&&");
        // The real tag after the marks must still be converted, so leaving the whole text
        // untouched would not pass.
        QTest::newRow("placeholder-like text") << mark + "<b>" << mark + "<B>";
    }

    // Sanitising twice gives the same text: the stored completion text is sanitised at every display.
    void sanitiseMarkup()
    {
        QFETCH(QString, text);
        QFETCH(QString, sanitised);
        QCOMPARE(SanitiseMarkup(text), sanitised);
        // Holds because the first result has no bracket left to convert: "a<b" gives "a&lt; b",
        // and the second pass must add neither another blank nor another escape.
        QCOMPARE(SanitiseMarkup(sanitised), sanitised);
    }

    void breaksToSlashes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("slashed");
        QTest::newRow("no break") << "one line"
                                  << "one line";
        // Each break brings a blank on both sides of the slashes, even at the end of the text,
        // where one trailing blank remains.
        QTest::newRow("any case") << "a<BR>b<br>c<Br>"
                                  << "a // b // c // ";
        QTest::newRow("other tags kept") << "<B>a</B><BR><I>b</I>"
                                         << "<B>a</B> // <I>b</I>";
    }

    void breaksToSlashes()
    {
        QFETCH(QString, text);
        QFETCH(QString, slashed);
        QCOMPARE(BreaksToSlashes(text), slashed);
    }

    void findMarkedBlock_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("startMarker");
        QTest::addColumn<QString>("endMarker");
        QTest::addColumn<qsizetype>("start"); // -1: no block
        QTest::addColumn<qsizetype>("end");
        QTest::addColumn<QString>("content");
        // Positions count from 0 and the end is one past the end marker: "a" is at 0, [S] at 1 to
        // 3, "xy" at 4 and 5, [E] at 6 to 8, so the block runs from 1 to 9.
        QTest::newRow("one block") << "a[S]xy[E]b"
                                   << "[S]"
                                   << "[E]" << qsizetype(1) << qsizetype(9) << "xy";
        QTest::newRow("first of two") << "[S]1[E][S]2[E]"
                                      << "[S]"
                                      << "[E]" << qsizetype(0) << qsizetype(7) << "1";
        // Empty content is still a block, which callers must tell apart from no block at all.
        QTest::newRow("empty content") << "[S][E]"
                                       << "[S]"
                                       << "[E]" << qsizetype(0) << qsizetype(6) << "";
        // The end marker is searched for after the start marker, so the one at 0 is passed over.
        QTest::newRow("lone end, then a block") << "[E]a[S]b[E]"
                                                << "[S]"
                                                << "[E]" << qsizetype(4) << qsizetype(11) << "b";
        // Blocks do not nest: the first start pairs with the first end after it, and a second
        // start between them is plain content.
        QTest::newRow("second start inside") << "[S]a[S]b[E]"
                                             << "[S]"
                                             << "[E]" << qsizetype(0) << qsizetype(11) << "a[S]b";
        // The search for the end must begin behind the whole start marker, at 5. Begun at 0, it
        // would find the brackets at 3, inside the start marker, and lose the content.
        QTest::newRow("end marker within the start marker") << "[[A]]b]]"
                                                            << "[[A]]"
                                                            << "]]" << qsizetype(0) << qsizetype(8) << "b";
        QTest::newRow("no start") << "a[E]b"
                                  << "[S]"
                                  << "[E]" << qsizetype(-1) << qsizetype(-1) << "";
        QTest::newRow("no end") << "a[S]b"
                                << "[S]"
                                << "[E]" << qsizetype(-1) << qsizetype(-1) << "";
        QTest::newRow("end only before start") << "[E]a[S]b"
                                               << "[S]"
                                               << "[E]" << qsizetype(-1) << qsizetype(-1) << "";
        QTest::newRow("markers are case-sensitive") << "[s]a[e]"
                                                    << "[S]"
                                                    << "[E]" << qsizetype(-1) << qsizetype(-1) << "";
    }

    void findMarkedBlock()
    {
        QFETCH(QString, text);
        QFETCH(QString, startMarker);
        QFETCH(QString, endMarker);
        QFETCH(qsizetype, start);
        QFETCH(qsizetype, end);
        QFETCH(QString, content);
        const std::optional<MarkedBlock> block = FindMarkedBlock(text, startMarker, endMarker);
        // A failed comparison leaves the slot here, so an unexpected result never reaches the
        // lines that read the block.
        QCOMPARE(block.has_value(), start >= 0);
        if (!block)
            return;
        QCOMPARE(block->start, start);
        QCOMPARE(block->end, end);
        // The content's end is exclusive too, so the difference is its length: in the first row 6
        // - 4 gives the two letters "xy".
        QCOMPARE(text.mid(block->contentStart, block->contentEnd - block->contentStart), content);
    }
};

// No application object is created, which suits plain string work. A test added here that needs
// fonts or an event loop would need another main macro.
QTEST_APPLESS_MAIN(TestMarkup)
#include "tst_markup.moc"
