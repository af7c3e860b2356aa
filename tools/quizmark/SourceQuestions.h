// The question records of a Test source, one reader per family.
#pragma once

#include "SourceNode.h"
#include "quiz/TestModel.h"

#include <optional>

// The type code of a readable type name ("single", "multiple", "truefalse", "ordering", "matching",
// "completion").
std::optional<quint8> QuestionTypeOf(const QString &name);

// Each reader takes the question's node, whose "type" was already read; type tells single from
// multiple choice.
void ReadChoiceQuestion(const SourceNode &node, quint8 type, ChoiceQuestion &q);
void ReadTrueFalseQuestion(const SourceNode &node, TrueFalseQuestion &q);
void ReadSequenceQuestion(const SourceNode &node, SequenceQuestion &q);
void ReadCompletionQuestion(const SourceNode &node, CompletionQuestion &q);
