// What the client taken through a timed Test until it is killed tells on its standard output, and an
// answer written as one word: the same word for what the student gave and for what an answers file
// holds, so the two are compared as they are.
#pragma once

#include "quiz/AnswerModel.h"
#include "quiz/TestModel.h"

#include <QByteArrayList>
#include <QStringList>

#include <cstdio>

// "running SLOT": a question is on screen (SLOT 0 when the recovered Test had none open).
// "closed SLOT OUTCOME WORD": the question was closed (OUTCOME 1 confirmed, 0 skipped) and the answers
// file saved with it; WORD is the answer given, "-" for a skip. "over": the Test is over.
inline void printReport(const QByteArray &line)
{
    std::fputs(line.constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout); // before anything else happens: a kill may come at any moment after
}

// The answer of the question in the slot: the marks of the display positions of a choice question
// ("01001"), 1 or 0 for true/false, the pair of each row of an ordering or matching question ("3.1.2"),
// the keywords of a completion question ("sun,,mars").
inline QByteArray answerWord(const TestModel &model, const AnswerModel &answers, int slot)
{
    const QuestionSlot s = model.slot(slot);
    const int q = s.FamilyIndex;
    QByteArrayList parts;
    switch (s.Type) {
    case SingleChoice:
    case MultipleChoice: {
        QByteArray marks;
        for (int k = 0; k < model.choiceQuestion(q).ChoiceCount; ++k)
            marks += char('0' + answers.ChoiceMarks[q - 1][k]);
        return marks;
    }
    case TrueFalse:
        return QByteArray::number(answers.TrueFalseAnswers[q - 1]);
    case Ordering:
    case Matching:
        for (int r = 0; r < model.sequenceQuestion(q).ItemCount; ++r)
            parts << QByteArray::number(answers.SequenceAnswers[q - 1][r]);
        return parts.join('.');
    case Completion:
        for (int k = 0; k < model.completionQuestion(q).KeywordCount; ++k)
            parts << answers.KeywordAnswers[q - 1][k].toUtf8();
        return parts.join(',');
    default:
        return "?";
    }
}
