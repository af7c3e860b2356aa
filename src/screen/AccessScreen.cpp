/*
 * Turns the student's choice of access into a server address and port in the client state, then
 * emits serverChosen. Local access takes the stored address, or asks for one and stores it. Remote
 * access takes a teacher's code to remoteLookupRequested and waits until ShowLookupResult brings
 * the answer. The state is filled before serverChosen goes out, because the signal carries nothing
 * itself. Known teachers are kept in m_teachers, copied to the client state by publishTeachers and
 * listed in a box whose first item is only a prompt.
 */
#include "screen/AccessScreen.h"

#include "ui_AccessScreen.h"

#include "codec/Fields.h"
#include "codec/Seal.h"
#include "remote/LookupReply.h"
#include "screen/Captions.h"
#include "shell/ClientState.h"
#include "shell/SettingsFiles.h"
#include "shell/Texts.h"
#include "widgets/Announcer.h"
#include "widgets/SvgIcon.h"

#include <QKeyEvent>
#include <QLocale>

namespace {
// Used for local access alone: with remote access the port comes from the lookup's answer.
const QString LocalServerPort = QStringLiteral("6573");
} // namespace

AccessScreen::AccessScreen(Dialogs &dialogs, QWidget *window)
    : QFrame(window), ui(std::make_unique<Ui::AccessScreen>()), m_dialogs(dialogs),
      m_announcer(new Announcer(this))
{
    ui->setupUi(this);
    m_announcer->setObjectName(QStringLiteral("ErrorAnnouncer"));
    SetSvgIcons(this);
    showLanguageFlags();
    showWaiting(false);
    ui->LabelErrLocal->hide();
    hideRemoteError();
    keepDesignedWidths();
    connect(ui->ButtonInfoAcc, &QAbstractButton::clicked, this, &AccessScreen::informationRequested);
    connect(ui->ButtonProva, &QAbstractButton::clicked, this, &AccessScreen::exampleTestRequested);
    connect(ui->ButtonLocalAcc, &QAbstractButton::clicked, this, [this] { ButtonAccessModeClick(0); });
    connect(ui->ButtonRemoteAcc, &QAbstractButton::clicked, this, [this] { ButtonAccessModeClick(1); });
    // Connected before the index is set below, so a stored language that moves the box runs
    // ComboBoxLangChange during construction and loads its texts. Nobody outside can be connected
    // to languageChanged yet, hence the retranslate() at the end.
    connect(ui->ComboBoxLang, &QComboBox::currentIndexChanged, this, &AccessScreen::ComboBoxLangChange);
    ui->EditDocNew->installEventFilter(this);
    // A change from the designed index writes the language file.
    ui->ComboBoxLang->setCurrentIndex(Client().Language);
    // Comes after the language is set, because the list's first item is a text of that language.
    setUpTeacherList();
    retranslate();
}

AccessScreen::~AccessScreen() = default;

void AccessScreen::retranslate()
{
    ShowCaptions(this);
    ui->ComboBoxLang->setAccessibleName(TxtAccessibleLanguage);
    ui->ComboBoxDocProfile->setAccessibleName(TxtTeacherListLabel);
    ui->ComboBoxDocProfile->setPlaceholderText(TxtChooseTeacherItem); // shown while no profile is stored
    ui->EditDocNew->setAccessibleName(TxtNewTeacherCode);
}

// The language box shows each language with its flag, in the order of its items.
void AccessScreen::showLanguageFlags()
{
    const char *const flags[] = {"Flag_EN", "Flag_IT", "Flag_BR"};
    // Stops at the shorter of the two lists: a language added to the box without a flag here
    // simply shows no new icon.
    for (int i = 0; i < ui->ComboBoxLang->count() && i < int(std::size(flags)); ++i)
        ui->ComboBoxLang->setItemIcon(i, SvgIcon(PictureFile(QLatin1String(flags[i]))));
}

void AccessScreen::setUpTeacherList()
{
    ClientState &c = Client();
    // Clearing and filling the box moves its index; the blocker keeps those moves from being
    // signalled as choices of the student.
    const QSignalBlocker quiet(ui->ComboBoxDocProfile);
    ui->ComboBoxDocProfile->clear();
    ui->ComboBoxDocProfile->setEnabled(false);
    if (LeggiDocProFile(c.ProRemoteFilePath, DefaultCipherKey(), m_teachers)) {
        // The prompt takes item 0, so every teacher stands one place further down than in
        // TeacherCodes: with three teachers the box has four items, and item 3 is TeacherCodes[2].
        // GetUtenzaDoc relies on this shift.
        c.TeacherList = QStringList{TxtChooseTeacherItem} + m_teachers.listItems();
        publishTeachers();
        ui->ComboBoxDocProfile->setEnabled(true);
        ui->ComboBoxDocProfile->addItems(c.TeacherList);
    }
    // When the profiles could not be read the box stays disabled and empty, and index -1 lets its
    // placeholder text show.
    ui->ComboBoxDocProfile->setCurrentIndex(ui->ComboBoxDocProfile->count() > 0 ? 0 : -1);
}

// The three lists run in parallel, one index for one teacher, so they are copied together. Call
// this after each change of m_teachers: GetUtenzaDoc reads the codes from the client state, not
// from m_teachers.
void AccessScreen::publishTeachers()
{
    ClientState &c = Client();
    c.TeacherCodes = m_teachers.TeacherCodes;
    c.TeacherNames = m_teachers.TeacherNames;
    c.TeacherSurnames = m_teachers.TeacherSurnames;
}

void AccessScreen::showWaiting(bool waiting)
{
    ui->AniIndicatorWaitUpd->setEnabled(waiting);
    ui->AniIndicatorWaitUpd->setVisible(waiting);
}

void AccessScreen::enableExample(bool enabled)
{
    ui->ButtonProva->setEnabled(enabled);
}

bool AccessScreen::eventFilter(QObject *watched, QEvent *event)
{
    // The event still goes on to the edit below, which needs it to take the focus.
    if (watched == ui->EditDocNew && event->type() == QEvent::FocusIn)
        EditDocNewCanFocus();
    if (watched == ui->EditDocNew && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            EditDocNewKeyDown(key);
            // Enter ends here and does not reach the edit or its parents, so one press asks for
            // access once.
            return true;
        }
    }
    return QFrame::eventFilter(watched, event);
}

void AccessScreen::ComboBoxLangChange()
{
    ClientState &c = Client();
    const int index = ui->ComboBoxLang->currentIndex();
    // The box reports -1 when nothing is selected; that, or an item without a language, leaves the
    // language as it is.
    if (index < 0 || index >= int(ClientState::LanguageByComboIndex.size()))
        return;
    c.Language = ClientState::LanguageByComboIndex[index];
    // The texts must be loaded before languageChanged goes out, since its receivers read them at
    // once.
    SetLanguageTexts(c.Language);
    Q_EMIT languageChanged();
    // The prompt is an item of the list, not a caption, so retranslate() does not reach it and it
    // is replaced here. The choice goes back to the prompt as well: a teacher picked before the
    // change must be picked again.
    if (ui->ComboBoxDocProfile->isEnabled() && ui->ComboBoxDocProfile->count() > 0) {
        ui->ComboBoxDocProfile->setItemText(0, TxtChooseTeacherItem);
        ui->ComboBoxDocProfile->setCurrentIndex(0);
    }
    WriteLanguageFile(c.LangFilePath, c.Language);
}

void AccessScreen::ButtonAccessModeClick(int tag)
{
    ClientState &c = Client();
    ui->LabelErrLocal->hide();
    hideRemoteError();
    // Any tag other than 1 counts as local access.
    c.RemoteMode = tag == 1 ? 1 : 0;
    if (c.RemoteMode) {
        remoteAccess();
        return;
    }
    // The file wins over the address in memory; when it gives no text, the address already in the
    // client state is tried.
    const QString stored = ReadFirstLine(c.NetLocalFilePath);
    if (!stored.isEmpty())
        c.ServerIP = stored;
    if (IsValidIPAddress(c.ServerIP)) {
        useLocalServer();
        return;
    }
    // Asked only when neither source gave a valid address. The answer arrives later, in the
    // lambda, so nothing may follow this call that counts on an address.
    m_dialogs.input(
        TxtIPPromptTitle, TxtIPPromptLabel, NoServerAddress, [this](bool accepted, const QString &value) {
            if (!accepted)
                return; // Cancel changes nothing: the student presses the access button again
            if (!IsValidIPAddress(value)) { // taken as typed: an address with blanks is not an address
                showError(ui->LabelErrLocal, TxtIPInvalid);
                return;
            }
            Client().ServerIP = value;
            if (!WriteLines(Client().NetLocalFilePath, {value}))
                m_dialogs.show(Dialogs::Kind::Warning, TxtSettingsNotSaved); // connects all the same
            useLocalServer();
        });
}

// The teacher's code leads to the server through the remote lookup; the code TEST runs the example.
void AccessScreen::remoteAccess()
{
    const QString code = GetUtenzaDoc();
    // GetUtenzaDoc has already shown the reason.
    if (code.isEmpty())
        return;
    // The code arrives trimmed and in capitals, so " test " typed by the student matches too.
    if (code == QLatin1String("TEST")) {
        Q_EMIT exampleTestRequested();
        return;
    }
    showWaiting(true);
    Q_EMIT remoteLookupRequested(code);
}

void AccessScreen::useLocalServer()
{
    ui->LabelErrLocal->hide();
    Client().ServerPort = LocalServerPort;
    Q_EMIT serverChosen();
}

void AccessScreen::showError(QLabel *label, const QString &text)
{
    label->setText(text);
    label->show();
    m_announcer->announce(text);
}

void AccessScreen::EditDocNewCanFocus()
{
    if (ui->ComboBoxDocProfile->count() > 0)
        ui->ComboBoxDocProfile->setCurrentIndex(0);
}

void AccessScreen::EditDocNewKeyDown(int key)
{
    // Going through the button keeps Enter equal to a mouse click: click() does nothing while the
    // button is disabled.
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        ui->ButtonRemoteAcc->click();
}

QString AccessScreen::GetUtenzaDoc()
{
    ClientState &c = Client();
    const int k = ui->ComboBoxDocProfile->currentIndex();
    // A teacher picked from the list comes before any typed text, which is why focusing the edit
    // sets the list back to the prompt. Item 2 gives TeacherCodes[1]; item 0, or -1 for an empty
    // box, falls through to the typed code.
    if (k > 0 && k - 1 < c.TeacherCodes.size()) {
        c.TeacherCode = c.TeacherCodes[k - 1];
    } else {
        c.TeacherCode = QLocale().toUpper(ui->EditDocNew->text().trimmed());
        if (c.TeacherCode.isEmpty()) {
            showRemoteError(TxtChooseTeacher);
            return {};
        }
    }
    hideRemoteError();
    return c.TeacherCode;
}

// The remote error takes the whole width below the remote access; the screen grows to show it (see
// AccessScreenLayout.cpp).
void AccessScreen::showRemoteError(const QString &text)
{
    showError(ui->LabelErrRemote, text);
}

void AccessScreen::hideRemoteError()
{
    ui->LabelErrRemote->hide();
}

void AccessScreen::ShowLookupResult(const LookupResult &result)
{
    if (isHidden())
        return; // the student went another way meanwhile (local access, the example Test)
    showWaiting(false);
    if (result.Outcome != LookupOutcome::Found) {
        // The service's words are shown as written, never read as markup.
        ui->LabelErrRemote->setTextFormat(Qt::PlainText);
        showRemoteError(result.Outcome == LookupOutcome::ServiceMessage ? result.LookupMsg
                                                                        : TxtRemoteUnavailable);
        return;
    }
    ClientState &c = Client();
    // From here on the code is the one in the answer, not the one sent with the request.
    c.TeacherCode = result.TeacherCode;
    c.TeacherName = result.LookupTeacherName;
    c.TeacherSurname = result.LookupTeacherSurname;
    c.ServerIP = result.LookupServerIP;
    c.ServerPort = result.LookupServerPort;
    // The order matters: the teacher enters m_teachers first, then the client state's lists and
    // the file are both written from it.
    m_teachers.remember(c.TeacherCode, c.TeacherName, c.TeacherSurname);
    publishTeachers();
    if (!ScriviDocProFile(c.ProRemoteFilePath, DefaultCipherKey(), m_teachers))
        m_dialogs.show(Dialogs::Kind::Warning, TxtSettingsNotSaved); // connects all the same
    Q_EMIT serverChosen();
}
