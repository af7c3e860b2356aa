// Any bytes as a Test file: the loader must refuse or accept them without reading out of bounds,
// and whatever it accepts must be safe to score.
#include "quiz/AnswerModel.h"
#include "quiz/Scoring.h"
#include "quiz/TestLoader.h"

#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const auto model = std::make_unique<TestModel>();
    static const auto answers = std::make_unique<AnswerModel>();
    static QuestionStates states{};
    ResetTestModel(*model);
    ResetAnswerModel(*answers, states);
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    if (ParseTestFile(bytes, *model)) {
        for (int i = 1; i <= model->Counts.QuestionCount; ++i)
            states[i].Outcome = 1;
        EvaluateTest(*model, states, *answers);
        AssegnaTempiMax(*model, states);
    }
    return 0;
}
