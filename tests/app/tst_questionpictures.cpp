// The formula pictures of a running Test, prepared in the background when the run starts, as the
// questions then show them.
#include "support/WindowFixture.h"

#include "RunDriver.h"

#include "support/FormulaBlocks.h"

#include "markup/Formulas.h"
#include "quiz/TestState.h"
#include "shell/SettingsFiles.h"
#include "shell/Texts.h"

#include <QtTest>

namespace {

QString sourceOf(const QColor &colour)
{
    return FormulaXml(PngHex(16, 8, colour));
}

QString block(const QColor &colour)
{
    return FormulaBlock(sourceOf(colour));
}

// One question of each family, with a formula in each kind of text that may hold one: a choice
// question's text and a choice, a statement, a matching question's left and right texts, a passage's
// question. colours[k] is the colour of the k-th formula; slots show formulas {0, 1}, {2}, {3, 4}, {5}.
void loadTest(const std::array<QColor, 6> &colours)
{
    TestModel &m = CurrentTest().Model;
    ResetTestModel(m);
    ResetAnswerModel(CurrentTest().Answers, CurrentTest().States);
    m.Header.FamilyCounts = {1, 1, 1, 1};
    m.Counts.QuestionCount = 4;
    m.QuestionSlots[0] = {1, SingleChoice};
    m.QuestionSlots[1] = {1, TrueFalse};
    m.QuestionSlots[2] = {1, Matching};
    m.QuestionSlots[3] = {1, Completion};
    ChoiceQuestion &c = m.ChoiceQuestions[0];
    c.ChoiceCount = 3;
    c.Text = "Which holds? " + block(colours[0]);
    c.Choices[0].Text = "this " + block(colours[1]);
    c.Choices[1].Text = "that";
    c.Choices[2].Text = "neither";
    c.DisplayOrder = {3, 1, 2};
    m.TrueFalseQuestions[0].Text = "It holds: " + block(colours[2]);
    SequenceQuestion &s = m.SequenceQuestions[0];
    s.ItemCount = 2;
    s.Text = "Match them";
    s.Pairs[0] = {block(colours[3]), "one"};
    s.Pairs[1] = {"two", block(colours[4])};
    CompletionQuestion &p = m.CompletionQuestions[0];
    p.KeywordCount = 1;
    p.Text = "Fill in: " + block(colours[5]);
    p.CompletionText = "The <HI>sun</HI>.";
    p.Keywords[0].Text = "sun";
    Client().NoServerSession = 1;
}

const std::array<QColor, 6> FirstColours{Qt::red, Qt::green, Qt::blue, Qt::cyan, Qt::magenta, Qt::yellow};

void waitForPreparation(TFormDom &w)
{
    QTRY_VERIFY_WITH_TIMEOUT(w.preparedPictures().isFinished(), 10000);
}

// The colours of the pictures of the question on screen, in the order of their names.
QList<QColor> shownColours(const TFormDom &w)
{
    QList<QColor> colours;
    const QHash<QString, QImage> &shown = *w.formulaPictures().byName();
    for (int n = 0; n < shown.size(); ++n)
        colours << shown.value(FormulaPictureName(n)).pixelColor(8, 4);
    return colours;
}

// The looks of the texts of the choice question on screen, once the event loop has fitted them.
QList<QImage> choiceTextLooks(const QWidget &w)
{
    QCoreApplication::sendPostedEvents();
    QList<QImage> looks;
    for (const char *name : {"HTMLTextDomEI", "HTMLTextRispEI_A", "HTMLTextRispEI_B", "HTMLTextRispEI_C"})
        looks << Control<QWidget>(w, name)->grab().toImage();
    return looks;
}

QString spokenBlock(const QColor &colour, const QString &alternative)
{
    return FormulaBlock(FormulaXml(PngHex(16, 8, colour), alternative));
}

// The first Test with formulas that have text alternatives, and one that has none, in the choice
// question (its options shown as C, A, B), in the statement shown after it and in a row of the
// matching question.
void loadSpokenTest()
{
    loadTest(FirstColours);
    TestModel &m = CurrentTest().Model;
    m.ChoiceQuestions[0].Text = "Which holds? " + spokenBlock(Qt::red, "a² + b² = c²");
    m.ChoiceQuestions[0].Choices[2].Text = "neither " + spokenBlock(Qt::blue, "x < 1");
    m.TrueFalseQuestions[0].Text = "It holds: " + spokenBlock(Qt::darkRed, "1/2") + ".";
    m.SequenceQuestions[0].Pairs[1].RightText = spokenBlock(Qt::magenta, "√2");
}

// The accessible names a screen reader hears for the choice question's text and its first two options.
QStringList saidForChoices(const WindowFixture &f)
{
    return {f.control<QWidget>("HTMLTextDomEI")->accessibleName(),
            f.control<QWidget>("PanelDomEI")->accessibleName(),
            f.control<QWidget>("RadioButtonRispA")->accessibleName(),
            f.control<QWidget>("RadioButtonRispB")->accessibleName()};
}

} // namespace

class QuestionPicturesTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<WindowFixture> f;

private Q_SLOTS:
    void init() { f = std::make_unique<WindowFixture>(); }
    void cleanup() { f.reset(); }

    // Once prepared, every question shows the very pictures the preparation decoded (no decoding of
    // its own), and they are the pictures decoding them on the spot gives.
    void questionsShowPreparedPictures()
    {
        TFormDom &w = f->start();
        loadTest(FirstColours);
        w.StartRun(1, false);
        waitForPreparation(w);
        const PicturesBySource &prepared = *w.preparedPictures().pictures();
        QCOMPARE(prepared.size(), 6);

        // Slot 1 last: by then it is no longer remembered from its showing at the start.
        const std::pair<int, QList<int>> showings[] = {{2, {2}}, {3, {3, 4}}, {4, {5}}, {1, {0, 1}}};
        for (const auto &[slot, formulas] : showings) {
            w.SelectQuestion(slot);
            QList<QColor> expected;
            for (int k : formulas)
                expected << FirstColours[k];
            QCOMPARE(shownColours(w), expected);
            for (int n = 0; n < formulas.size(); ++n) {
                const QImage shown = w.formulaPictures().byName()->value(FormulaPictureName(n));
                const QString source = sourceOf(FirstColours[formulas[n]]);
                QCOMPARE(shown.cacheKey(), prepared.value(source).cacheKey());
                QCOMPARE(shown, DecodeFormulaPicture(source));
            }
        }
    }

    void formulasAreSaidInTheStudentsLanguage_data()
    {
        QTest::addColumn<quint8>("language");
        QTest::addColumn<QString>("frame");   // a formula with its text alternative
        QTest::addColumn<QString>("formula"); // one without
        QTest::newRow("English") << quint8(LanguageEnglish) << "Formula: %1"
                                 << "Formula";
        QTest::newRow("Italian") << quint8(LanguageItalian) << "Formula: %1"
                                 << "Formula";
        QTest::newRow("Portuguese") << quint8(LanguagePortuguese) << "Fórmula: %1"
                                    << "Fórmula";
    }

    // Where a formula stands a screen reader hears its text alternative in the student's language,
    // in the question's text and in the name of the option that holds it, on a question laid out on
    // the spot and on one laid out ahead; the screen shows the pictures as before.
    void formulasAreSaidInTheStudentsLanguage()
    {
        QFETCH(quint8, language);
        QFETCH(QString, frame);
        QFETCH(QString, formula);
        QVERIFY(WriteLanguageFile(Client().LangFilePath, language));
        TFormDom &w = f->start();
        loadSpokenTest();
        w.StartRun(1, false);
        const QString question = "Which holds? " + frame.arg("a² + b² = c²");
        QCOMPARE(saidForChoices(*f),
                 (QStringList{question, question, "A) neither " + frame.arg("x < 1"), "B) this " + formula}));
        QCOMPARE(shownColours(w), (QList<QColor>{Qt::red, Qt::blue, FirstColours[1]}));

        waitForPreparation(w);
        w.SelectQuestion(2);
        const QString statement = "It holds: " + frame.arg("1/2") + " .";
        QCOMPARE(f->control<QWidget>("HTMLTextPropVF")->accessibleName(), statement);
        QCOMPARE(f->control<QWidget>("PanelPropVF")->accessibleName(), statement);
        w.SelectQuestion(3);
        const auto *grid = f->control<QTableWidget>("TMSFMXGridAO");
        QStringList rows;
        for (int row = 0; row < grid->rowCount(); ++row)
            rows << grid->item(row, 0)->data(Qt::AccessibleTextRole).toString();
        const QString start = frame.arg("√2") + ", "; // then its position
        QVERIFY2(std::any_of(rows.cbegin(), rows.cend(),
                             [&](const QString &said) { return said.startsWith(start); }),
                 qPrintable(rows.join(" | ")));
        w.SelectQuestion(1);
        QCOMPARE(saidForChoices(*f).first(), question);
    }

    // The question's picture, by the keyboard alone: it is a stop of the Tab key, named in the
    // student's language; Enter opens it as the pointer does and closes it again, Space opens it
    // and moving on closes it.
    void pictureOpensWithTheKeyboard()
    {
        QVERIFY(WriteLanguageFile(Client().LangFilePath, LanguageItalian));
        TFormDom &w = f->start();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        loadTest(FirstColours);
        QImage picture(400, 300, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        CurrentTest().Model.ChoiceQuestions[0].Image = PngBytes(picture);
        w.StartRun(1, false);
        auto *image = f->control<QWidget>("ImageIMG");
        auto *panel = f->control<QWidget>("PanelIMG");
        QTRY_VERIFY(image->isVisible());
        const QSize thumbnail = panel->size();
        QVERIFY(thumbnail.width() < 400);
        QCOMPARE(image->accessibleName(), "Immagine: premi Invio per ingrandirla");

        RunDriver(w, RunDriver::Input::Keyboard).tabTo(image);
        QTest::keyClick(image, Qt::Key_Return);
        QTRY_COMPARE(panel->size(), QSize(400, 300));
        QTest::keyClick(image, Qt::Key_Return);
        QTRY_COMPARE(panel->size(), thumbnail);
        QTest::keyClick(image, Qt::Key_Space);
        QTRY_COMPARE(panel->size(), QSize(400, 300));
        QTest::keyClick(image, Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget() != image);
        QTRY_COMPARE(panel->size(), thumbnail);
    }

    // Once the pictures are prepared, the question after the one on screen is laid out ahead; it shows
    // as in a window that lays it out on the spot: its texts in their order, each picture in its place.
    void nextQuestionLaidOutAheadShowsAsOnTheSpot()
    {
        QList<QImage> looks[2];
        for (const bool ahead : {true, false}) {
            TFormDom &w = f->start();
            loadTest(FirstColours);
            // The second question another choice question, so that the choice page shows the first
            // one before, laid out on the spot.
            TestModel &m = CurrentTest().Model;
            m.Header.FamilyCounts[0] = 2;
            m.QuestionSlots[1] = {2, SingleChoice};
            m.ChoiceQuestions[1] = m.ChoiceQuestions[0];
            m.ChoiceQuestions[1].Text = "Which else? " + block(Qt::darkRed) + " or " + block(Qt::darkBlue);
            m.ChoiceQuestions[1].Choices[1].Text = "those " + block(Qt::darkYellow);
            w.StartRun(1, false);
            if (ahead)
                waitForPreparation(w);
            else
                w.preparedPictures().discard();
            QTest::qWait(50); // the first question's page settles alike in both windows
            w.SelectQuestion(2);
            QCOMPARE(shownColours(w),
                     (QList<QColor>{Qt::darkRed, Qt::darkBlue, FirstColours[1], Qt::darkYellow}));
            looks[ahead] = choiceTextLooks(*f->window);
        }
        QCOMPARE(looks[true], looks[false]);
    }

    // Another Test in the same window: its preparation replaces the first one's, and a question of it
    // shows its own pictures where the first Test had others.
    void secondRunTakesItsOwnPictures()
    {
        TFormDom &w = f->start();
        loadTest(FirstColours);
        w.StartRun(1, false);
        waitForPreparation(w);

        std::array<QColor, 6> second = FirstColours;
        second[2] = Qt::darkGreen;
        loadTest(second);
        w.StartRun(1, false);
        waitForPreparation(w);
        const PicturesBySource &prepared = *w.preparedPictures().pictures();
        QVERIFY(!prepared.contains(sourceOf(FirstColours[2])));
        QVERIFY(prepared.contains(sourceOf(second[2])));

        w.SelectQuestion(2);
        QCOMPARE(shownColours(w), QList<QColor>{second[2]});
        QCOMPARE(w.formulaPictures().byName()->value(FormulaPictureName(0)).cacheKey(),
                 prepared.value(sourceOf(second[2])).cacheKey());
    }

    // The window closes while its Test's pictures are still being decoded.
    void closingWhilePreparing()
    {
        TFormDom &w = f->start();
        loadTest(FirstColours);
        CurrentTest().Model.TrueFalseQuestions[0].Text =
            FormulaBlock(FormulaXml(PngHex(2000, 2000, Qt::red)));
        w.StartRun(1, false);
        QVERIFY(!w.preparedPictures().isFinished());
        f->window.reset();
        QVERIFY(QThreadPool::globalInstance()->waitForDone(10000));
        QCoreApplication::processEvents();
    }
};

QTEST_MAIN(QuestionPicturesTest)
#include "tst_questionpictures.moc"
