/*
 * Checks how EvaluateTest turns the answers of a closed Test into its result counters. A case
 * starts a Run, adds questions to its model, fills in answers, calls finish() and then compares
 * all six counters at once. The questions have to be added before finish(), which closes as many
 * slots as the model then counts. Choice, sequence and keyword cases take their rows from a data
 * table, while the others build their few questions directly.
 */
#include "quiz/Scoring.h"
#include "support/TestBuilder.h"

#include <QtTest>

using namespace builder;

namespace {

// Everything EvaluateTest needs, with answers at their defaults. The members are initialized
// before the constructor body runs, so the reset finds the answers already allocated.
struct Run {
    std::unique_ptr<TestModel> model = blankModel();
    std::unique_ptr<AnswerModel> answers = std::make_unique<AnswerModel>();
    QuestionStates states{};

    Run() { ResetAnswerModel(*answers, states); }

    // Closes the question slots with the given outcome: 1 lets the answer be scored, 0 makes the
    // question count as skipped. The loop starts at 1 because slot 0 is not a question.
    void finish(quint8 outcome = 1)
    {
        for (int i = 1; i <= model->Counts.QuestionCount; ++i)
            states[i] = {1, outcome, 0, 0};
    }
};

using Counts = std::array<int, 6>; // skipped, single, multiple total/partial, completion total/partial

// Packs the counters in the order of the Counts rows. Comparing the whole array also catches a
// question that was added to a second counter by mistake.
Counts countsOf(const ResultCounters &c)
{
    return {c.SkippedCount,    c.CorrectSingle,   c.TotalMultiple,
            c.PartialMultiple, c.TotalCompletion, c.PartialCompletion};
}

} // namespace

class ScoringTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void choices_data()
    {
        QTest::addColumn<bool>("multiple");
        QTest::addColumn<int>("count");
        QTest::addColumn<QList<int>>("correct");
        QTest::addColumn<QList<quint8>>("order");
        QTest::addColumn<QList<int>>("marked"); // display positions
        QTest::addColumn<Counts>("expected");

        const QList<quint8> identity;
        QTest::newRow("single right")
            << false << 4 << QList<int>{2} << identity << QList<int>{2} << Counts{0, 1, 0, 0, 0, 0};
        QTest::newRow("single wrong")
            << false << 4 << QList<int>{2} << identity << QList<int>{1} << Counts{0, 0, 0, 0, 0, 0};
        // The order 3, 1, 2 puts choice 1 at display position 2, so the mark at position 2 is the
        // right one. Comparing the mark with the choice number directly would call it wrong.
        QTest::newRow("single through the display order")
            << false << 3 << QList<int>{1} << QList<quint8>{3, 1, 2} << QList<int>{2}
            << Counts{0, 1, 0, 0, 0, 0};
        QTest::newRow("multiple all right")
            << true << 5 << QList<int>{1, 3} << identity << QList<int>{1, 3} << Counts{0, 0, 1, 0, 0, 0};
        // A position agrees when it is marked and correct or neither of the two. With nothing
        // marked, positions 2, 4 and 5 agree, and 3 of 5 is enough for a partial result.
        QTest::newRow("multiple, no mark, 3 of 5 agree")
            << true << 5 << QList<int>{1, 3} << identity << QList<int>{} << Counts{0, 0, 0, 1, 0, 0};
        QTest::newRow("multiple, 2 of 5 agree")
            << true << 5 << QList<int>{1, 3} << identity << QList<int>{2, 4, 5} << Counts{0, 0, 0, 0, 0, 0};
        // Position 1 agrees and position 2 doesn't. One of two is exactly half, which still counts
        // as partial.
        QTest::newRow("two choices, one right")
            << true << 2 << QList<int>{1} << identity << QList<int>{1, 2} << Counts{0, 0, 0, 1, 0, 0};
        // Nothing agrees here. Half of one choice rounded down would be 0, and a rule written that
        // way would wrongly grant a partial result.
        QTest::newRow("one choice, wrong")
            << true << 1 << QList<int>{1} << identity << QList<int>{} << Counts{0, 0, 0, 0, 0, 0};
    }

    void choices()
    {
        QFETCH(bool, multiple);
        QFETCH(int, count);
        QFETCH(QList<int>, correct);
        QFETCH(QList<quint8>, order);
        QFETCH(QList<int>, marked);
        Run run;
        addChoice(*run.model, multiple, count, correct, order);
        // Marks are stored by display position, counted from 0 in the array and from 1 in the
        // table.
        for (int k : marked)
            run.answers->ChoiceMarks[0][k - 1] = 1;
        run.finish();
        QTEST(countsOf(EvaluateTest(*run.model, run.states, *run.answers)), "expected");
    }

    // Both answers are left at the default, true, which is right for the first question and wrong
    // for the second. True/false questions share the counter of the single choices.
    void trueFalseDefaultsToTrue()
    {
        Run run;
        addTrueFalse(*run.model, true);
        addTrueFalse(*run.model, false);
        run.finish();
        // The parentheses keep the macro from taking the commas inside the braces as separators of
        // its own arguments.
        QCOMPARE(countsOf(EvaluateTest(*run.model, run.states, *run.answers)), (Counts{0, 1, 0, 0, 0, 0}));
    }

    void sequences_data()
    {
        QTest::addColumn<QList<quint8>>("order");
        QTest::addColumn<QList<quint8>>("rows");
        QTest::addColumn<Counts>("expected");
        // Shown as 3, 1, 2: the item of row r is the pair whose right text is item order[r].
        QTest::newRow("untouched shuffled rows")
            << QList<quint8>{3, 1, 2} << QList<quint8>{1, 2, 3} << Counts{0, 0, 0, 0, 0, 0};
        // A row value is a place in the shown order, counted from 1. Values 2, 3, 1 pick items 1,
        // 2, 3 out of 3, 1, 2, so all rows are right.
        QTest::newRow("back in order")
            << QList<quint8>{3, 1, 2} << QList<quint8>{2, 3, 1} << Counts{0, 0, 1, 0, 0, 0};
        QTest::newRow("two of three")
            << QList<quint8>{1, 2, 3} << QList<quint8>{1, 3, 2} << Counts{0, 0, 0, 0, 0, 0};
        // Rows 1 and 2 are in place and the last two are swapped: two of four is half, enough for
        // a partial result.
        QTest::newRow("two of four") << QList<quint8>{1, 2, 3, 4} << QList<quint8>{1, 2, 4, 3}
                                     << Counts{0, 0, 0, 1, 0, 0};
    }

    void sequences()
    {
        QFETCH(QList<quint8>, order);
        QFETCH(QList<quint8>, rows);
        Run run;
        addSequence(*run.model, true, int(order.size()), order);
        for (int r = 0; r < rows.size(); ++r)
            run.answers->SequenceAnswers[0][r] = rows[r];
        run.finish();
        QTEST(countsOf(EvaluateTest(*run.model, run.states, *run.answers)), "expected");
    }

    void keywords_data()
    {
        QTest::addColumn<bool>("caseSensitive");
        QTest::addColumn<QStringList>("given");
        QTest::addColumn<Counts>("expected");
        QTest::newRow("all right") << false << QStringList{"Sun", "Moon", "Mars"} << Counts{0, 0, 0, 0, 1, 0};
        QTest::newRow("case ignored")
            << false << QStringList{"SUN", "moon", "mars"} << Counts{0, 0, 0, 0, 1, 0};
        // "SUN" fails against "Sun" and the other two match; two of three gives a partial result.
        QTest::newRow("case counts") << true << QStringList{"SUN", "Moon", "Mars"}
                                     << Counts{0, 0, 0, 0, 0, 1};
        // "Sun " with its blank and the empty word both fail. Only "Moon" is left, and one of
        // three is less than half.
        QTest::newRow("blanks are not trimmed")
            << false << QStringList{"Sun ", "Moon", ""} << Counts{0, 0, 0, 0, 0, 0};
        // The keyword here is "big data" with a blank; the answer with an underscore in its place
        // has to match it.
        QTest::newRow("words joined as inserted")
            << false << QStringList{"Sun", "Moon", "big_data"} << Counts{0, 0, 0, 0, 1, 0};
        // Ignoring case must work beyond ASCII: À and à have to compare equal.
        QTest::newRow("accented, case ignored")
            << false << QStringList{"sun", "moon", "CITTÀ"} << Counts{0, 0, 0, 0, 1, 0};
        QTest::newRow("accented, case counts")
            << true << QStringList{"Sun", "Moon", "CITTÀ"} << Counts{0, 0, 0, 0, 0, 1};
    }

    void keywords()
    {
        QFETCH(bool, caseSensitive);
        QFETCH(QStringList, given);
        const QString tag = QString::fromUtf8(QTest::currentDataTag());
        // The third keyword depends on how the row name begins, so renaming an "accented" or
        // "words" row changes what it tests.
        const QString keyword = tag.startsWith(QLatin1String("accented")) ? QStringLiteral("città")
                                : tag.startsWith(QLatin1String("words"))  ? QStringLiteral("big data")
                                                                          : QStringLiteral("Mars");
        Run run;
        addCompletion(*run.model, {"Sun", "Moon", keyword}, QString());
        run.model->Header.KeywordsCaseSensitive = caseSensitive ? 1 : 0;
        for (int k = 0; k < given.size(); ++k)
            run.answers->KeywordAnswers[0][k] = given[k];
        run.finish();
        QTEST(countsOf(EvaluateTest(*run.model, run.states, *run.answers)), "expected");
    }

    void skippedQuestionsOnlyCountAsSkipped()
    {
        Run run;
        addTrueFalse(*run.model, true);
        addChoice(*run.model, true, 2, {});
        addCompletion(*run.model, {"x"}, QString());
        run.answers->KeywordAnswers[0][0] = QStringLiteral("x");
        // Left as they are, these answers would all be right: true is the default, a choice
        // question without correct choices agrees with having no marks, and the keyword matches.
        // Outcome 0 must keep them out of the other counters.
        run.finish(0);
        run.states[3].Closed = 0; // never closed counts as skipped too
        QCOMPARE(countsOf(EvaluateTest(*run.model, run.states, *run.answers)), (Counts{3, 0, 0, 0, 0, 0}));
    }

    void unknownTypesAddNothing()
    {
        Run run;
        addTrueFalse(*run.model, true);
        run.finish();
        // Changed after finish(), so the slot is closed with outcome 1. The question must then add
        // to no counter, not even the skipped one. Slots of the model count from 0, run records
        // from 1.
        run.model->QuestionSlots[0].Type = 9;
        QCOMPARE(countsOf(EvaluateTest(*run.model, run.states, *run.answers)), (Counts{0, 0, 0, 0, 0, 0}));
    }
};

QTEST_GUILESS_MAIN(ScoringTest)
#include "tst_scoring.moc"
