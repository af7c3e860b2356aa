/*
 * Renders small pieces of HTML in an HtmlText widget and judges the outcome from outside, by the
 * height it asks for and the pixels it paints. The tests share a temporary folder holding a pure
 * red picture, which is also the current directory while they run. Red in the grabbed image
 * therefore tells whether a picture was drawn, be it a registered one that should appear or the
 * file that should not.
 */
#include "HtmlText.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

namespace {

QImage filled(int width, int height, Qt::GlobalColor colour)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

// Whether any pixel of the widget's look is (close to) pure red.
bool showsRed(HtmlText &text)
{
    const QImage look = text.grab().toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < look.height(); ++y)
        for (int x = 0; x < look.width(); ++x) {
            const QColor pixel = look.pixelColor(x, y);
            // Pure red (255, 0, 0) passes with room for blended edges; white fails on green and
            // blue, and blue fails on red.
            if (pixel.red() > 200 && pixel.green() < 60 && pixel.blue() < 60)
                return true;
        }
    return false;
}

}  // namespace

class TestHtmlText : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // Runs before the data functions, one of which needs m_redFile. The folder becomes current
        // so that the bare name red.png does lead to a real file; otherwise that row would prove
        // nothing.
        QVERIFY(m_folder.isValid());
        m_redFile = m_folder.filePath(QStringLiteral("red.png"));
        QVERIFY(filled(60, 60, Qt::red).save(m_redFile));
        m_previousFolder = QDir::currentPath();
        QVERIFY(QDir::setCurrent(m_folder.path()));
    }

    void cleanupTestCase() { QDir::setCurrent(m_previousFolder); }

    void registeredPictureIsShown_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<bool>("picturesFirst");
        QTest::addColumn<int>("minimumHeight");
        QTest::newRow("registered before the text") << QStringLiteral("<img src=\"EQUA_0\">") << true << 30;
        QTest::newRow("registered after the text") << QStringLiteral("<IMG src=\"EQUA_0\">") << false << 30;
        // The picture is 40 by 30, so a width of 80 doubles it and the height must reach 60.
        QTest::newRow("scaled by its width") << QStringLiteral("<img src=\"EQUA_0\" width=\"80\">") << true << 60;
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
        text.resize(300, text.heightForWidth(300));
        QVERIFY(showsRed(text));
    }

    // Only a registered name is ever shown: never a file, wherever the markup points.
    void otherSourcesShowNothing_data()
    {
        QTest::addColumn<QString>("source");
        QTest::newRow("absolute path") << m_redFile;
        QTest::newRow("relative path") << QStringLiteral("red.png");
        QTest::newRow("file URL") << QUrl::fromLocalFile(m_redFile).toString();
        QTest::newRow("name not registered") << QStringLiteral("EQUA_1");
    }

    void otherSourcesShowNothing()
    {
        QFETCH(QString, source);
        const QHash<QString, QImage> pictures{{QStringLiteral("EQUA_0"), filled(8, 8, Qt::blue)}};
        HtmlText text;
        text.setPictures(&pictures);
        text.setHtml(QStringLiteral("x<img src=\"%1\">y").arg(source));
        // The red file is 60 high, so even the space reserved for it would break this limit.
        QVERIFY(text.heightForWidth(300) < 60);
        text.resize(300, 100);
        QVERIFY(!showsRed(text));
    }

    void narrowerIsTaller()
    {
        HtmlText text;
        text.setHtml(QStringLiteral("A body falls freely from rest. Which formula gives the distance it has "
                                    "travelled after a time <I>t</I>? <B>Neglect air resistance.</B>"));
        const int wide = text.heightForWidth(2000);
        // QWidget's own answer is -1, and -1 > 2 * -1 would let the next check pass.
        QVERIFY(wide > 0);
        QVERIFY(text.heightForWidth(150) > 2 * wide);
    }

private:
    QTemporaryDir m_folder;
    QString m_redFile;
    QString m_previousFolder;
};

QTEST_MAIN(TestHtmlText)
#include "tst_htmltext.moc"
