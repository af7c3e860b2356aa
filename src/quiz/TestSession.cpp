#include "TestSession.h"

#include <memory>

TestSession &Session()
{
    // On the heap: the model is too large for any stack, and lives until the process ends.
    static const std::unique_ptr<TestSession> session = [] {
        auto s = std::make_unique<TestSession>();
        ResetTestModel(s->Model);
        ResetAnswerModel(s->Answers, s->States);
        return s;
    }();
    return *session;
}
