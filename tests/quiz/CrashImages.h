// Two answers files of the same Test that differ in every part, for the writer that is killed while
// it saves them in turn.
#pragma once

#include "quiz/AnswerFiles.h"

#include <memory>

inline QByteArray crashImage(int which)
{
    AnswerFileHeader header{quint8(which),
                            quint8(which + 1),
                            QStringLiteral("14/12/26 09:00"),
                            7,
                            QStringLiteral("ROSSI MARIO"),
                            QStringLiteral("AB12CD34")};
    auto answers = std::make_unique<AnswerModel>();
    auto states = std::make_unique<QuestionStates>();
    ResetAnswerModel(*answers, *states);
    for (int i = 1; i <= MaxQuestions; ++i)
        (*states)[i] = {quint8(which), quint8(which), 1000 * (i + which), 60000};
    // Long enough that a save takes a while, so the kill often lands in the middle of one.
    for (auto &words : answers->KeywordAnswers)
        for (QString &w : words)
            w = QString(60, QLatin1Char(which ? 'b' : 'a'));
    return SerializeAnswers(header, *answers, *states);
}
