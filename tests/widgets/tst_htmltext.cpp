/*
 * Checks how HtmlText shows, measures and speaks rich text whose pictures come from a hash of
 * registered names. Most tests set the pictures and the text, then ask for the height at a given
 * width, grab the widget's look or read its accessible name. Plain coloured images stand for the
 * pictures, so their size shows in the height and their colour in the pixels. The last tests put
 * the text into a scroll area and deliver the posted layout requests themselves, so that the area
 * is settled before it is examined.
 */
#include "widgets/HtmlText.h"

#include <QDir>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

namespace {

// A new QImage has undefined pixels until it is filled.
QImage filled(int width, int height, Qt::GlobalColor colour)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

// Whether any pixel of the widget's look is (close to) pure red.
bool showsRed(HtmlText &text)
{
    // Grabbing renders the widget without its having to be shown on the screen. The format is
    // converted so that the pixels are read alike on any platform.
    const QImage look = text.grab().toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < look.height(); ++y)
        for (int x = 0; x < look.width(); ++x) {
            const QColor pixel = look.pixelColor(x, y);
            // White has a high red value as well, so green and blue must also be low: (255, 0, 0)
            // counts, (255, 255, 255) and black do not.
            if (pixel.red() > 200 && pixel.green() < 60 && pixel.blue() < 60)
                return true;
        }
    return false;
}

// A describer for the tests: EQUA_0 is said as [EQUA_0], and the brackets show in the spoken text
// where a description begins and ends.
QString sayName(const QString &name)
{
    return QLatin1Char('[') + name + QLatin1Char(']');
}

// Counts the layout requests that reach a widget.
class LayoutRequests : public QObject
{
public:
    // The filter sees events before the widget does. The widget does not own it, and Qt drops the
    // filter by itself when this object is destroyed.
    explicit LayoutRequests(QWidget *widget) { widget->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // The comparison adds 1 for a layout request and 0 for other events. Returning false lets
        // the event go on to the widget, so counting does not stop the layout.
        count += event->type() == QEvent::LayoutRequest;
        return false;
    }
};

// A text in a shown scroll area that fits the text to its width, as the question's texts are.
struct TextInScrollArea {
    QScrollArea area;
    HtmlText *text = new HtmlText;

    TextInScrollArea()
    {
        area.setWidgetResizable(true);
        area.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // The area owns the text from here on and deletes it, so the plain pointer needs no
        // clean-up.
        area.setWidget(text);
        area.resize(300, 120);
        area.show();
    }
};

} // namespace

class TestHtmlText : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        m_redFile = m_folder.filePath(QStringLiteral("red.png"));
        QVERIFY(filled(60, 60, Qt::red).save(m_redFile));
        m_previousFolder = QDir::currentPath();
        // The relative source red.png now names an existing file. Without this, the test that such
        // a source shows nothing would pass simply because no file was found.
        QVERIFY(QDir::setCurrent(m_folder.path()));
    }

    // Leaves the temporary folder before m_folder removes it on destruction; some systems do not
    // delete a folder that is still the current one.
    void cleanupTestCase() { QDir::setCurrent(m_previousFolder); }

    void registeredPictureIsShown_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<bool>("picturesFirst");
        QTest::addColumn<int>("minimumHeight");
        // The picture is 40 x 30, so a text that contains it is at least 30 high.
        QTest::newRow("registered before the text") << QStringLiteral("<img src=\"EQUA_0\">") << true << 30;
        // The order is turned round: the text is laid out while its picture is unknown, and
        // registering the picture has to lay it out again. The tag in capitals must work too.
        QTest::newRow("registered after the text") << QStringLiteral("<IMG src=\"EQUA_0\">") << false << 30;
        // Only the width is given, twice the picture's 40, so the height has to double as well,
        // from 30 to 60.
        QTest::newRow("scaled by its width")
            << QStringLiteral("<img src=\"EQUA_0\" width=\"80\">") << true << 60;
    }

    void registeredPictureIsShown()
    {
        QFETCH(QString, html);
        QFETCH(bool, picturesFirst);
        QFETCH(int, minimumHeight);
        const QHash<QString, QImage> pictures{{QStringLiteral("EQUA_0"), filled(40, 30, Qt::red)}};
        HtmlText text;
        if (picturesFirst)
            text.setPictures(&pictures);
        text.setHtml(html);
        if (!picturesFirst)
            text.setPictures(&pictures);
        QVERIFY(text.heightForWidth(300) >= minimumHeight);
        // Gives the text its full height, so that the picture is not cut out of the grabbed look.
        text.resize(300, text.heightForWidth(300));
        QVERIFY(showsRed(text));
    }

    // Only a registered name is ever shown: never a file, wherever the markup points.
    void otherSourcesShowNothing_data()
    {
        QTest::addColumn<QString>("source");
        // Qt Test calls initTestCase before it asks for these rows, so the path is already set.
        QTest::newRow("absolute path") << m_redFile;
        QTest::newRow("relative path") << QStringLiteral("red.png");
        QTest::newRow("file URL") << QUrl::fromLocalFile(m_redFile).toString();
        QTest::newRow("name not registered") << QStringLiteral("EQUA_1");
    }

    void otherSourcesShowNothing()
    {
        QFETCH(QString, source);
        // The registered picture is blue, so any red in the look could only have come from the
        // file.
        const QHash<QString, QImage> pictures{{QStringLiteral("EQUA_0"), filled(8, 8, Qt::blue)}};
        HtmlText text;
        text.setPictures(&pictures);
        text.setHtml(QStringLiteral("x<img src=\"%1\">y").arg(source));
        // The picture in the file is 60 high and would make the line at least that tall; the limit
        // therefore catches space kept for it even if nothing is painted.
        QVERIFY(text.heightForWidth(300) < 60);
        text.resize(300, 100);
        QVERIFY(!showsRed(text));
    }

    void narrowerIsTaller()
    {
        HtmlText text;
        text.setHtml(QStringLiteral("A body falls freely from rest. Which formula gives the distance it has "
                                    "travelled after a time <I>t</I>? <B>Neglect air resistance.</B>"));
        // A width of 2000 leaves the text few line breaks, if any; at 150 it has to wrap into
        // several lines, which makes it more than twice as tall.
        const int wide = text.heightForWidth(2000);
        QVERIFY(wide > 0);
        QVERIFY(text.heightForWidth(150) > 2 * wide);
    }

    // Heights are remembered per width until something changes them.
    void measuredAgainAfterAChange_data()
    {
        QTest::addColumn<int>("change");
        QTest::newRow("longer text") << 0;
        QTest::newRow("padding") << 1;
        QTest::newRow("larger font") << 2;
        QTest::newRow("taller picture") << 3;
    }

    void measuredAgainAfterAChange()
    {
        QFETCH(int, change);
        // The hashes are handed over by address and declared before the text, so they are
        // destroyed after it.
        const QHash<QString, QImage> small{{QStringLiteral("EQUA_0"), filled(10, 10, Qt::red)}};
        const QHash<QString, QImage> tall{{QStringLiteral("EQUA_0"), filled(10, 200, Qt::red)}};
        HtmlText text;
        text.setPictures(&small);
        text.setHtml(QStringLiteral("Some words <img src=\"EQUA_0\">"));
        const int before = text.heightForWidth(300);
        // Asks a second time for the same width, so that a remembered height is in place when the
        // change comes and would show if it were kept.
        QCOMPARE(text.heightForWidth(300), before);
        QFont larger = text.font();
        larger.setPixelSize(60);
        // Each change can only make the text taller, so one comparison serves them all. The
        // default case is row 3, where the picture grows from 10 to 200.
        switch (change) {
        case 0:
            text.setHtml(QStringLiteral("Some words <img src=\"EQUA_0\"><br>and a second line"));
            break;
        case 1:
            text.setPadding(20);
            break;
        case 2:
            text.setFont(larger);
            break;
        default:
            text.setPictures(&tall);
        }
        QVERIFY(text.heightForWidth(300) > before);
    }

    // The same text set again shows the pictures registered now, not those it was first set with.
    void sameTextWithOtherPictures()
    {
        QHash<QString, QImage> pictures{{QStringLiteral("EQUA_0"), filled(40, 30, Qt::blue)}};
        HtmlText text;
        text.setPictures(&pictures);
        const QString html = QStringLiteral("<img src=\"EQUA_0\">");
        text.setHtml(html);
        text.resize(300, 200);
        QVERIFY(text.heightForWidth(300) < 90);
        QVERIFY(!showsRed(text));
        // Changes the hash in place, without calling setPictures again: the text has to read the
        // pictures through the pointer it was given when the same HTML is set once more.
        pictures[QStringLiteral("EQUA_0")] = filled(40, 90, Qt::red);
        text.setHtml(html);
        // The heights tell the pictures apart: the first, 30 high, stayed under 90, and the second
        // is itself 90 high.
        QVERIFY(text.heightForWidth(300) >= 90);
        QVERIFY(showsRed(text));
    }

    // A screen reader hears each picture where it stands, as the describer says it; a new describer
    // (the language changed) renames the text at once.
    void picturesAreSaidByTheirDescriber_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<QString>("said");
        QTest::addColumn<QString>("saidUndescribed");
        // Without a describer a picture is left out and the spaces on both sides of it become one.
        QTest::newRow("in a sentence") << "If <img src=\"EQUA_0\"> then <B>b</B>."
                                       << "If [EQUA_0] then b."
                                       << "If then b.";
        // The markup has no spaces between the pictures, so the spoken text has to add them, or
        // the descriptions would run together.
        QTest::newRow("one after another, the same picture")
            << "<img src=\"EQUA_1\"><img src=\"EQUA_1\"><img src=\"EQUA_0\">"
            << "[EQUA_1] [EQUA_1] [EQUA_0]"
            << "";
        // A line break is spoken as a space, also where it meets a picture, and never as two.
        QTest::newRow("on lines of its own") << "a<br><img src=\"EQUA_0\"><br>b"
                                             << "a [EQUA_0] b"
                                             << "a b";
        QTest::newRow("no picture") << "plain &lt; text"
                                    << "plain < text"
                                    << "plain < text";
    }

    void picturesAreSaidByTheirDescriber()
    {
        QFETCH(QString, html);
        QFETCH(QString, said);
        QFETCH(QString, saidUndescribed);
        const QHash<QString, QImage> pictures{{QStringLiteral("EQUA_0"), filled(20, 10, Qt::blue)},
                                              {QStringLiteral("EQUA_1"), filled(20, 10, Qt::red)}};
        HtmlText text;
        text.setPictures(&pictures);
        text.setHtml(html);
        QCOMPARE(text.accessibleName(), saidUndescribed);
        // The HTML is not set again: changing the describer alone must update the accessible name.
        text.setPictureDescriber(sayName);
        QCOMPARE(text.accessibleName(), said);
        QCOMPARE(text.spokenText(), said);
        text.setPictureDescriber(
            [](const QString &name) -> QString { return QStringLiteral("Formel ") + name; });
        // Turns the expected text into the second describer's wording: [EQUA_0] becomes Formel
        // EQUA_0. A copy is changed, as replace and remove work in place.
        QCOMPARE(text.accessibleName(), QString(said).replace('[', "Formel ").remove(']'));
        // QTextDocument holds this character where a picture stands; it must not reach a screen
        // reader.
        QVERIFY(!text.accessibleName().contains(QChar::ObjectReplacementCharacter));
    }

    // A text laid out ahead shows exactly as the same text set on the spot, whatever changed between.
    void laidOutAheadShowsAsOnTheSpot_data()
    {
        QTest::addColumn<int>("change");
        QTest::newRow("nothing") << 0;
        QTest::newRow("wider") << 1;
        QTest::newRow("other picture registered") << 2;
        QTest::newRow("larger font") << 3;
        QTest::newRow("another text shown between") << 4;
        // The layout is prepared with a red picture of 40 x 90 while a blue one of 40 x 30 is
        // registered; the registered one has to be shown.
        QTest::newRow("laid out with other pictures") << 5;
    }

    void laidOutAheadShowsAsOnTheSpot()
    {
        QFETCH(int, change);
        const QString html = QStringLiteral("Which <B>one</B> holds? <img src=\"EQUA_0\"> or <I>neither</I>, "
                                            "said at the end of a line that wraps");
        QHash<QString, QImage> pictures{{QStringLiteral("EQUA_0"), filled(40, 30, Qt::blue)}};
        HtmlText ahead;
        ahead.setPictures(&pictures);
        ahead.setPictureDescriber(sayName);
        ahead.resize(200, 150);
        ahead.setHtml(QStringLiteral("The question before"));
        {
            // Laid out with pictures of its own, gone before the text shows: the same ones, or others.
            const QHash<QString, QImage> own =
                change == 5 ? QHash<QString, QImage>{{QStringLiteral("EQUA_0"), filled(40, 90, Qt::red)}}
                            : pictures;
            // The hash ends with this block, so nothing prepared here may need it later.
            ahead.layOutAhead(html, &own);
        }
        QFont larger = ahead.font();
        larger.setPixelSize(30);
        switch (change) {
        case 1:
            ahead.resize(320, 150);
            break;
        case 2:
            // Changed after the layout was prepared: the text must show the new red picture and
            // take the new height.
            pictures[QStringLiteral("EQUA_0")] = filled(40, 90, Qt::red);
            break;
        case 3:
            ahead.setFont(larger);
            break;
        case 4:
            ahead.setHtml(QStringLiteral("Another question"));
            break;
        default:
            break;
        }
        // The same HTML as was laid out ahead, so the prepared layout may be used, but only as far
        // as it still holds after the change.
        ahead.setHtml(html);

        HtmlText onTheSpot;
        onTheSpot.setPictures(&pictures);
        onTheSpot.setPictureDescriber(sayName);
        // Font and size are copied from the first text after the change, so the two differ only in
        // how they were laid out.
        onTheSpot.setFont(ahead.font());
        onTheSpot.resize(ahead.size());
        onTheSpot.setHtml(html);
        QCOMPARE(ahead.plainText(), onTheSpot.plainText());
        QCOMPARE(ahead.accessibleName(), onTheSpot.accessibleName());
        QCOMPARE(ahead.heightForWidth(ahead.width()), onTheSpot.heightForWidth(ahead.width()));
        // Compares the looks pixel by pixel, which catches differences in wrapping or pictures
        // that leave the height unchanged.
        QCOMPARE(ahead.grab().toImage(), onTheSpot.grab().toImage());
    }

    // In a scroll area the scroll bar shows only while the text does not fit, and then the text is
    // laid out beside it.
    void scrollBarOnlyWhenTheTextOverflows()
    {
        TextInScrollArea shown;
        QScrollArea &area = shown.area;
        HtmlText *text = shown.text;
        const QString line = QStringLiteral("A line of words that wraps. ");
        // The lengths go up and down so that the scroll bar has to appear and disappear
        // repeatedly; 0 gives an empty text.
        for (const int lines : {1, 3, 40, 2, 1, 60, 0}) {
            text->setHtml(line.repeated(lines));
            // Layout requests are posted and would otherwise wait for the event loop; this
            // delivers them now.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            // The maximum viewport size is the one without scroll bars. Measured at the narrower
            // width beside a bar, a text could seem to overflow only because the bar is there.
            const bool overflows = text->heightForWidth(area.maximumViewportSize().width()) >
                                   area.maximumViewportSize().height();
            QCOMPARE(area.verticalScrollBar()->isVisible(), overflows);
            QCOMPARE(text->width(), area.viewport()->width());
            QVERIFY(text->height() >= text->heightForWidth(text->width()));
            // A text that fits is stretched to the height of the viewport; one that overflows
            // keeps a greater height and is scrolled.
            if (!overflows)
                QCOMPARE(text->height(), area.viewport()->height());
        }
        text->setHtml(line.repeated(4));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QVERIFY(!area.verticalScrollBar()->isVisible());
        area.resize(120, 60); // the same text no longer fits a smaller area
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QVERIFY(area.verticalScrollBar()->isVisible());
        QCOMPARE(text->width(), area.viewport()->width());
    }

    // A text that fits its area as the one before did leaves the area alone; one that no longer fits,
    // or no longer overflows, has the area lay it out again.
    void fittingTextAsksForNoLayout()
    {
        TextInScrollArea shown;
        QScrollArea &area = shown.area;
        HtmlText *text = shown.text;
        const QString line = QStringLiteral("A line of words that wraps. ");
        text->setHtml(line);
        // Delivers the requests caused by the first text before counting begins, so that they are
        // not taken for those of the first step.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        // The text is a child of the viewport, and a widget whose size needs have changed posts
        // its layout request to its parent.
        LayoutRequests requests(area.viewport());
        // Pairs of text length and expected requests. Going from 1 to 2 lines and back fits
        // throughout and needs none. From 40 to 30 it still overflows, but the range to scroll
        // changes, so one is needed, as it is when the text fits again.
        const std::pair<int, int> steps[] = {{2, 0}, {1, 0}, {40, 1}, {30, 1}, {1, 1}};
        for (const auto &[lines, expected] : steps) {
            requests.count = 0;
            text->setHtml(line.repeated(lines));
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            QCOMPARE(requests.count, expected);
        }
    }

private:
    // Removes the folder and the picture in it when the test object is destroyed, which is after
    // cleanupTestCase.
    QTemporaryDir m_folder;
    QString m_redFile;
    QString m_previousFolder;
};

QTEST_MAIN(TestHtmlText)
#include "tst_htmltext.moc"
