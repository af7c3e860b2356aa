/*
 * Builds the two writers a run calls, bound to the client's and the Test's own data.
 */
#include "run/RunSaving.h"

#include "quiz/AnswerFiles.h"
#include "quiz/TestState.h"
#include "shell/ClientState.h"

RunSaving FileSaving(const ClientState &client, const TestState &test)
{
    // The lambdas hold pointers, so each call writes the values of that moment; both objects must
    // outlive the returned RunSaving.
    const ClientState *c = &client;
    const TestState *s = &test;
    return {[c, s] {
                const AnswerFileHeader header{c->TestClosed,       c->CurrentQuestion,
                                              c->SessionStartText, s->Model.Header.TestTag,
                                              c->StudentName,      c->ClientId};
                return SaveAnswers(c->AnswersFilePath, header, s->Answers, s->States);
            },
            [c, s] { SaveTimes(c->TimesFilePath, s->Model, s->States); }};
}
