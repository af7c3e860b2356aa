// The student's road to a Test from a teacher's server on this machine: local access to 127.0.0.1,
// then the Test requested for a name, or a Test recovered by its code. The waits are bounded.
#pragma once

#include "screen/TFormDom.h"
#include "shell/ClientState.h"
#include "shell/ScriptedDialogs.h"
#include "shell/SettingsFiles.h"
#include "support/Control.h"

#include <QAbstractButton>
#include <QtTest>

// The welcome screen is made once a connection starts, which a remote lookup may still be delaying.
inline void waitUntilTestCanBeAsked(TFormDom &w)
{
    const auto requestUsable = [&w] {
        const auto *request = w.findChild<QAbstractButton *>(QStringLiteral("ButtonRichiedi"));
        return request && request->isEnabled();
    };
    QTRY_VERIFY_WITH_TIMEOUT(requestUsable(), 15000);
}

// Presses LOCAL Access, typing the address when none is stored yet; returns once the Test may be asked.
inline void accessLocalServer(TFormDom &w, ScriptedDialogs &dialogs)
{
    if (ReadFirstLine(Client().NetLocalFilePath).isEmpty())
        dialogs.answerInput(QStringLiteral("127.0.0.1"));
    QTest::mouseClick(Control<QAbstractButton>(w, "ButtonLocalAcc"), Qt::LeftButton);
    waitUntilTestCanBeAsked(w);
}

// Starts connecting as both access modes end, to 127.0.0.1 on a port of the test's choosing, so that a
// test need not hold the port of local access.
inline void connectToPort(TFormDom &w, quint16 port)
{
    ClientState &c = Client();
    c.RemoteMode = 0;
    c.ServerIP = QStringLiteral("127.0.0.1");
    c.ServerPort = QString::number(port);
    w.LaunchConnThread();
}

// connectToPort, then returns once the Test may be asked.
inline void accessServerOnPort(TFormDom &w, quint16 port)
{
    connectToPort(w, port);
    waitUntilTestCanBeAsked(w);
}

// Asks for the Test under the name as typed; returns once its first question is on screen.
inline void requestTestAs(TFormDom &w, ScriptedDialogs &dialogs, const QString &typedName)
{
    dialogs.answerInput(typedName);
    QTest::mouseClick(Control<QAbstractButton>(w, "ButtonRichiedi"), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(Client().CurrentQuestion, quint8(1), 15000);
}

// The recovery as a student goes through it: the introduction, the code typed, the branch's question,
// each answered OK.
inline void recoverByCode(TFormDom &w, ScriptedDialogs &dialogs, const QString &typed)
{
    dialogs.answerMessage(Dialogs::Ok);
    dialogs.answerInput(typed);
    dialogs.answerMessage(Dialogs::Ok);
    QTest::mouseClick(Control<QAbstractButton>(w, "ButtonRiinvia"), Qt::LeftButton);
}
