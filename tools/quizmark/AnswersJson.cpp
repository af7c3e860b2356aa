/*
 * Turns a loaded answers file into JSON text. AnswersJson drives one JsonWriter from the outer
 * object down, and the helpers append to that same writer, so the order of the calls is the order
 * of the keys in the output.
 */
#include "DumpJson.h"

#include "JsonWriter.h"

namespace {

using L = QLatin1String;

// The pointer starts at entry 1 and the count is MaxQuestions, so the first object printed belongs
// to question 1 and the last entry read is all[MaxQuestions].
void states(JsonWriter &w, const QuestionStates &all)
{
    // Entry 0, the whole-Test time, is not part of the file.
    w.objects(L("states"), all.data() + 1, MaxQuestions, JsonWriter::Layout::OneLine,
              [&w](const QuestionState &s) {
                  w.member(L("closed"), s.Closed);
                  w.member(L("outcome"), s.Outcome);
                  w.member(L("elapsedMs"), s.ElapsedMs);
                  w.member(L("limitMs"), s.LimitMs);
              });
}

// One line per question.
template <typename Rows> void rowsOfNumbers(JsonWriter &w, L name, const Rows &rows)
{
    w.key(name);
    w.beginArray();
    for (const auto &row : rows)
        w.numbers(row);
    w.endArray();
}

void keywordAnswers(JsonWriter &w, const AnswerModel &answers)
{
    w.key(L("keywordAnswers"));
    w.beginArray();
    for (const auto &words : answers.KeywordAnswers) {
        // A question without words still prints as [], so a list's position keeps telling which
        // question it belongs to.
        w.beginArray(JsonWriter::Layout::OneLine);
        for (const QString &word : words)
            w.value(word);
        w.endArray();
    }
    w.endArray();
}

} // namespace

QByteArray AnswersJson(const AnswerFileHeader &header, const AnswerModel &answers, const QuestionStates &all)
{
    JsonWriter w;
    w.beginObject();
    w.member(L("kind"), QStringLiteral("answers"));
    w.member(L("testClosed"), header.TestClosed);
    w.member(L("currentQuestion"), header.CurrentQuestion);
    w.member(L("sessionStartText"), header.SessionStartText);
    w.member(L("testTag"), header.TestTag);
    w.member(L("studentName"), header.StudentName);
    w.member(L("clientId"), header.ClientId);
    states(w, all);
    rowsOfNumbers(w, L("choiceMarks"), answers.ChoiceMarks);
    w.key(L("trueFalseAnswers"));
    w.numbers(answers.TrueFalseAnswers);
    rowsOfNumbers(w, L("sequenceAnswers"), answers.SequenceAnswers);
    keywordAnswers(w, answers);
    w.endObject();
    // The closing line feed is added only because endObject has already closed the last container.
    return w.text();
}
