/*
 * Checks what a reader finally sees of a marked-up text. Most tests send it through
 * SanitiseMarkup, MarkupToRichText and QTextDocument::setHtml, in that order, and then examine the
 * document's character formats, plain text or pictures instead of the HTML. Colours, nesting
 * depth, text length and picture names each have their own bounds to keep. Every test builds its
 * own document, so no state passes between them.
 */
#include "markup/Contrast.h"
#include "markup/Markup.h"
#include "markup/RichText.h"

#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace {

// A text as its control shows it: sanitised, made rich text, laid into a document.
void show(QTextDocument &document, const QString &text)
{
    // Gives no backdrop, so MarkupToRichText uses its default; a test that depends on the
    // background has to make the call itself.
    document.setHtml(MarkupToRichText(SanitiseMarkup(text)));
}

// Gives the format of the first match. The found cursor stands at the end of its selection, so the
// format is that of the word's last character. The search ignores case, so a word must not occur
// earlier in the text in any spelling. A missing word gives an empty format, which fails a
// comparison with a set property.
QTextCharFormat formatOf(QTextDocument &document, const QString &word)
{
    const QTextCursor found = document.find(word);
    return found.isNull() ? QTextCharFormat() : found.charFormat();
}

// Walks the blocks and their runs of equal format, since a picture is stored as a character whose
// format carries the name. The names come in document order.
QStringList pictureNames(const QTextDocument &document)
{
    QStringList names;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment)
            if (fragment.fragment().charFormat().isImageFormat())
                names << fragment.fragment().charFormat().toImageFormat().name();
    return names;
}

// Makes a format with one property set, so that a row demands that property and says nothing about
// the others.
QTextCharFormat withProperty(int property, const QVariant &value)
{
    QTextCharFormat format;
    format.setProperty(property, value);
    return format;
}

} // namespace

class TestRichText : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void highlightedRun()
    {
        QTextDocument document;
        show(document, "Fill <hi>________(1)</hi> in");
        const QTextCharFormat gap = formatOf(document, "________(1)");
        QCOMPARE(gap.background().color(), QColor(0xF9, 0xC0, 0x47));
        // Lightness goes up to 255, so this asks for dark text on the light highlight, whatever
        // colour the surrounding text has.
        QVERIFY(gap.foreground().color().lightness() < 64);
        // The words on both sides must have no background, which shows that the highlight starts
        // and ends with its tag.
        QCOMPARE(formatOf(document, "Fill").background().style(), Qt::NoBrush);
        QCOMPARE(formatOf(document, "in").background().style(), Qt::NoBrush);
    }

    void keptTags_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QTextCharFormat>("expected"); // the properties "x" must have
        QTest::newRow("bold") << "a <b>x</b>" << withProperty(QTextFormat::FontWeight, QFont::Bold);
        QTest::newRow("italic") << "a <I>x</I>" << withProperty(QTextFormat::FontItalic, true);
        QTest::newRow("underlined") << "a <u>x</u>"
                                    << withProperty(QTextFormat::TextUnderlineStyle,
                                                    QTextCharFormat::SingleUnderline);
        QTest::newRow("superscript") << "a<sup>x</sup>"
                                     << withProperty(QTextFormat::TextVerticalAlignment,
                                                     QTextCharFormat::AlignSuperScript);
        QTest::newRow("subscript") << "a<SUB>x</SUB>"
                                   << withProperty(QTextFormat::TextVerticalAlignment,
                                                   QTextCharFormat::AlignSubScript);
        QTest::newRow("font colour") << "a <font color=\"#7CFC00\">x</font>"
                                     << withProperty(QTextFormat::ForegroundBrush,
                                                     QBrush(QColor(0x7C, 0xFC, 0)));
        // The inner tag must add to the outer one, not replace it, so both properties are expected
        // on the same letter.
        QTextCharFormat both;
        both.setFontWeight(QFont::Bold);
        both.setFontItalic(true);
        QTest::newRow("nested") << "a <B><i>x</i></b>" << both;
    }

    void keptTags()
    {
        QFETCH(QString, text);
        QFETCH(QTextCharFormat, expected);
        QTextDocument document;
        show(document, text);
        const QTextCharFormat actual = formatOf(document, "x");
        // Compares only the properties the row names; the document may set others on the same
        // text.
        const QMap<int, QVariant> properties = expected.properties();
        for (auto property = properties.cbegin(); property != properties.cend(); ++property)
            QCOMPARE(actual.property(property.key()), property.value());
        // The letter before the tag must have just the format of its block, so nothing of the tag
        // reaches back over it.
        QCOMPARE(formatOf(document, "a"), QTextCharFormat(document.begin().charFormat()));
    }

    // A teacher's colour keeps its hue but never reads below the window's contrast on the text's
    // background; a value that is no colour is left to Qt, which ignores it.
    void teacherColoursStayReadable_data()
    {
        QTest::addColumn<QString>("colour");
        QTest::addColumn<QColor>("backdrop");
        QTest::newRow("dark red on the dark boxes") << "#800000" << DarkTextBackdrop;
        QTest::newRow("named navy on the dark boxes") << "navy" << DarkTextBackdrop;
        // The opposite direction to the rows above: on white a colour becomes readable by getting
        // darker, on the dark boxes by getting lighter.
        QTest::newRow("yellow on white cells") << "#FFFF00" << QColor(Qt::white);
        QTest::newRow("readable already") << "#FFA500" << DarkTextBackdrop;
    }

    void teacherColoursStayReadable()
    {
        QFETCH(QString, colour);
        QFETCH(QColor, backdrop);
        QTextDocument document;
        // Does without show() because the backdrop has to be passed on: the same colour may be
        // readable on one background and not on another.
        document.setHtml(
            MarkupToRichText(SanitiseMarkup("a <FONT color=\"" + colour + "\">x</FONT>"), backdrop));
        const QColor shown = formatOf(document, "x").foreground().color();
        const QColor asked = QColor::fromString(colour);
        QCOMPARE_GE(ContrastRatio(shown, backdrop), ReadableContrast);
        // Only lightness may give way to contrast. Navy must keep hue 240, for example; falling
        // back to plain white or black would give -1, the hue of a grey, and fail.
        QCOMPARE(shown.hslHue(), asked.hslHue());
        // A colour with enough contrast must come through exactly. The hue check alone would also
        // accept one that was changed without need.
        if (ContrastRatio(asked, backdrop) >= ReadableContrast)
            QCOMPARE(shown, asked);
    }

    void unknownColourIsPassedOn()
    {
        // Compares the HTML itself, because in a document a colour that Qt ignores looks the same
        // as one that was removed.
        QCOMPARE(MarkupToRichText(SanitiseMarkup("<FONT color=\"nocolour\">x</FONT>")),
                 "<font color=\"nocolour\">x</font>");
    }

    void shownText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        // Sanitising makes two blanks of one here, and HTML would normally fold them into one
        // again; the rich text has to keep both.
        QTest::newRow("less-than keeps both blanks") << "x < y"
                                                     << "x <  y";
        QTest::newRow("greater-than") << "a>b"
                                      << "a> b";
        QTest::newRow("double blanks kept") << "a  b"
                                            << "a  b";
        QTest::newRow("break") << "line<br>next"
                               << "line\nnext";
        QTest::newRow("closing break") << "line</BR>next"
                                       << "line\nnext";
        QTest::newRow("quote before greater-than") << "say \"hi\"> there"
                                                   << "say \"hi\"> there";
        QTest::newRow("unknown tag") << "<script>x</script>!"
                                     << "< script> x< /script> !";
        // The opening tag appears as text, while the closing tag left without a partner shows
        // nothing.
        QTest::newRow("font without quotes") << "<FONT color=red>x</FONT>y"
                                             << "< FONT color=red> xy";
        // Sanitising leaves a bare "<IMG" without an end, which must come out as text and not
        // swallow what follows.
        QTest::newRow("picture without quotes") << "<IMG src=x>y"
                                                << "<IMG src=x> y";
        QTest::newRow("entity") << "a &amp; b"
                                << "a & b";
        const QString bound(MaxShownParts, u'a');
        // A text of exactly MaxShownParts letters is shown whole, without the mark.
        QTest::newRow("as long as shown") << bound << bound;
        // Two letters too many: both go and the mark takes their place, on top of the parts that
        // are shown.
        QTest::newRow("longer than shown") << bound + "bc" << bound + CutTextMark.toString();
        // The break uses up one part, so only MaxShownParts - 1 letters fit after it and the last
        // one is cut.
        QTest::newRow("tags count as parts")
            << "<BR>" + bound << "\n" + bound.chopped(1) + CutTextMark.toString();
    }

    // Tags nested deeper than the bound are dropped with their closing tags; the text stays, within
    // the tags that are kept.
    void nestingIsBounded()
    {
        const int depth = 100000;
        // The tags are already in sanitised form, so the text goes straight to MarkupToRichText.
        const QString html = MarkupToRichText("<B>" + QString("<I>").repeated(depth) + "deep" +
                                              QString("</I>").repeated(depth) + " plain</B> after");
        // The outer bold tag takes one level of the allowed depth, which leaves one less for the
        // italic tags.
        QCOMPARE(html.count("<i>"), MaxMarkupDepth - 1);
        QCOMPARE(html.count("</i>"), MaxMarkupDepth - 1);
        QTextDocument document;
        document.setHtml(html);
        QCOMPARE(document.toPlainText(), "deep plain after");
        QVERIFY(formatOf(document, "deep").fontItalic());
        // Bold must outlast the whole run of closing italic tags. If the closing tag of a dropped
        // one were applied to a kept one, the levels would no longer match and this word could
        // lose its format.
        QCOMPARE(formatOf(document, "plain").fontWeight(), int(QFont::Bold));
        QCOMPARE(formatOf(document, "after").fontWeight(), int(QFont::Normal));
    }

    void shownText()
    {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QTextDocument document;
        show(document, text);
        // toPlainText() gives line breaks as \n and non-breaking blanks as ordinary ones, so the
        // expected texts hold however the blanks were kept.
        QCOMPARE(document.toPlainText(), shown);
    }

    // With the control resolving registered names only, nothing outside the question can be drawn.
    void onlyFormulaPicturesAreKept_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QStringList>("pictures");
        QTest::newRow("formula picture") << "<IMG src=\"EQUA_0\">" << QStringList{"EQUA_0"};
        // The name comes out in upper case, the spelling ExtractFormulas gives its pictures.
        QTest::newRow("formula picture in lower case") << "<img src=\"equa_12\">" << QStringList{"EQUA_12"};
        // The picture stays but the width is dropped, so a text cannot stretch a formula; the loop
        // over the fragments checks this.
        QTest::newRow("size asked for") << "<IMG src=\"EQUA_1\" width=\"9000\">" << QStringList{"EQUA_1"};
        QTest::newRow("absolute path") << "<IMG src=\"/etc/passwd\">" << QStringList();
        QTest::newRow("file URL") << "<IMG src=\"file:///etc/passwd\">" << QStringList();
        QTest::newRow("web address") << "<IMG src=\"http://example.invalid/x.png\">" << QStringList();
        QTest::newRow("resource") << "<IMG src=\":/pictures/logo.png\">" << QStringList();
        // The name has to match to its end; beginning like a formula picture is not enough.
        QTest::newRow("name and more") << "<IMG src=\"EQUA_0/../x.png\">" << QStringList();
    }

    void onlyFormulaPicturesAreKept()
    {
        QFETCH(QString, tag);
        QFETCH(QStringList, pictures);
        QTextDocument document;
        show(document, "a" + tag + "b");
        QCOMPARE(pictureNames(document), pictures);
        // Text fragments have no width property and read as 0 too, so they need no exception here.
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
            for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment)
                QCOMPARE(fragment.fragment().charFormat().toImageFormat().width(), 0.0);
        // A refused picture vanishes altogether: neither its tag nor a placeholder may appear
        // between the two letters.
        if (pictures.isEmpty())
            QCOMPARE(document.toPlainText(), "ab");
    }
};

// Creates the application object, which a QTextDocument needs for its fonts.
QTEST_MAIN(TestRichText)
#include "tst_richtext.moc"
