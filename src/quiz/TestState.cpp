#include "quiz/TestState.h"

#include <memory>

TestState &CurrentTest()
{
    // On the heap: the model is too large for any stack, and lives until the process ends.
    static const std::unique_ptr<TestState> state = [] {
        auto s = std::make_unique<TestState>();
        ResetTestModel(s->Model);
        ResetAnswerModel(s->Answers, s->States);
        return s;
    }();
    return *state;
}
