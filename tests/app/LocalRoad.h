// The student's road to a Test from a teacher's server on this machine: local access to 127.0.0.1,
// then the Test requested for a name. Both wait (bounded) for what the server's replies bring.
#pragma once

#include "ClientState.h"
#include "ScriptedDialogs.h"
#include "SettingsFiles.h"
#include "TFormDom.h"
#include "TFormDomControls.h"

#include <QtTest>

// Presses LOCAL Access, typing the address when none is stored yet; returns once the Test may be asked.
inline void accessLocalServer(TFormDom &w, ScriptedDialogs &dialogs)
{
    if (ReadFirstLine(Client().NetLocalFilePath).isEmpty())
        dialogs.answerInput(QStringLiteral("127.0.0.1"));
    QTest::mouseClick(w.controls().ButtonLocalAcc, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(w.controls().ButtonRichiedi && w.controls().ButtonRichiedi->isEnabled(), 15000);
}

// Asks for the Test under the name as typed; returns once its first question is on screen.
inline void requestTestAs(TFormDom &w, ScriptedDialogs &dialogs, const QString &typedName)
{
    dialogs.answerInput(typedName);
    QTest::mouseClick(w.controls().ButtonRichiedi, Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(Client().CurrentQuestion, quint8(1), 15000);
}
