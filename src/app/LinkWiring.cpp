/*
 * Connects the window's request signals to link operations, and the link's reports to the window's
 * slots. Most requests pass through askFor, which takes its snapshot when the signal fires, not
 * when the wiring is made. Cancelling a test request needs no snapshot and calls the link
 * directly.
 */
#include "app/LinkWiring.h"

#include "link/ServerLink.h"
#include "quiz/TestState.h"
#include "screen/TFormDom.h"
#include "shell/ClientState.h"

namespace {
void askFor(ServerLink &link, LinkOperation operation)
{
    link.ask(operation, SnapshotOf(Client(), CurrentTest().Model.Counts.QuestionCount));
}
} // namespace

void WireServerLink(TFormDom &window, ServerLink &link)
{
    ServerLink *l = &link;
    const std::pair<void (TFormDom::*)(), LinkOperation> asks[] = {
        {&TFormDom::connectionRequested, opConnect},
        {&TFormDom::testRequested, opRequestTest},
        {&TFormDom::answersDeliveryRequested, opSendAnswers},
        {&TFormDom::clearFilesRequested, opClearFiles},
        {&TFormDom::serverStopRequested, opStop},
        {&TFormDom::keepAliveRequested, opKeepAlive}, // a Test from the server only, never the example
    };
    for (const auto &[signal, operation] : asks) {
        // Copied by value into the lambda, because the array is gone once this function returns.
        const LinkOperation op = operation;
        QObject::connect(&window, signal, l, [l, op] { askFor(*l, op); });
    }
    // The snapshot taken now carries the counts the window's figure was made from.
    QObject::connect(&window, &TFormDom::progressReportRequested, l, [l](int) { askFor(*l, opProgress); });
    // The signal's number is dropped: the operation gets its data from the snapshot. The link is
    // the context object, so the connection ends with it.
    QObject::connect(&window, &TFormDom::testRestartRequested, l, [l](int) { askFor(*l, opRestartTest); });
    QObject::connect(&window, &TFormDom::testRequestCancelRequested, l, [l] { l->cancelTestRequest(); });
    QObject::connect(l, &ServerLink::connectionShown, &window, &TFormDom::ShowConnectionResult);
    QObject::connect(l, &ServerLink::attemptShown, &window, &TFormDom::ShowConnectAttempt);
    QObject::connect(l, &ServerLink::testNotice, &window, &TFormDom::ShowTestNotice);
    QObject::connect(l, &ServerLink::operationFinished, &window, &TFormDom::DoDialogAction);
}
