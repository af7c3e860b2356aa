// The heaviest questions a Test file the loader accepts can bring, beside an ordinary one: each text
// as long as a text may be, one word long, nested deep, a matching question with long items, forty
// large pictures, far beyond what a question may show, and a completion passage as long as a text
// may be with its gaps at the end. Shared by the window test and the benchmark that measure showing
// them.
#pragma once

#include "support/FormulaBlocks.h"
#include "support/TestBuilder.h"

#include "markup/FormulaPictures.h"
#include "quiz/KeywordGaps.h"
#include "quiz/TestLoader.h"
#include "quiz/TestState.h"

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
    return FormulaBlock(FormulaXml(QString::fromLatin1(PngBytes(picture).toHex())));
}

// Whole words up to the length of a text.
inline QString manyWords()
{
    const QString words = QStringLiteral("some words that wrap ");
    return words.repeated(MaxTestTextChars / words.size());
}

// A choice question of five choices with words to wrap.
inline void fillChoices(ChoiceQuestion &q)
{
    q.Text = QStringLiteral("Which <B>relation</B> holds <HI>exactly</HI>?");
    for (int k = 0; k < q.ChoiceCount; ++k)
        q.Choices[k].Text = QStringLiteral("Answer number %1, with <I>some</I> words to wrap").arg(k + 1);
}

// The questions are added in the order of their slots.
inline void loadWorstTest(TestModel &m)
{
    ResetTestModel(m);
    ResetAnswerModel(CurrentTest().Answers, CurrentTest().States);

    fillChoices(builder::addChoice(m, false, 5, {}));
    builder::addTrueFalse(m, false).Text = QString(MaxTestTextChars, u'w');
    const QString nested = QStringLiteral("<B>deep");
    builder::addTrueFalse(m, false).Text = nested.repeated(MaxTestTextChars / nested.size());

    SequenceQuestion &s = builder::addSequence(m, true, MaxItems);
    s.Text = QStringLiteral("Match them");
    const QString item = manyWords();
    for (int k = 0; k < MaxItems; ++k) {
        s.Items[k] = {item, item};
        s.Pairs[k] = {item, item};
    }

    builder::addTrueFalse(m, false).Text = manyWords();
    builder::addTrueFalse(m, false).Text = QString(MaxTestTextChars, u'<');

    ChoiceQuestion &pictures = builder::addChoice(m, false, 5, {});
    fillChoices(pictures);
    for (int n = 0; n < 40; ++n)
        pictures.Text += largeFormula(n);

    // Less-than signs, which the sanitiser writes five characters long, and every gap filled with a
    // word the student inserted.
    QString gaps;
    for (int k = 1; k <= MaxKeywords; ++k) {
        gaps += KeywordGap(k);
        CurrentTest().Answers.KeywordAnswers[0][k - 1] = QStringLiteral("word");
    }
    builder::addCompletion(m, QStringList(MaxKeywords, QStringLiteral("word")),
                           QString(MaxTestTextChars - gaps.size(), u'<') + gaps)
        .Text = QStringLiteral("Complete the passage");
}

} // namespace worst
