/*
 * Turns the JSON nodes of a quiz source into question records, one reader per family. A reader
 * first names the keys it accepts, then takes the shared fields, then its own lists, storing a
 * list's length beside its elements. List elements pass through elementNode, so a plain string and
 * an object are read by the same code. The readers return nothing: problems go to the node's
 * context, and the caller has to look there before it uses a record.
 */
#include "SourceQuestions.h"

#include "quiz/KeywordGaps.h"

#include <QStringList>

#include <algorithm>
#include <numeric>

namespace {

using L = QLatin1String;

constexpr qint64 ByteMax = 255;
constexpr qint64 WordMax = 65535;

// The range handed to number() is that of a quint8, so the cast drops no bits. A fallback of
// nullopt means the field has no default.
quint8 byteOf(const SourceNode &node, L key, std::optional<qint64> fallback)
{
    return quint8(node.number(key, 0, ByteMax, fallback));
}

// The fields every record has.
template <typename Record> void readCommon(const SourceNode &node, Record &r)
{
    r.Reference = node.text(L("reference"));
    r.TimeUnits = byteOf(node, L("timeUnits"), 1);
    r.Text = node.text(L("text"));
    r.Image = node.picture(L("image"));
}

// A permutation of 1..used; positions beyond it keep their own number. The default is the identity.
template <std::size_t N> void readDisplayOrder(const SourceNode &node, int used, std::array<quint8, N> &order)
{
    // Filling the whole array first gives positions beyond used their own number. With used = 3, a
    // source order of [3, 1, 2] yields 3, 1, 2, 4, 5 and so on.
    std::iota(order.begin(), order.end(), quint8(1));
    const std::array<quint8, N> identity = order;
    if (!node.has(L("displayOrder")))
        return;
    // Minimum and maximum are both used, so a partial order is not accepted.
    const QJsonArray given = node.array(L("displayOrder"), used, used, "positions");
    // An entry that is no integer from 1 to used becomes 0. As 0 is not in the identity, the
    // permutation test below also catches it: with used = 3, [1, 2, 5] is stored as 1, 2, 0 and
    // fails, just as [1, 1, 3] does for its duplicate.
    for (int k = 0; k < given.size(); ++k)
        order[k] = quint8(IntegerOf(given[k], 1, used).value_or(0));
    if (!given.isEmpty() && !std::is_permutation(order.begin(), order.begin() + used, identity.begin()))
        node.context().fail(node.pathOf(L("displayOrder")),
                            QStringLiteral("each number from 1 to %1 must stand once").arg(used));
}

// A list element that may be written as a plain string (the main text) or as an object.
SourceNode elementNode(const SourceNode &parent, const QJsonValue &value, const QString &path, L stringKey)
{
    // The string is wrapped as an object with the single key stringKey, keeping the element's
    // path, so a message still points at its place in the list. A choice written "Rome" reads as
    // {"text": "Rome"}, and its "correct" takes the fallback 0.
    if (value.isString())
        return SourceNode(QJsonObject{{stringKey, value}}, path, parent.context());
    return SourceNode::element(value, path, parent.context());
}

} // namespace

std::optional<quint8> QuestionTypeOf(const QString &name)
{
    // The position in this list is the type code, from 0 for "single" to 5 for "completion". The
    // order must therefore agree with constants such as SingleChoice and MultipleChoice, which are
    // compared with these codes. Names match case-sensitively.
    static const QStringList names = {QStringLiteral("single"),    QStringLiteral("multiple"),
                                      QStringLiteral("truefalse"), QStringLiteral("ordering"),
                                      QStringLiteral("matching"),  QStringLiteral("completion")};
    const qsizetype type = names.indexOf(name);
    return type < 0 ? std::nullopt : std::optional<quint8>(quint8(type));
}

void ReadChoiceQuestion(const SourceNode &node, quint8 type, ChoiceQuestion &q)
{
    node.allowOnly({L("type"), L("reference"), L("timeUnits"), L("text"), L("image"), L("multiple"),
                    L("choices"), L("displayOrder")});
    readCommon(node, q);
    // The type supplies just the fallback; a "multiple" given in the source is stored even where
    // it differs from the type.
    q.Multiple = byteOf(node, L("multiple"), type == MultipleChoice ? 1 : 0);
    // MaxChoices bounds the list because k indexes the fixed array q.Choices below.
    const QJsonArray choices = node.array(L("choices"), 1, MaxChoices, "choices");
    q.ChoiceCount = quint8(choices.size());
    int correct = 0;
    for (int k = 0; k < choices.size(); ++k) {
        const SourceNode choice = elementNode(node, choices[k], node.pathOf(L("choices"), k), L("text"));
        choice.allowOnly({L("correct"), L("text")});
        q.Choices[k].Correct = byteOf(choice, L("correct"), 0);
        q.Choices[k].Text = choice.text(L("text"));
        // Any non-zero byte counts as one correct choice, so a value of 2 does not add two.
        correct += q.Choices[k].Correct != 0 ? 1 : 0;
    }
    // Other choice questions may have no correct choice or several. An empty list is left out
    // here, as a count of 0 would say nothing useful about it.
    if (type == SingleChoice && !choices.isEmpty() && correct != 1)
        node.context().fail(
            node.pathOf(L("choices")),
            QStringLiteral("a single-choice question needs exactly one correct choice, not %1").arg(correct));
    // Needs ChoiceCount, so it comes after the choices have been read.
    readDisplayOrder(node, q.ChoiceCount, q.DisplayOrder);
}

void ReadTrueFalseQuestion(const SourceNode &node, TrueFalseQuestion &q)
{
    node.allowOnly({L("type"), L("reference"), L("timeUnits"), L("text"), L("image"), L("correct")});
    readCommon(node, q);
    // Has no fallback, unlike the other byte fields: the right answer can't be assumed. The
    // accepted range is the whole byte, not just 0 and 1.
    q.CorrectValue = byteOf(node, L("correct"), std::nullopt);
}

void ReadSequenceQuestion(const SourceNode &node, SequenceQuestion &q)
{
    node.allowOnly({L("type"), L("reference"), L("timeUnits"), L("text"), L("image"), L("unusedByte"),
                    L("items"), L("displayOrder")});
    readCommon(node, q);
    q.UnusedByte = byteOf(node, L("unusedByte"), 0);
    const QJsonArray items = node.array(L("items"), 1, MaxItems, "items");
    q.ItemCount = quint8(items.size());
    for (int k = 0; k < items.size(); ++k) {
        // A plain string stands for the right text; an item with a left text has to be written as
        // an object.
        const SourceNode item = elementNode(node, items[k], node.pathOf(L("items"), k), L("right"));
        item.allowOnly({L("left"), L("right")});
        q.Items[k] = {item.text(L("left")), item.text(L("right"))};
    }
    readDisplayOrder(node, q.ItemCount, q.DisplayOrder);
}

void ReadCompletionQuestion(const SourceNode &node, CompletionQuestion &q)
{
    node.allowOnly({L("type"), L("reference"), L("timeUnits"), L("text"), L("image"), L("completionText"),
                    L("keywords")});
    readCommon(node, q);
    q.CompletionText = node.text(L("completionText"), true);
    const QJsonArray keywords = node.array(L("keywords"), 1, MaxKeywords, "keywords");
    q.KeywordCount = quint8(keywords.size());
    QStringList words;
    for (int k = 0; k < keywords.size(); ++k) {
        const SourceNode word = elementNode(node, keywords[k], node.pathOf(L("keywords"), k), L("text"));
        word.allowOnly({L("text"), L("unusedWord")});
        q.Keywords[k] = {word.string(L("text"), true), quint16(word.number(L("unusedWord"), 0, WordMax, 0))};
        // Keeps words parallel to q.Keywords, since the gap check below relies on matching
        // positions.
        words << q.Keywords[k].Text;
    }
    // A keyword the passage does not highlight could never be placed by the student.
    const QString gaps = FillKeywordGaps(q.CompletionText, words, false);
    // Gaps are numbered from 1 while list positions start at 0. If gap 3 is absent from the filled
    // passage, the message names keywords element 2 and quotes words[2].
    for (int k = 1; k <= words.size(); ++k)
        if (!gaps.contains(KeywordGap(k)))
            node.context().fail(
                node.pathOf(L("keywords"), k - 1),
                QStringLiteral("\"<HI>%1</HI>\" does not stand in completionText").arg(words[k - 1]));
}
