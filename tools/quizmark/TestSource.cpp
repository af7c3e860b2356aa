/*
 * Compiles a JSON quiz source into a TestModel. CompileTestSource checks the document as a whole,
 * then reads header, questions and optional slots, in that order because slots are checked against
 * the family counts that the questions produce. Problems are recorded in one SourceContext shared
 * by the nodes; reading may go on after a failure, and the flag is looked at once more at the end.
 * The counts are incremented in place, so the model must start out reset.
 */
#include "TestSource.h"

#include "JsonKeys.h"

#include "SourceQuestions.h"

#include <QJsonDocument>
#include <QJsonParseError>

#include <limits>

namespace {

using L = QLatin1String;

// The limits are held as qint64, the type number() works in, so values are compared before they
// are narrowed to qint32.
constexpr qint64 Int32Min = std::numeric_limits<qint32>::min();
constexpr qint64 Int32Max = std::numeric_limits<qint32>::max();

void readHeader(const SourceNode &root, TestHeader &h)
{
    h.HeaderText = root.text(L("headerText"));
    h.TestTag = quint8(root.number(L("testTag"), 0, 255, 0));
    h.TimingValue = qint32(root.number(L("timingValue"), Int32Min, Int32Max, 0));
    h.AlternativeTimingValue = qint32(root.number(L("alternativeTimingValue"), Int32Min, Int32Max, 0));
    // Asks has() rather than testing for an empty text, so "000" stands in just for an absent key
    // and a marker given as "" is not replaced by it.
    h.AlternativeTimingMarker = root.has(L("alternativeTimingMarker"))
                                    ? root.text(L("alternativeTimingMarker"))
                                    : QStringLiteral("000");
    h.FreeNavigation = quint8(root.number(L("freeNavigation"), 0, 255, 0));
    h.ShowResult = quint8(root.number(L("showResult"), 0, 255, 0));
    h.KeywordsCaseSensitive = quint8(root.number(L("keywordsCaseSensitive"), 0, 255, 0));
    h.TestClassName = root.text(L("className"));
    h.TestSubject = root.text(L("subject"));
    h.TestTeacherName = root.text(L("teacherName"));
}

// One question: its record goes after the others of its family; returns the slot that shows it.
QuestionSlot readQuestion(const SourceNode &node, TestModel &model)
{
    const QString name = node.string(L("type"), true);
    const std::optional<quint8> type = QuestionTypeOf(name);
    // Leaves before any family count changes, so an unknown type takes up no record.
    if (!type) {
        node.context().fail(node.pathOf(L("type")), QStringLiteral("unknown question type \"%1\"").arg(name));
        return {};
    }
    const int family = FamilyOfType(*type);
    // The old count is the zero-based place of the new record, while the slot stores it plus one.
    // Two single-choice questions followed by a true/false one give the slots {1, 0}, {2, 0} and
    // {1, 2}.
    const int index = model.Header.FamilyCounts[family]++;
    switch (family) {
    case 0:
        ReadChoiceQuestion(node, *type, model.ChoiceQuestions[index]);
        break;
    case 1:
        ReadTrueFalseQuestion(node, model.TrueFalseQuestions[index]);
        break;
    case 2:
        ReadSequenceQuestion(node, model.SequenceQuestions[index]);
        break;
    default:
        ReadCompletionQuestion(node, model.CompletionQuestions[index]);
        break;
    }
    return {quint8(index + 1), *type};
}

std::optional<qint64> slotTypeOf(const QJsonValue &value)
{
    // A numeric code may be any byte, even one that has no name here; a name must be known to
    // QuestionTypeOf.
    if (!value.isString())
        return IntegerOf(value, 0, 255);
    const std::optional<quint8> type = QuestionTypeOf(value.toString());
    return type ? std::optional<qint64>(*type) : std::nullopt;
}

// A slot given as [familyIndex, type], the type by name or by code.
QuestionSlot readSlot(const QJsonValue &value, const QString &path, const TestModel &model,
                      SourceContext &context)
{
    // For a value that is not an array this is empty, and at() beyond the end gives an undefined
    // value, so both elements can be read before the shape is checked below.
    const QJsonArray pair = value.toArray();
    const std::optional<qint64> index = IntegerOf(pair.at(0), 0, 255);
    const std::optional<qint64> type = slotTypeOf(pair.at(1));
    if (!value.isArray() || pair.size() != 2 || !index || !type) {
        context.fail(path,
                     QStringLiteral("[familyIndex, type] is expected, the type a name or a code 0 to 255"));
        return {};
    }
    const int family = FamilyOfType(int(*type));
    // Family indexes count from 1: in a family of 2, both 0 and 3 are refused. A type for which
    // FamilyOfType gives a negative number has no count to compare with, so its index is taken as
    // given.
    if (family >= 0 && (*index < 1 || *index > model.Header.FamilyCounts[family]))
        context.fail(path, QStringLiteral("names question %1 of a family of %2")
                               .arg(*index)
                               .arg(model.Header.FamilyCounts[family]));
    return {quint8(*index), quint8(*type)};
}

void readSlots(const SourceNode &root, TestModel &model)
{
    const int count = model.Counts.QuestionCount;
    // Exactly one slot per question is asked for, and the table replaces the slots readQuestions
    // made. Several slots may name the same question, as repeats are not checked.
    const QJsonArray slots = root.array(L("slots"), count, count, "slots");
    for (int i = 0; i < slots.size(); ++i) {
        model.QuestionSlots[i] = readSlot(slots[i], root.pathOf(L("slots"), i), model, root.context());
    }
}

void readQuestions(const SourceNode &root, TestModel &model)
{
    const QJsonArray questions = root.array(L("questions"), 0, MaxQuestions, "questions");
    // Stops at the first failure, including one from the header, so later questions are not read
    // into a model that will be rejected.
    for (int i = 0; i < questions.size() && !root.context().Failed; ++i) {
        const SourceNode question =
            SourceNode::element(questions[i], root.pathOf(L("questions"), i), root.context());
        model.QuestionSlots[i] = readQuestion(question, model);
    }
    model.Counts.QuestionCount = int(questions.size());
}

} // namespace

bool CompileTestSource(const QByteArray &json, const QString &baseDir, TestModel &model, SourceError *error)
{
    SourceContext context;
    context.BaseDir = baseDir;
    QJsonParseError parse;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parse);
    // The three checks go from syntax to shape to repeated keys. Duplicates are looked for in the
    // raw bytes because a QJsonObject holds one value per key and no longer shows them.
    if (parse.error != QJsonParseError::NoError)
        context.fail(QString(), QStringLiteral("offset %1: %2").arg(parse.offset).arg(parse.errorString()));
    else if (!document.isObject())
        context.fail(QString(), QStringLiteral("the source must be a JSON object"));
    else if (const QString duplicate = FindDuplicateKey(json); !duplicate.isEmpty())
        context.fail(QString(), duplicate);

    // After a failed parse this is an empty object. The readers then run on it, but the result
    // stays false because Failed is already set.
    const SourceNode root(document.object(), QString(), context);
    root.allowOnly({L("headerText"), L("testTag"), L("timingValue"), L("alternativeTimingValue"),
                    L("alternativeTimingMarker"), L("freeNavigation"), L("showResult"),
                    L("keywordsCaseSensitive"), L("className"), L("subject"), L("teacherName"),
                    L("questions"), L("slots")});
    readHeader(root, model.Header);
    readQuestions(root, model);
    // Without "slots" the questions keep the source order that readQuestions gave them.
    if (root.has(L("slots")))
        readSlots(root, model);
    // error may be null. On failure the model can be partly filled and should not be used.
    if (context.Failed && error)
        *error = context.Error;
    return !context.Failed;
}
