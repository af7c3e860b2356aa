// The loaded Test: header values, slot table and the four families of question records.
#pragma once

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>

enum QuestionType : quint8 {
    SingleChoice = 0,
    MultipleChoice = 1,
    TrueFalse = 2,
    Ordering = 3,
    Matching = 4,
    Completion = 5,
};

// Capacities of the model; a file that asks for more is refused.
inline constexpr int MaxQuestions = 200;
inline constexpr int MaxFamilyRecords = 200;
inline constexpr int MaxChoices = 5;
inline constexpr int MaxItems = 10;
inline constexpr int MaxKeywords = 5;

struct Choice {
    QString Text;
    quint8 Correct = 0;
};

struct ChoiceQuestion {
    QString Reference;
    QString Text;
    quint8 Multiple = 0;
    quint8 ChoiceCount = MaxChoices;
    quint8 TimeUnits = 1;
    QByteArray Image;
    std::array<Choice, MaxChoices> Choices{};      // choice number k at [k - 1]
    std::array<quint8, MaxChoices> DisplayOrder{}; // position k shows choice DisplayOrder[k - 1]
};

struct TrueFalseQuestion {
    QString Reference;
    QString Text;
    quint8 CorrectValue = 0;
    quint8 TimeUnits = 1;
    QByteArray Image;
};

struct SequenceItem {
    QString LeftText;
    QString RightText;
};

using SequencePair = SequenceItem;

struct SequenceQuestion {
    QString Reference;
    QString Text;
    quint8 UnusedByte = 0;
    quint8 ItemCount = MaxItems;
    quint8 TimeUnits = 1;
    QByteArray Image;
    std::array<SequenceItem, MaxItems> Items{}; // item k at [k - 1], in the correct order
    std::array<SequencePair, MaxItems> Pairs{}; // rows as first shown
    std::array<quint8, MaxItems>
        DisplayOrder{}; // row r first shows the right text of item DisplayOrder[r - 1]
};

struct Keyword {
    QString Text;
    quint16 UnusedWord = 0;
};

struct CompletionQuestion {
    QString Reference;
    QString Text;
    QString CompletionText;
    quint8 KeywordCount = MaxKeywords;
    quint8 TimeUnits = 1;
    QByteArray Image;
    std::array<Keyword, MaxKeywords> Keywords{};
};

struct QuestionSlot {
    quint8 FamilyIndex = 0; // 1-based index within the family chosen by Type
    quint8 Type = 0;        // a QuestionType; above 5 the slot is skipped everywhere
};

// Time limits of one timing value (the effective one or the alternative one).
struct Timing {
    bool TimeLimited = false;
    bool WholeTestTiming = false;
    qint32 WholeTestSeconds = 0;
    qint32 SecondsPerTimeUnit = 0;
};

struct TestHeader {
    QString HeaderText;
    quint8 TestTag = 0;
    qint32 TimingValue = 0;
    qint32 AlternativeTimingValue = 0;
    QString AlternativeTimingMarker;
    quint8 FreeNavigation = 0;
    quint8 ShowResult = 0;
    quint8 KeywordsCaseSensitive = 0;
    QString TestClassName;
    QString TestSubject;
    QString TestTeacherName;
    std::array<quint8, 4> FamilyCounts{}; // choice, true/false, sequence, completion
};

struct TestCounts {
    int QuestionCount = 0;
    int MultipleChoiceCount = 0;
    int SingleAndTrueFalseCount = 0; // the three result denominators
    int MultipleAndSequenceCount = 0;
    int CompletionCount = 0;
};

struct TestModel {
    TestHeader Header;
    std::array<QuestionSlot, MaxQuestions> QuestionSlots{}; // slot i at [i - 1]
    std::array<ChoiceQuestion, MaxFamilyRecords> ChoiceQuestions{};
    std::array<TrueFalseQuestion, MaxFamilyRecords> TrueFalseQuestions{};
    std::array<SequenceQuestion, MaxFamilyRecords> SequenceQuestions{};
    std::array<CompletionQuestion, MaxFamilyRecords> CompletionQuestions{};

    TestCounts Counts;
    Timing Effective;
    Timing Alternative;
    bool AlternativeTimingApplies = false;

    const QuestionSlot &slot(int i) const { return QuestionSlots[i - 1]; }
    const ChoiceQuestion &choiceQuestion(int q) const { return ChoiceQuestions[q - 1]; }
    const TrueFalseQuestion &trueFalseQuestion(int q) const { return TrueFalseQuestions[q - 1]; }
    const SequenceQuestion &sequenceQuestion(int q) const { return SequenceQuestions[q - 1]; }
    const CompletionQuestion &completionQuestion(int q) const { return CompletionQuestions[q - 1]; }
};

// Which family a question type lives in, -1 for a type above 5.
int FamilyOfType(int type);

// Every record blank, every header value back to its start value.
void ResetTestModel(TestModel &model);

// The timing a TimingValue field stands for: 0 none, > 0 seconds per time unit, < 0 minus the whole-Test
// seconds.
Timing TimingFromValue(qint32 value);

// Whether a student name selects the alternative timing: contains the marker ignoring case; "000" and ""
// never match.
bool AlternativeTimingMatches(const QString &studentName, const QString &marker);
