// The heaviest questions a Test file the loader accepts can bring, beside an ordinary one: each text
// as long as a text may be, one word long, nested deep, a matching question with long items, forty
// large pictures, far beyond what a question may show, and a completion passage as long as a text
// may be with its gaps at the end. Shared by the window test and the benchmark that measure showing
// them.
#pragma once

#include "markup/FormulaPictures.h"
#include "markup/Formulas.h"
#include "quiz/KeywordGaps.h"
#include "quiz/TestLoader.h"
#include "quiz/TestState.h"

#include <QBuffer>
#include <QImage>

namespace worst {

// The slot of each question, the ordinary one first.
enum Slot {
    Ordinary = 1,
    OneWord,
    Nested,
    LongItems,
    ManyWords,
    LessThanSigns,
    LargePictures,
    LongPassage,
    SlotCount = 8
};

inline const char *slotName(int slot)
{
    static const char *const names[] = {
        "",           "ordinary",        "one word",       "nested tags", "long items",
        "many words", "less-than signs", "large pictures", "long passage"};
    return names[slot];
}

// A picture of half the pixels a question may show, one bit a pixel (the slowest to convert for
// drawing, and a small file); n makes it unlike others.
inline QString largeFormula(int n)
{
    QImage picture(MaxPictureSide, int(FormulaPictures::MaxTotalPixels / 2 / MaxPictureSide),
                   QImage::Format_Mono);
    picture.fill(0);
    picture.setPixel(n, 0, 1);
    QByteArray bytes;
    QBuffer file(&bytes);
    file.open(QIODevice::WriteOnly);
    picture.save(&file, "PNG");
    return FormulaStartMarker.toString() + QStringLiteral("<formula><immagine>") +
           QString::fromLatin1(bytes.toHex()) + QStringLiteral("</immagine></formula>") +
           FormulaEndMarker.toString();
}

// Whole words up to the length of a text.
inline QString manyWords()
{
    const QString words = QStringLiteral("some words that wrap ");
    return words.repeated(MaxTestTextChars / words.size());
}

inline void loadWorstTest(TestModel &m)
{
    ResetTestModel(m);
    ResetAnswerModel(CurrentTest().Answers, CurrentTest().States);
    m.Header.FamilyCounts = {2, 4, 1, 1};
    m.Counts.QuestionCount = SlotCount;
    m.QuestionSlots[Ordinary - 1] = {1, SingleChoice};
    m.QuestionSlots[OneWord - 1] = {1, TrueFalse};
    m.QuestionSlots[Nested - 1] = {2, TrueFalse};
    m.QuestionSlots[LongItems - 1] = {1, Matching};
    m.QuestionSlots[ManyWords - 1] = {3, TrueFalse};
    m.QuestionSlots[LessThanSigns - 1] = {4, TrueFalse};
    m.QuestionSlots[LargePictures - 1] = {2, SingleChoice};
    m.QuestionSlots[LongPassage - 1] = {1, Completion};

    for (ChoiceQuestion *q : {&m.ChoiceQuestions[0], &m.ChoiceQuestions[1]}) {
        q->ChoiceCount = 5;
        q->Text = QStringLiteral("Which <B>relation</B> holds <HI>exactly</HI>?");
        for (int k = 0; k < 5; ++k) {
            q->Choices[k].Text =
                QStringLiteral("Answer number %1, with <I>some</I> words to wrap").arg(k + 1);
            q->DisplayOrder[k] = quint8(k + 1);
        }
    }
    for (int n = 0; n < 40; ++n)
        m.ChoiceQuestions[1].Text += largeFormula(n);

    m.TrueFalseQuestions[0].Text = QString(MaxTestTextChars, u'w');
    const QString nested = QStringLiteral("<B>deep");
    m.TrueFalseQuestions[1].Text = nested.repeated(MaxTestTextChars / nested.size());
    m.TrueFalseQuestions[2].Text = manyWords();
    m.TrueFalseQuestions[3].Text = QString(MaxTestTextChars, u'<');

    SequenceQuestion &s = m.SequenceQuestions[0];
    s.ItemCount = MaxItems;
    s.Text = QStringLiteral("Match them");
    const QString item = manyWords();
    for (int k = 0; k < MaxItems; ++k) {
        s.Items[k] = {item, item};
        s.Pairs[k] = {item, item};
        s.DisplayOrder[k] = quint8(k + 1);
    }

    // Less-than signs, which the sanitiser writes five characters long, and every gap filled with a
    // word the student inserted.
    CompletionQuestion &c = m.CompletionQuestions[0];
    c.KeywordCount = MaxKeywords;
    c.Text = QStringLiteral("Complete the passage");
    QString gaps;
    for (int k = 1; k <= MaxKeywords; ++k) {
        gaps += KeywordGap(k);
        c.Keywords[k - 1].Text = QStringLiteral("word");
        CurrentTest().Answers.KeywordAnswers[0][k - 1] = QStringLiteral("word");
    }
    c.CompletionText = QString(MaxTestTextChars - gaps.size(), u'<') + gaps;
}

} // namespace worst
