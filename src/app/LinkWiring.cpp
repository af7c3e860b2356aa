#include "app/LinkWiring.h"

#include "link/ServerLink.h"
#include "link/Supervision.h"
#include "quiz/TestState.h"
#include "screen/TFormDom.h"
#include "shell/ClientState.h"

#include <memory>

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
    };
    for (const auto &[signal, operation] : asks) {
        const LinkOperation op = operation;
        QObject::connect(&window, signal, l, [l, op] { askFor(*l, op); });
    }
    // The snapshot taken now carries the counts the window's figure was made from.
    QObject::connect(&window, &TFormDom::progressReportRequested, l, [l](int) { askFor(*l, opProgress); });
    QObject::connect(&window, &TFormDom::testRestartRequested, l, [l](int) { askFor(*l, opRestartTest); });
    // A Test from the server, received or resumed, starts the keep-alive; the example Test never does.
    auto testReceived = std::make_shared<bool>(false);
    QObject::connect(l, &ServerLink::operationFinished, &window, [testReceived](const LinkResult &r) {
        if ((r.Operation == opRequestTest && r.Test) || r.Operation == opRestartTest)
            *testReceived = true;
    });
    QObject::connect(&window.TimerAlive, &QTimer::timeout, l, [l, testReceived] {
        if (KeepAliveDue(Client().NoServerSession, *testReceived))
            askFor(*l, opKeepAlive);
    });
    QObject::connect(&window, &TFormDom::testRequestCancelRequested, l, [l] { l->cancelTestRequest(); });
    QObject::connect(l, &ServerLink::connectionShown, &window, &TFormDom::ShowConnectionResult);
    QObject::connect(l, &ServerLink::attemptShown, &window, &TFormDom::ShowConnectAttempt);
    QObject::connect(l, &ServerLink::testNotice, &window, &TFormDom::ShowTestNotice);
    QObject::connect(l, &ServerLink::operationFinished, &window, &TFormDom::DoDialogAction);
}
