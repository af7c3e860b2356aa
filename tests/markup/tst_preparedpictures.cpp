#include "markup/FormulaPictures.h"
#include "markup/Formulas.h"
#include "markup/PreparedPictures.h"
#include "support/FormulaBlocks.h"

#include <QSignalSpy>
#include <QTest>
#include <QThreadPool>

namespace {

// The content a block of this colour is known by.
QString sourceOf(const QColor &colour)
{
    return FormulaXml(PngHex(4, 3, colour));
}

// A block with blanks around its content, which its key leaves out.
QString spacedBlock(const QColor &colour)
{
    return FormulaBlock(QStringLiteral(" \n") + sourceOf(colour) + QStringLiteral("\n "));
}

// Made once the application exists: the picture files it writes depend on it.
QStringList texts()
{
    return {
        "a " + spacedBlock(Qt::red) + " b " + PictureBlock(Qt::green),
        "no formula here",
        PictureBlock(Qt::red) + FormulaBlock(FormulaXml("00FF")) + FormulaBlock("") + PictureBlock(Qt::blue),
    };
}

// What one 4 x 3 picture takes once decoded.
qint64 pictureBytes()
{
    return DecodeFormulaPicture(sourceOf(Qt::red)).sizeInBytes();
}

QList<PicturesBySource> prepare(
    const QStringList &list, qint64 budget, std::function<bool()> cancelled = [] { return false; })
{
    QList<PicturesBySource> batches;
    PreparePictures(list, budget, cancelled, [&](const PicturesBySource &batch) { batches << batch; });
    return batches;
}

// Lets the tasks of the pool end and their results come over.
void settle()
{
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
}

} // namespace

class TestPreparedPictures : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // One batch for each text that gives new pictures, each known by its content and decoded as a
    // question decodes it; repeated and unreadable blocks give nothing.
    void picturesComeInBatchesByText()
    {
        const QList<PicturesBySource> batches = prepare(texts(), PreparedPictures::BudgetBytes);
        QCOMPARE(batches.size(), 2);
        QCOMPARE(batches[0].size(), 2);
        for (const QColor &colour : {QColor(Qt::red), QColor(Qt::green)})
            QCOMPARE(batches[0].value(sourceOf(colour)), DecodeFormulaPicture(sourceOf(colour)));
        QCOMPARE(batches[1].keys(), QList<QString>{sourceOf(Qt::blue)});
        QCOMPARE(batches[1].value(sourceOf(Qt::blue)).pixelColor(0, 0), QColor(Qt::blue));
    }

    void budgetBoundsThePictures_data()
    {
        QTest::addColumn<qint64>("budget");
        QTest::addColumn<QStringList>("sources");
        QTest::newRow("all three fit")
            << 3 * pictureBytes() << QStringList{sourceOf(Qt::red), sourceOf(Qt::green), sourceOf(Qt::blue)};
        QTest::newRow("two fit exactly")
            << 2 * pictureBytes() << QStringList{sourceOf(Qt::red), sourceOf(Qt::green)};
        QTest::newRow("one byte short of two") << 2 * pictureBytes() - 1 << QStringList{sourceOf(Qt::red)};
        QTest::newRow("none fits") << pictureBytes() - 1 << QStringList{};
    }

    // Preparation stops at the first picture past the budget, and keeps what it had.
    void budgetBoundsThePictures()
    {
        QFETCH(qint64, budget);
        QFETCH(QStringList, sources);
        QStringList prepared;
        for (const PicturesBySource &batch : prepare(texts(), budget))
            prepared << batch.keys();
        prepared.sort();
        sources.sort();
        QCOMPARE(prepared, sources);
    }

    void cancellingStopsBeforeTheNextBlock()
    {
        int asked = 0;
        const QList<PicturesBySource> batches =
            prepare(texts(), PreparedPictures::BudgetBytes, [&] { return ++asked > 1; });
        QVERIFY(batches.isEmpty());
        QCOMPARE(asked, 2);
    }

    void preparationHandsItsPicturesOver()
    {
        PreparedPictures prepared;
        QSignalSpy finished(&prepared, &PreparedPictures::finished);
        prepared.start(texts());
        QVERIFY(finished.wait());
        QVERIFY(prepared.isFinished());
        QCOMPARE(prepared.pictures()->size(), 3);
        QCOMPARE(prepared.pictures()->value(sourceOf(Qt::green)).pixelColor(0, 0), QColor(Qt::green));
    }

    // A new start drops what the one before prepared, even its pictures still on their way.
    void newStartDropsThePreviousPreparation()
    {
        PreparedPictures prepared;
        prepared.start(texts());
        settle();
        QVERIFY(prepared.pictures()->contains(sourceOf(Qt::red)));

        prepared.start({PictureBlock(Qt::yellow)});
        prepared.start({PictureBlock(Qt::cyan)});
        settle();
        QVERIFY(prepared.isFinished());
        QCOMPARE(prepared.pictures()->keys(), QList<QString>{sourceOf(Qt::cyan)});
    }

    void discardedPreparationHandsNothingOver()
    {
        PreparedPictures prepared;
        prepared.start(texts());
        prepared.discard();
        settle();
        QVERIFY(!prepared.isFinished());
        QVERIFY(prepared.pictures()->isEmpty());
    }

    // Destroyed while the task decodes large pictures: the task stops, and what it had prepared goes
    // nowhere.
    void destroyedWhilePreparing()
    {
        QStringList large;
        for (int i = 0; i < 20; ++i)
            large << FormulaBlock(FormulaXml(PngHex(1000 + i, 1000, Qt::red)));
        auto prepared = std::make_unique<PreparedPictures>();
        prepared->start(large);
        QTest::qWait(5);
        prepared.reset();
        settle();
    }

    // Showing takes a prepared picture as it is; a block whose content was not prepared is decoded.
    void showingTakesPreparedPictures()
    {
        PreparedPictures prepared;
        prepared.start(texts());
        settle();
        FormulaPictures pictures;
        pictures.consultPrepared(prepared.pictures());
        QCOMPARE(ExtractFormulas(PictureBlock(Qt::green) + PictureBlock(Qt::yellow), pictures),
                 "<IMG src=\"EQUA_0\"><IMG src=\"EQUA_1\">");
        QCOMPARE(pictures.byName()->value("EQUA_0").cacheKey(),
                 prepared.pictures()->value(sourceOf(Qt::green)).cacheKey());
        QCOMPARE(pictures.byName()->value("EQUA_1").pixelColor(0, 0), QColor(Qt::yellow));
    }
};

QTEST_MAIN(TestPreparedPictures)
#include "tst_preparedpictures.moc"
