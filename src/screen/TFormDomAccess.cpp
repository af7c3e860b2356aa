#include "screen/TFormDom.h"

#include "screen/TFormDomControls.h"

#include "codec/Fields.h"
#include "screen/InformationPanel.h"
#include "shell/ClientState.h"
#include "shell/SettingsFiles.h"
#include "shell/Texts.h"
#include "widgets/SvgIcon.h"

#include <QLocale>

void TFormDom::showInformationPanel()
{
    ensureNoticePanels();
    m_info->ButtonInfoWelClick();
}

void TFormDom::scanServerAddress()
{
    ensureNoticePanels();
    m_qrPanel->ButtonQRScanClick();
}

void TFormDom::switchCameraOff()
{
    if (m_qrPanel) // made with the first notice
        m_qrPanel->switchCameraOff();
}

void TFormDom::ButtonExpandClick()
{
    ClientState &c = Client();
    c.MenuExpanded = c.MenuExpanded ? 0 : 1;
    showToolsMenu();
}

// The welcome screen widens to show its tools menu, or narrows without it.
void TFormDom::showToolsMenu()
{
    const bool expanded = Client().MenuExpanded;
    ui->PanelMenu->setVisible(expanded);
    ui->ButtonExpand->setIcon(
        SvgIcon(PictureFile(expanded ? QStringLiteral("Hide") : QStringLiteral("Tools"))));
    ui->PanelWelcome->setFixedWidth(expanded ? 420 : 278);
}

void TFormDom::hideWelcomePanel()
{
    if (ui->PanelWelcome) // not made before a connection was started
        ui->PanelWelcome->hide();
}

void TFormDom::ButtonChangeLocalIPClick()
{
    ChangeServerLocalIP();
}

void TFormDom::ChangeServerLocalIP()
{
    const QString path = Client().NetLocalFilePath;
    const QString stored = ReadFirstLine(path);
    const QString current = stored.isEmpty() ? NoServerAddress : stored;
    m_dialogs.input(TxtIPPromptTitle, TxtIPPromptLabel, current,
                    [this, path, current](bool accepted, const QString &value) {
                        if (!accepted)
                            return; // Cancel changes nothing
                        if (value.isEmpty() || !IsValidIPAddress(value)) {
                            m_dialogs.show(Dialogs::Kind::Error, TxtIPInvalidOrUnchanged);
                        } else if (value == current) {
                            m_dialogs.show(Dialogs::Kind::Information, TxtIPNotChanged);
                        } else if (!WriteLines(path, {value})) {
                            m_dialogs.show(Dialogs::Kind::Error, TxtSettingsNotSaved);
                        } else {
                            m_dialogs.show(Dialogs::Kind::Information, TxtIPChangedRestart,
                                           [this] { Chiudi(); });
                        }
                    });
}

void TFormDom::ClearServiceFiles()
{
    m_dialogs.message(Dialogs::Kind::Warning, TxtFilesDeleteConfirm, Dialogs::Ok | Dialogs::Cancel,
                      Dialogs::Cancel, [this](Dialogs::Button pressed) {
                          if (pressed != Dialogs::Ok)
                              return;
                          if (DeleteFolderFiles(Client().WorkFolder))
                              m_dialogs.show(Dialogs::Kind::Information, TxtFilesDeleted);
                          else
                              m_dialogs.show(Dialogs::Kind::Error, TxtClearNotEnabled);
                      });
}

void TFormDom::EditDocNewCanFocus()
{
    if (ui->ComboBoxDocProfile->count() > 0)
        ui->ComboBoxDocProfile->setCurrentIndex(0);
}

void TFormDom::EditDocNewKeyDown(int key)
{
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        ui->ButtonRemoteAcc->click();
}

QString TFormDom::GetUtenzaDoc()
{
    ClientState &c = Client();
    const int k = ui->ComboBoxDocProfile->currentIndex();
    if (k > 0 && k - 1 < c.TeacherCodes.size()) {
        c.TeacherCode = c.TeacherCodes[k - 1];
    } else {
        c.TeacherCode = QLocale().toUpper(ui->EditDocNew->text().trimmed());
        if (c.TeacherCode.isEmpty()) {
            ui->LabelErrRemote->setText(TxtChooseTeacher);
            ui->LabelErrRemote->show();
            return {};
        }
    }
    ui->LabelErrRemote->hide();
    return c.TeacherCode;
}

void TFormDom::AskStudentName(std::function<void()> then)
{
    m_dialogs.input(TxtNamePromptTitle, TxtNamePromptLabel, QString(),
                    [then](bool accepted, const QString &text) {
                        if (!accepted || text.trimmed().isEmpty())
                            return;
                        Client().StudentName = QLocale().toUpper(text);
                        then();
                    });
}
