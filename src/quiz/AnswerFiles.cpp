/*
 * Turns a Test run into two files and back: a binary snapshot of header, question states and
 * answers, and a text file of elapsed milliseconds. SerializeAnswers and ParseAnswersFile must
 * walk the same fields in the same order, since the layout holds no markers between fields. Both
 * files can carry elapsed times for slots 1 and up, so when both are read, the later read wins.
 */
#include "quiz/AnswerFiles.h"

#include "quiz/BinaryWriter.h"
#include "shell/AtomicFile.h"
#include "shell/RegularFile.h"

#include <QFile>
#include <QTextStream>

QByteArray SerializeAnswers(const AnswerFileHeader &header, const AnswerModel &answers,
                            const QuestionStates &states)
{
    BinaryWriter out;
    // The fixed part plus 256 bytes for the texts' characters; longer texts only make the array
    // grow.
    out.bytes().reserve(MinAnswersFileSize + 256);
    out.byte(header.TestClosed);
    out.byte(header.CurrentQuestion);
    out.text(header.SessionStartText);
    out.byte(header.TestTag);
    out.text(header.StudentName);
    out.text(header.ClientId);
    // Slots 1 to MaxQuestions are written whatever the Test's question count, so the layout does
    // not depend on it. Slot 0, which holds the whole-Test time, is left out and travels only in
    // the times file.
    for (int i = 1; i <= MaxQuestions; ++i) {
        out.byte(states[i].Closed);
        out.byte(states[i].Outcome);
        // Filler that the reader takes and discards; dropping it on one side would shift
        // everything after it.
        out.word(0);
        out.int32(states[i].ElapsedMs);
        out.int32(states[i].LimitMs);
    }
    for (const auto &marks : answers.ChoiceMarks)
        out.raw(marks.data(), MaxChoices);
    out.raw(answers.TrueFalseAnswers.data(), MaxFamilyRecords);
    for (const auto &rows : answers.SequenceAnswers)
        out.raw(rows.data(), MaxItems);
    for (const auto &words : answers.KeywordAnswers)
        for (const QString &w : words)
            out.text(w);
    return out.bytes();
}

bool ParseAnswersFile(const QByteArray &bytes, AnswerFileHeader &header, AnswerModel &answers,
                      QuestionStates &states, ReadError *error)
{
    BinaryReader in(bytes);
    in.setField(QStringLiteral("testClosed"));
    header.TestClosed = in.byte();
    in.setField(QStringLiteral("currentQuestion"));
    header.CurrentQuestion = in.byte();
    in.setField(QStringLiteral("sessionStartText"));
    // Held in a local until ok() confirms it, so a failed read leaves the caller's text in place.
    const QString started = in.text();
    if (in.ok())
        header.SessionStartText = started;
    in.setField(QStringLiteral("testTag"));
    header.TestTag = in.byte();
    in.setField(QStringLiteral("studentName"));
    const QString name = in.text();
    if (in.ok())
        header.StudentName = name;
    in.setField(QStringLiteral("clientId"));
    const QString id = in.text();
    if (in.ok())
        header.ClientId = id;
    in.setField(QStringLiteral("states"));
    // Each record is filled in a local and copied whole: if the bytes end inside slot 7, slots 1
    // to 6 are new and slot 7 onward keep their old values.
    for (int i = 1; i <= MaxQuestions && in.ok(); ++i) {
        QuestionState s;
        s.Closed = in.byte();
        s.Outcome = in.byte();
        in.word();
        s.ElapsedMs = in.int32();
        s.LimitMs = in.int32();
        if (in.ok())
            states[i] = s;
    }
    in.setField(QStringLiteral("choiceMarks"));
    for (auto &marks : answers.ChoiceMarks)
        if (const char *p = in.raw(MaxChoices))
            std::memcpy(marks.data(), p, MaxChoices);
    in.setField(QStringLiteral("trueFalseAnswers"));
    if (const char *p = in.raw(MaxFamilyRecords))
        std::memcpy(answers.TrueFalseAnswers.data(), p, MaxFamilyRecords);
    in.setField(QStringLiteral("sequenceAnswers"));
    for (auto &rows : answers.SequenceAnswers)
        if (const char *p = in.raw(MaxItems))
            std::memcpy(rows.data(), p, MaxItems);
    in.setField(QStringLiteral("keywordAnswers"));
    for (auto &words : answers.KeywordAnswers)
        for (QString &w : words) {
            const QString t = in.text();
            if (in.ok())
                w = t;
        }
    if (!in.ok() && error)
        *error = in.error();
    return in.ok();
}

bool SaveAnswers(const QString &path, const AnswerFileHeader &header, const AnswerModel &answers,
                 const QuestionStates &states)
{
    return WriteFileAtomically(path, SerializeAnswers(header, answers, states), Durability::Synced);
}

bool ReadAnswers(const QString &path, TestModel &model, AnswerFileHeader &header, AnswerModel &answers,
                 QuestionStates &states, ReadError *error)
{
    QFile file(path);
    if (const QString failure = OpenRegularFile(file); !failure.isEmpty()) {
        if (error)
            *error = {0, QString(), failure};
        return false;
    }
    const QByteArray bytes = file.readAll();
    file.close();
    const bool ok = ParseAnswersFile(bytes, header, answers, states, error);
    // Runs even when parsing failed, so the timing may change although false is returned. The name
    // compared is the one just read or, if reading failed before it, the caller's own.
    if (AlternativeTimingMatches(header.StudentName, model.Header.AlternativeTimingMarker)) {
        model.Effective.TimeLimited = model.Alternative.TimeLimited;
        model.Effective.SecondsPerTimeUnit = model.Alternative.SecondsPerTimeUnit;
    }
    return ok;
}

bool SaveTimes(const QString &path, const TestModel &model, const QuestionStates &states)
{
    QByteArray text;
    if (model.Effective.WholeTestTiming) {
        text = QByteArray::number(states[0].ElapsedMs) + '\n';
    } else {
        for (int i = 1; i <= model.Counts.QuestionCount; ++i)
            text += QByteArray::number(states[i].ElapsedMs) + '\n';
    }
    return WriteFileAtomically(path, text, Durability::Atomic);
}

bool ReadTimes(const QString &path, const TestModel &model, QuestionStates &states)
{
    QFile file(path);
    if (!OpenRegularFile(file, QIODevice::Text).isEmpty())
        return false;
    const int slots = model.Effective.WholeTestTiming ? 1 : model.Counts.QuestionCount;
    // A file with fewer lines than slots still succeeds: three lines for five slots set slots 1 to
    // 3 and leave 4 and 5 alone.
    for (int n = 1; n <= slots && !file.atEnd(); ++n) {
        bool ok = false;
        // A line longer than any count of milliseconds is no count: it is not read whole.
        const qint32 ms = file.readLine(32).trimmed().toInt(&ok);
        if (!ok)
            return false;
        // Whole-Test timing makes one pass with n at 1, yet its value belongs in slot 0, where
        // SaveTimes takes it from.
        states[model.Effective.WholeTestTiming ? 0 : n].ElapsedMs = ms;
    }
    return true;
}
