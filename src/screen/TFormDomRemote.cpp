// The remote lookup's answer on the access screen: why it failed, or the teacher remembered for the
// next start and the connection to the teacher's server.
#include "screen/TFormDom.h"

#include "screen/TFormDomControls.h"

#include "codec/Seal.h"
#include "remote/LookupReply.h"
#include "shell/ClientState.h"
#include "shell/Texts.h"

void TFormDom::ShowLookupResult(const LookupResult &result)
{
    if (ui->PanelAccess->isHidden())
        return; // the student went another way meanwhile (local access, the example Test)
    ui->AniIndicatorWaitUpd->setEnabled(false);
    ui->AniIndicatorWaitUpd->hide();
    if (result.Outcome != LookupOutcome::Found) {
        // The service's words are shown as written, never read as markup.
        ui->LabelErrRemote->setTextFormat(Qt::PlainText);
        ui->LabelErrRemote->setText(result.Outcome == LookupOutcome::ServiceMessage ? result.LookupMsg
                                                                                    : TxtRemoteUnavailable);
        ui->LabelErrRemote->show();
        return;
    }
    ClientState &c = Client();
    c.TeacherCode = result.TeacherCode;
    c.TeacherName = result.LookupTeacherName;
    c.TeacherSurname = result.LookupTeacherSurname;
    c.ServerIP = result.LookupServerIP;
    c.ServerPort = result.LookupServerPort;
    m_teachers.remember(c.TeacherCode, c.TeacherName, c.TeacherSurname);
    publishTeachers();
    if (!ScriviDocProFile(c.ProRemoteFilePath, DefaultCipherKey(), m_teachers))
        m_dialogs.show(Dialogs::Kind::Warning, TxtSettingsNotSaved); // connects all the same
    LaunchConnThread();
}

void TFormDom::publishTeachers()
{
    ClientState &c = Client();
    c.TeacherCodes = m_teachers.TeacherCodes;
    c.TeacherNames = m_teachers.TeacherNames;
    c.TeacherSurnames = m_teachers.TeacherSurnames;
}
