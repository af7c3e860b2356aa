/*
 * Checks how formula blocks inside a question's text become pictures that the display can show by
 * name. A block holds XML, the XML holds a picture in hexadecimal and perhaps an alternative text,
 * and the tests follow that chain from the XML reader through the decoder to the extraction over a
 * whole text. Extraction puts an IMG tag named EQUA_n where a block stood, or [?] where no picture
 * came out, and stores the picture in a FormulaPictures. That container is shared by the texts of
 * one question, limits the number of pictures and their pixels, and is cleared before each new
 * showing.
 */
#include "markup/DisplayText.h"
#include "markup/FormulaPictures.h"
#include "markup/Formulas.h"
#include "support/FormulaBlocks.h"

#include <QElapsedTimer>
#include <QTest>

namespace {

// An unknown name gives a null image, whose pixel is an invalid colour, so a missing picture fails
// the comparison and does not crash the test.
QColor colourOf(const FormulaPictures &pictures, const QString &name)
{
    return pictures.byName()->value(name).pixelColor(0, 0);
}

// A well-formed drawing that Qt can load where its SVG image plugin is installed. The tests expect
// it to be refused all the same, both by the decoder and inside a block.
const QString Svg = QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\">"
                                   "<rect width=\"10\" height=\"10\" fill=\"red\"/></svg>");

} // namespace

// Each test that extracts or stores pictures makes its own FormulaPictures, so names start again
// at EQUA_0 and nothing decoded in one test is reused in another.
class TestFormulas : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // An empty result means refused. The picture is the text of the first immagine directly under
    // a formula document element; line ends are dropped from it, while blanks and tabs stay for
    // the decoder to judge.
    void readFormulaPicture_data()
    {
        QTest::addColumn<QString>("block");
        QTest::addColumn<QString>("hex");
        QTest::newRow("plain") << FormulaXml("0A1b") << "0A1b";
        QTest::newRow("with declaration")
            << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + FormulaXml("FF") << "FF";
        QTest::newRow("Latin-1 declaration")
            << "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>" + FormulaXml("FF") << "FF";
        QTest::newRow("line feeds removed") << FormulaXml("0A\n1B\n") << "0A1B";
        QTest::newRow("other children first")
            << "<formula><nome>x</nome><immagine>FF</immagine><w>3</w></formula>"
            << "FF";
        // The reference &#x46; is the letter F, so with the F after it the text reads FF.
        QTest::newRow("character reference") << FormulaXml("&#x46;F") << "FF";
        QTest::newRow("carriage returns") << FormulaXml("0A\r\n1B\r") << "0A1B";
        QTest::newRow("blanks kept") << FormulaXml(" 0A 1B\t") << " 0A 1B\t";
        // The CDATA part and the plain text after it are joined into one value, 0A followed by 1B.
        QTest::newRow("CDATA section") << FormulaXml("<![CDATA[0A]]>1B") << "0A1B";
        QTest::newRow("commented element first")
            << "<formula><!-- <immagine>AA</immagine> --><immagine>FF</immagine></formula>"
            << "FF";
        // The first immagine counts even when it carries attributes, so EE is expected and the
        // later FF is ignored.
        QTest::newRow("element with attributes first")
            << "<formula><immagine a=\"1\">EE</immagine><immagine>FF</immagine></formula>"
            << "EE";
        QTest::newRow("other document element") << "<picture><immagine>FF</immagine></picture>"
                                                << "";
        QTest::newRow("no immagine") << "<formula><nome>x</nome></formula>"
                                     << "";
        QTest::newRow("immagine deeper") << "<formula><x><immagine>FF</immagine></x></formula>"
                                         << "";
        // A child element makes the whole value unusable; the FF in front of it is not returned as
        // a partial picture.
        QTest::newRow("element inside immagine") << FormulaXml("FF<b/>") << "";
        QTest::newRow("not XML") << "FFD8FF"
                                 << "";
        QTest::newRow("not well-formed") << "<formula><immagine>FF</formula>"
                                         << "";
        QTest::newRow("declared entity")
            << "<!DOCTYPE formula [<!ENTITY x \"FF\">]>" + FormulaXml("&x;") << "";
        // A document type is enough for refusal even when it declares no entity and the formula
        // after it is good.
        QTest::newRow("document type only") << "<!DOCTYPE formula>" + FormulaXml("FF") << "";
        QTest::newRow("undeclared entity") << FormulaXml("&x;") << "";
    }

    void readFormulaPicture()
    {
        QFETCH(QString, block);
        QFETCH(QString, hex);
        QCOMPARE(ReadFormulaPicture(block), hex);
    }

    // The alternative follows the same rules of place as the picture: directly under formula, in a
    // well-formed document, or the result is empty. It is read independently of the picture, so it
    // may stand before it.
    void readFormulaAlternative_data()
    {
        QTest::addColumn<QString>("block");
        QTest::addColumn<QString>("alternative");
        QTest::newRow("after the picture") << FormulaXml("0A1B", "E = mc²") << "E = mc²";
        QTest::newRow("before the picture")
            << "<formula><testo>a + b</testo><immagine>FF</immagine></formula>"
            << "a + b";
        QTest::newRow("markup characters") << FormulaXml("FF", "x < y & y > z") << "x < y & y > z";
        // Unlike the picture's text, the alternative has its white space simplified: ends are
        // trimmed and each inner run, line feeds included, becomes one blank.
        QTest::newRow("blanks and lines simplified")
            << "<formula><immagine>FF</immagine><testo>\n  a\n  +  b </testo></formula>"
            << "a + b";
        QTest::newRow("picture read as XML") << FormulaXml("<![CDATA[0A]]>1B", "v") << "v";
        QTest::newRow("a picture of no plain text")
            << "<formula><immagine>FF&#x46;</immagine><testo>v</testo></formula>"
            << "v";
        QTest::newRow("none") << FormulaXml("FF") << "";
        QTest::newRow("deeper") << "<formula><x><testo>v</testo></x></formula>"
                                << "";
        QTest::newRow("other document element") << "<picture><testo>v</testo></picture>"
                                                << "";
        QTest::newRow("not well-formed") << "<formula><immagine>FF</immagine><testo>v</formula>"
                                         << "";
        QTest::newRow("declared entity")
            << "<!DOCTYPE formula [<!ENTITY x \"v\">]><formula><testo>&x;</testo></formula>"
            << "";
    }

    void readFormulaAlternative()
    {
        QFETCH(QString, block);
        QFETCH(QString, alternative);
        QCOMPARE(ReadFormulaAlternative(block), alternative);
    }

    // Each picture keeps the alternative of its own block, under its own name, whether it is decoded
    // or taken from an earlier showing; a block without a picture leaves none behind.
    void alternativesGoWithTheirPictures()
    {
        const QString first = FormulaBlock(FormulaXml(PngHex(4, 3, Qt::red), "a/b"));
        const QString second = FormulaBlock(FormulaXml(PngHex(4, 3, Qt::green), "x²"));
        const QString broken = FormulaBlock(FormulaXml("0011", "lost"));
        const QString plain = PictureBlock(Qt::blue);
        FormulaPictures pictures;
        // The first pass decodes the pictures and the second finds them kept from the first.
        // Clearing also restarts the numbering, so both passes must give the same names and
        // alternatives.
        for (int showing = 1; showing <= 2; ++showing) {
            pictures.clear();
            // The broken block takes no number, so the plain picture after it is EQUA_1. Its
            // alternative must be empty, not the one that belonged to the broken block.
            QCOMPARE(ExtractFormulas(first + broken + plain, pictures),
                     "<IMG src=\"EQUA_0\">[?]<IMG src=\"EQUA_1\">");
            QCOMPARE(ExtractFormulas(second, pictures), "<IMG src=\"EQUA_2\">");
            QCOMPARE(pictures.alternative("EQUA_0"), "a/b");
            QCOMPARE(pictures.alternative("EQUA_1"), "");
            QCOMPARE(pictures.alternative("EQUA_2"), "x²");
        }
        // Shown alone, the second formula moves from EQUA_2 to EQUA_0 and takes its alternative
        // along. The old name must no longer answer with it.
        pictures.clear();
        QCOMPARE(ExtractFormulas(second, pictures), "<IMG src=\"EQUA_0\">");
        QCOMPARE(pictures.alternative("EQUA_0"), "x²");
        QCOMPARE(pictures.alternative("EQUA_2"), "");
    }

    void decodeHexPicture_data()
    {
        QTest::addColumn<QString>("hex");
        QTest::addColumn<QSize>("size");
        const QString png = PngHex(3, 2);
        // This is the size of a null image, which is how the decoder reports that it refused the
        // bytes.
        const QSize none(0, 0);
        QTest::newRow("upper case") << png << QSize(3, 2);
        QTest::newRow("lower case") << png.toLower() << QSize(3, 2);
        QTest::newRow("widest allowed") << PngHex(MaxPictureSide, 1) << QSize(MaxPictureSide, 1);
        QTest::newRow("bytes after the picture") << png + "0000" << QSize(3, 2);
        QTest::newRow("too wide") << PngHex(MaxPictureSide + 1, 1) << none;
        QTest::newRow("too tall") << PngHex(1, MaxPictureSide + 1) << none;
        // Two digits make one byte, so the zeros alone amount to MaxPictureBytes. Together with
        // the PNG in front of them the data is over the limit, although the picture itself is
        // small and readable.
        QTest::newRow("more bytes than allowed") << png + QString(2 * MaxPictureBytes, u'0') << none;
        QTest::newRow("not hexadecimal") << "XYZ" << none;
        QTest::newRow("bytes of no picture") << "00112233445566778899" << none;
        QTest::newRow("empty") << "" << none;
        QTest::newRow("SVG drawing") << QString::fromLatin1(Svg.toLatin1().toHex()) << none;
    }

    void decodeHexPicture()
    {
        QFETCH(QString, hex);
        QFETCH(QSize, size);
        QCOMPARE(DecodeHexPicture(hex).size(), size);
    }

    // The size a picture's file announces is checked against the pixels left before it is decoded.
    void decodeHexPictureWithinPixels_data()
    {
        QTest::addColumn<qint64>("maxPixels");
        QTest::addColumn<QSize>("size");
        // The picture is 3 by 2, which is 6 pixels. A bound of 6 admits it and a bound of 5
        // refuses it, so the limit is inclusive.
        QTest::newRow("as many as it has") << qint64(6) << QSize(3, 2);
        QTest::newRow("one fewer") << qint64(5) << QSize(0, 0);
        QTest::newRow("none") << qint64(0) << QSize(0, 0);
    }

    void decodeHexPictureWithinPixels()
    {
        QFETCH(qint64, maxPixels);
        QFETCH(QSize, size);
        QCOMPARE(DecodeHexPicture(PngHex(3, 2), maxPixels).size(), size);
        // The same bound has to be passed on when decoding starts from the XML of a block instead
        // of from the bare hexadecimal.
        QCOMPARE(DecodeFormulaPicture(FormulaXml(PngHex(3, 2)), maxPixels).size(), size);
    }

    // A question with many large pictures decodes those it can show and no more: the rest are refused
    // by the size their files announce, so forty of them take no longer than three.
    void picturesBeyondTheBoundAreNotDecoded()
    {
        // At full width, a picture of this height takes half of the pixels allowed in total, so
        // two fit and a third is refused.
        const int halfHeight = int(FormulaPictures::MaxTotalPixels / 2 / MaxPictureSide);
        const auto showTime = [halfHeight](int blocks) {
            QString text;
            for (int n = 0; n < blocks; ++n) {
                QImage picture(MaxPictureSide, halfHeight, QImage::Format_Mono);
                picture.fill(0);
                // Equal blocks would be taken from the picture already decoded, which would hide
                // the cost being measured. One pixel at a different column makes each file unique.
                picture.setPixel(n, 0, 1); // each a different picture
                QByteArray bytes;
                QBuffer file(&bytes);
                file.open(QIODevice::WriteOnly);
                picture.save(&file, "PNG");
                text += FormulaBlock(FormulaXml(QString::fromLatin1(bytes.toHex())));
            }
            FormulaPictures pictures;
            QElapsedTimer clock;
            clock.start();
            const QString shown = ExtractFormulas(text, pictures);
            const qint64 elapsed = clock.nsecsElapsed();
            // Only two pictures may be stored and each other block must leave its mark. A wrong
            // count returns -1, which the check for positive times turns into a failure.
            if (pictures.count() != 2 || shown.count(UnreadableFormulaMark) != blocks - 2)
                return qint64(-1);
            return elapsed;
        };
        const qint64 three = showTime(3);
        const qint64 forty = showTime(40);
        QVERIFY(three > 0 && forty > 0);
        // Both runs decode two pictures, so they differ only in refusing 38 blocks or one. If all
        // were decoded, forty would take about 13 times as long as three, well above the factor of
        // 3 allowed here.
        QVERIFY2(forty < 3 * three,
                 qPrintable(QStringLiteral("%1 ms against %2 ms").arg(forty / 1000000).arg(three / 1000000)));
    }

    void copyPicture()
    {
        QImage source(2, 1, QImage::Format_ARGB32);
        source.setPixelColor(0, 0, QColor(255, 0, 0, 128));
        source.setPixelColor(1, 0, QColor(0, 0, 255));

        const QImage same = CopyPicture(source, 2, 1);
        QCOMPARE(same.size(), QSize(2, 1));
        // One step of difference in alpha is tolerated, to leave room for rounding in the
        // conversion.
        QVERIFY(qAbs(same.pixelColor(0, 0).alpha() - 128) <= 1);
        QCOMPARE(same.pixelColor(1, 0), QColor(0, 0, 255));

        const QImage stretched = CopyPicture(source, 8, 3);
        QCOMPARE(stretched.size(), QSize(8, 3));
        // Stretching 2 columns to 8 gives each source pixel 4 columns. Column 7 therefore shows
        // the opaque blue and column 0 the half-transparent red, down to the last row.
        QCOMPARE(stretched.pixelColor(7, 2), QColor(0, 0, 255));
        QVERIFY(stretched.pixelColor(0, 2).alpha() < 255);

        // Whatever the decoder gave, the copy is premultiplied and keeps transparency.
        QImage indexed(2, 1, QImage::Format_Indexed8);
        // Entry 0 of the colour table is fully transparent and entry 1 is opaque green, so the
        // copy has to carry over the transparency of a format that keeps it in its table.
        indexed.setColorTable({qRgba(0, 0, 0, 0), qRgb(0, 128, 0)});
        indexed.setPixel(0, 0, 0);
        indexed.setPixel(1, 0, 1);
        for (const QImage &copy : {same, stretched, CopyPicture(indexed, 2, 1)})
            QCOMPARE(copy.format(), QImage::Format_ARGB32_Premultiplied);
        QCOMPARE(CopyPicture(indexed, 2, 1).pixelColor(0, 0).alpha(), 0);
        QCOMPARE(CopyPicture(indexed, 2, 1).pixelColor(1, 0), QColor(0, 128, 0));

        // A null source or a target without width gives a null image, not an empty picture of some
        // size.
        QVERIFY(CopyPicture(QImage(), 2, 2).isNull());
        QVERIFY(CopyPicture(source, 0, 1).isNull());
    }

    // Pictures are numbered across the texts of a question in the order the texts are prepared.
    void numberingGoesOnAcrossTexts()
    {
        FormulaPictures pictures;
        // The same container goes to both calls, and the order of the calls decides the names: the
        // question takes EQUA_0 and EQUA_1, so the choice starts at EQUA_2. Preparing a text also
        // puts the bold tags in upper case.
        const QString question = PrepareDisplayText(
            "Find <b>v</b>: " + PictureBlock(Qt::red) + " and\n" + PictureBlock(Qt::green), pictures);
        const QString choice = PrepareDisplayText("A: " + PictureBlock(Qt::blue), pictures);
        QCOMPARE(question, "Find <B>v</B>: <IMG src=\"EQUA_0\"> and\n<IMG src=\"EQUA_1\">");
        QCOMPARE(choice, "A: <IMG src=\"EQUA_2\">");
        QCOMPARE(pictures.count(), 3);
        QCOMPARE(colourOf(pictures, "EQUA_0"), QColor(Qt::red));
        QCOMPARE(colourOf(pictures, "EQUA_1"), QColor(Qt::green));
        QCOMPARE(colourOf(pictures, "EQUA_2"), QColor(Qt::blue));
    }

    void blockContentMayBeSpreadOut()
    {
        const QString hex = PngHex(4, 3);
        // XML allows nothing in front of its declaration, so the blanks around the content must be
        // removed before it is parsed. The digits are split after the tenth, and the rest are in
        // lower case.
        const QString content = "\n  <?xml version=\"1.0\"?>\n<formula>\n <immagine>" + hex.left(10) + "\n" +
                                hex.mid(10).toLower() + "\n</immagine>\n</formula>\n ";
        FormulaPictures pictures;
        QCOMPARE(ExtractFormulas("x" + FormulaBlock(content) + "y", pictures), "x<IMG src=\"EQUA_0\">y");
        QCOMPARE(pictures.byName()->value("EQUA_0").size(), QSize(4, 3));
    }

    // A block without a picture leaves a mark and no picture; the names of later pictures still match.
    void blockWithoutPicture_data()
    {
        QTest::addColumn<QString>("block");
        QTest::newRow("unreadable XML") << FormulaBlock("<formula><immagine>" + PngHex(2, 2));
        QTest::newRow("not hexadecimal") << FormulaBlock(FormulaXml("not a picture"));
        QTest::newRow("bytes of no picture") << FormulaBlock(FormulaXml("0011223344"));
        QTest::newRow("picture too large") << FormulaBlock(FormulaXml(PngHex(MaxPictureSide + 1, 1)));
        QTest::newRow("SVG drawing") << FormulaBlock(FormulaXml(QString::fromLatin1(Svg.toLatin1().toHex())));
        QTest::newRow("empty block") << FormulaBlock("");
        QTest::newRow("blank block") << FormulaBlock(" \n ");
    }

    void blockWithoutPicture()
    {
        QFETCH(QString, block);
        FormulaPictures pictures;
        // The faulty block stands between two good ones. Were it to use up a number, the blue
        // picture would become EQUA_2 and the tag would no longer match the expected text.
        const QString text = PictureBlock(Qt::red) + block + PictureBlock(Qt::blue);
        QCOMPARE(ExtractFormulas(text, pictures), "<IMG src=\"EQUA_0\">[?]<IMG src=\"EQUA_1\">");
        QCOMPARE(pictures.count(), 2);
        QCOMPARE(colourOf(pictures, "EQUA_1"), QColor(Qt::blue));
    }

    void unbalancedMarkers_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("extracted");
        QTest::addColumn<int>("count");
        const QString xml = FormulaXml(PngHex(2, 2));
        QTest::newRow("end without start") << "x [[END FORMULA]] y"
                                           << "x [[END FORMULA]] y" << 0;
        // A start marker with no end after it is left in the text together with everything behind
        // it, and no picture is stored.
        QTest::newRow("start without end") << "x [[START FORMULA]]" + xml << "x [[START FORMULA]]" + xml << 0;
        QTest::newRow("lone end, then a block")
            << "[[END FORMULA]] " + PictureBlock(Qt::red) << "[[END FORMULA]] <IMG src=\"EQUA_0\">" << 1;
        QTest::newRow("a block, then a lone start") << PictureBlock(Qt::red) + " [[START FORMULA]]"
                                                    << "<IMG src=\"EQUA_0\"> [[START FORMULA]]" << 1;
        // The first start pairs with the only end, so the second start marker and the words before
        // it become part of the content. That is not XML, so the whole stretch gives one mark and
        // the good picture inside it is lost.
        QTest::newRow("lone start before a block")
            << "[[START FORMULA]] a " + PictureBlock(Qt::red) << "[?]" << 0;
        // Markers are matched with their case, so these stay in the text as ordinary characters.
        QTest::newRow("markers in another case") << "[[start formula]]" + xml + "[[end formula]]"
                                                 << "[[start formula]]" + xml + "[[end formula]]" << 0;
    }

    void unbalancedMarkers()
    {
        QFETCH(QString, text);
        QFETCH(QString, extracted);
        QFETCH(int, count);
        FormulaPictures pictures;
        QCOMPARE(ExtractFormulas(text, pictures), extracted);
        QCOMPARE(pictures.count(), count);
    }

    // With no end marker the formula's tags are ordinary text and must not reach the display as
    // markup. Each angle bracket becomes its entity followed by a blank, so <formula> turns into
    // &lt; formula&gt; and a blank.
    void loneStartShowsTheXmlAsText()
    {
        FormulaPictures pictures;
        QCOMPARE(PrepareDisplayText("[[START FORMULA]]<formula><immagine>0A</immagine>", pictures),
                 "[[START FORMULA]]&lt; formula&gt; &lt; immagine&gt; 0A&lt; /immagine&gt; ");
    }

    // Showing a question again takes the pictures decoded for it the showing before, under the names
    // of their new places; pictures not shown in a showing are forgotten after it.
    void picturesAreDecodedOncePerShowing()
    {
        FormulaPictures pictures;
        const QString red = PictureBlock(Qt::red);
        const QString green = PictureBlock(Qt::green);
        ExtractFormulas(red + green + red, pictures);
        // Copies of a QImage share their data and their cache key, while a separate decoding gets
        // a new key. Equal keys therefore prove that a picture was reused, here for the second red
        // block of the same text.
        const qint64 redKey = pictures.byName()->value("EQUA_0").cacheKey();
        QCOMPARE(pictures.byName()->value("EQUA_2").cacheKey(), redKey);

        pictures.clear();
        // Red moves from place 0 to place 1 and the text around the blocks changes too. The same
        // key shows that the picture is found by its block and not by its place or name.
        QCOMPARE(ExtractFormulas("a" + green + red, pictures), "a<IMG src=\"EQUA_0\"><IMG src=\"EQUA_1\">");
        QCOMPARE(colourOf(pictures, "EQUA_0"), QColor(Qt::green));
        QCOMPARE(colourOf(pictures, "EQUA_1"), QColor(Qt::red));
        QCOMPARE(pictures.byName()->value("EQUA_1").cacheKey(), redKey);

        // The showing with only blue comes between two showings of red. Pictures survive one clear
        // only if they are used again before the next, so red has to be decoded anew and gets
        // another key.
        pictures.clear();
        ExtractFormulas(PictureBlock(Qt::blue), pictures);
        pictures.clear();
        ExtractFormulas(red, pictures);
        QCOMPARE(colourOf(pictures, "EQUA_0"), QColor(Qt::red));
        QVERIFY(pictures.byName()->value("EQUA_0").cacheKey() != redKey);
        QCOMPARE(pictures.count(), 1);
    }

    void containerHoldsAtMost255Pictures()
    {
        FormulaPictures pictures;
        const QImage dot(1, 1, QImage::Format_ARGB32);
        // The names run from EQUA_0 to EQUA_254. A further add returns an empty name and leaves
        // the count at 255, and extraction then writes the mark even for a readable block.
        for (int n = 0; n < FormulaPictures::MaxCount; ++n)
            QCOMPARE(pictures.add(dot), FormulaPictureName(n));
        QCOMPARE(pictures.add(dot), QString());
        QCOMPARE(ExtractFormulas(PictureBlock(Qt::red), pictures), "[?]");
        QCOMPARE(pictures.count(), 255);
    }

    void containerBoundsItsPixels()
    {
        FormulaPictures pictures;
        // The pointer is taken before anything is added and used again after the clear, so byName
        // must keep giving the same hash for as long as the container lives.
        const QHash<QString, QImage> *view = pictures.byName();
        const QImage half(MaxPictureSide, int(FormulaPictures::MaxTotalPixels / 2 / MaxPictureSide),
                          QImage::Format_ARGB32);
        // Its sides are within the limit but its area is more than the total allowed. The refusal
        // uses no name, so the next picture is still EQUA_0.
        QCOMPARE(pictures.add(QImage(MaxPictureSide, MaxPictureSide, QImage::Format_ARGB32)), QString());
        QCOMPARE(pictures.add(half), "EQUA_0");
        QCOMPARE(pictures.add(half), "EQUA_1");
        // The two halves have used up the total, so even a single pixel more is refused.
        QCOMPARE(pictures.add(QImage(1, 1, QImage::Format_ARGB32)), QString());
        QCOMPARE(pictures.add(QImage()), QString());
        QCOMPARE(pictures.count(), 2);

        // Clearing gives back the pixels as well as the names; otherwise the half picture below
        // would be refused again.
        pictures.clear();
        QCOMPARE(pictures.count(), 0);
        QVERIFY(view->isEmpty());
        QCOMPARE(pictures.add(half), "EQUA_0");
        QCOMPARE(view->size(), 1);
    }
};

QTEST_MAIN(TestFormulas)
#include "tst_formulas.moc"
