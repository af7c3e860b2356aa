/*
 * Drives the main form the way a student would and compares what is shown, the global Client()
 * values and the files left in the data folder. A test writes the files that startup should find,
 * calls start() on the fixture, works controls looked up by object name, then reads the results
 * back. A second start() within one test stands for a restart over the same files, so controls are
 * looked up again after it. Dialog answers are scripted, and have to be set before the action that
 * opens the dialog.
 */
#include "TestScreenControls.h"
#include "support/FileBytes.h"
#include "support/WindowFixture.h"

#include "screen/AccessScreen.h"
#include "shell/Identity.h"
#include "shell/SettingsFiles.h"
#include "shell/TeacherProfiles.h"
#include "shell/Texts.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Receives the addresses the window asks the desktop to open.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    // Compared as a whole list, so a second request for the same address would fail the test too.
    QList<QUrl> opened;
public Q_SLOTS:
    // Has to stay a slot: QDesktopServices finds its handler by the name "open" through the
    // meta-object.
    void open(const QUrl &url) { opened << url; }
};

} // namespace

class FormDomTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<WindowFixture> f;

private Q_SLOTS:
    // QtTest runs this before each test function and again before each data row, so rows do not
    // share a fixture.
    void init() { f = std::make_unique<WindowFixture>(); }
    // Runs even when a failed check returned early from the test, so the old fixture is gone
    // before the next one is made.
    void cleanup() { f.reset(); }

    // Nothing is written before start() here, so every value and file checked is a default or was
    // made by the start itself.
    void firstStartOfANewUser()
    {
        TFormDom &w = f->start();
        QVERIFY(Control<QWidget>(*f->window, "PanelAccess")->isVisibleTo(&w));
        QVERIFY(!w.findChild<QWidget *>(QStringLiteral("PanelWelcome"))); // made with the first connection
        QVERIFY(!QuestionPageShown(w));
        QCOMPARE(w.windowTitle(), QStringLiteral("Veltro Quizmark CLIENT"));
        QCOMPARE(Control<QAbstractButton>(*f->window, "ButtonProva")->text(), QStringLiteral("Example TEST"));
        // The language file holds the combo box index and a newline; 0 is English.
        QCOMPARE(fileBytes(f->dataFile(QStringLiteral("VeltQuizCL_Lang.inf"))), QByteArray("0\n"));
        QVERIFY(QFileInfo(f->dataFile(QStringLiteral("History"))).isDir());
        const QStringList examples = QDir(Client().WorkFolder).entryList(QDir::Files);
        // entryList sorts by name unless told otherwise, so this literal has to stay in
        // alphabetical order.
        QCOMPARE(examples, (QStringList{"prova_en.vqty", "prova_it.vqty", "prova_pt.vqty"}));

        // One line ended by a newline splits into its text and an empty tail, which is why the
        // size expected is 2.
        const QList<QByteArray> idLines =
            fileBytes(f->dataFile(QStringLiteral("VeltQuizCL_IDStud.inf"))).split('\n');
        QCOMPARE(idLines.size(), 2);
        QString id;
        // The identifier is stored sealed. Unsealing reports success apart from the text it
        // yields, and that text must equal the identifier held in memory.
        QVERIFY(UnsealText(QString::fromLatin1(idLines[0]), DefaultCipherKey(), id));
        QVERIFY(IsValidClientId(id));
        QCOMPARE(Client().ClientId, id);
        // The value in use while no server address is stored; the address dialog also offers it as
        // its initial text.
        QCOMPARE(Client().ServerIP, QStringLiteral("*.*.*.*"));
        QCOMPARE(Client().NoServerSession, quint8(1));
    }

    void secondStartKeepsIdentifierAndLanguage()
    {
        f->start();
        // Kept as a copy, since the second start sets up the same global Client() again.
        const QString id = Client().ClientId;
        QVERIFY(IsValidClientId(id));
        // Picking a language takes effect at once: the file goes from 0 to 2 and the buttons
        // already on screen are relabelled.
        Control<QComboBox>(*f->window, "ComboBoxLang")->setCurrentIndex(2);
        QCOMPARE(fileBytes(f->dataFile(QStringLiteral("VeltQuizCL_Lang.inf"))), QByteArray("2\n"));
        QCOMPARE(Control<QAbstractButton>(*f->window, "ButtonProva")->text(), TxtExampleTest);
        // The Txt values change with the language, so the comparison above would also hold if
        // nothing had been translated. This check rules that out.
        QVERIFY(TxtExampleTest != QStringLiteral("Example TEST"));

        TFormDom &w = f->start();
        QCOMPARE(Client().Language, quint8(2));
        QCOMPARE(Control<QComboBox>(*f->window, "ComboBoxLang")->currentIndex(), 2);
        w.ensureNoticePanels(); // made on first need, in the language of the moment
        QCOMPARE(f->control<QLabel>("LabelFixEsito")->text(), QStringLiteral("RESULTADO"));
        QCOMPARE(Client().ClientId, id);
    }

    // A start only reads the language, while a choice in the combo box writes it. The second line,
    // "kept", would vanish if startup wrote the file anew.
    void startInItalianLeavesTheLanguageFile()
    {
        QVERIFY(WriteLines(f->dataFile(QStringLiteral("VeltQuizCL_Lang.inf")), {"1", "kept"}));
        f->start().ensureNoticePanels();
        QCOMPARE(f->control<QLabel>("LabelFixEsito")->text(), QStringLiteral("ESITO"));
        QCOMPARE(fileBytes(f->dataFile(QStringLiteral("VeltQuizCL_Lang.inf"))), QByteArray("1\nkept\n"));
    }

    // The example files are put back at any start that finds one absent, not just at the first.
    void restoresADeletedExampleTest()
    {
        f->start();
        // The name is appended directly, so WorkFolder has to end with a separator.
        const QString example = Client().WorkFolder + QStringLiteral("prova_it.vqty");
        QVERIFY(QFile::remove(example));
        f->start();
        QVERIFY(QFileInfo::exists(example));
    }

    // An empty "stored" means no address file exists before the start. "message" holds the
    // identifier of a text, not its words, and is empty when no message is expected.
    void changesTheServerAddress_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("typed"); // false: the dialog is cancelled
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("finalStored");
        QTest::addColumn<bool>("closed");

        // The one row that ends with the window closed: a changed address takes effect through a
        // restart.
        QTest::newRow("new address") << "10.0.0.5" << true << "192.168.1.20"
                                     << "TxtIPChangedRestart"
                                     << "192.168.1.20" << true;
        // A valid address equal to the stored one gets a message of its own and leaves the window
        // open.
        QTest::newRow("same address") << "10.0.0.5" << true << "10.0.0.5"
                                      << "TxtIPNotChanged"
                                      << "10.0.0.5" << false;
        QTest::newRow("three parts") << "10.0.0.5" << true << "192.168.1"
                                     << "TxtIPInvalidOrUnchanged"
                                     << "10.0.0.5" << false;
        // With no file beforehand, a refused address must not create one with content: the first
        // line still reads as empty.
        QTest::newRow("letters") << "" << true << "abc.1.2.3"
                                 << "TxtIPInvalidOrUnchanged"
                                 << "" << false;
        // Four numeric parts are not enough; 300 exceeds the 255 an address part can hold.
        QTest::newRow("part above 255") << "10.0.0.5" << true << "300.1.1.1"
                                        << "TxtIPInvalidOrUnchanged"
                                        << "10.0.0.5" << false;
        QTest::newRow("cancelled") << "10.0.0.5" << false << ""
                                   << ""
                                   << "10.0.0.5" << false;
    }

    void changesTheServerAddress()
    {
        QFETCH(QString, stored);
        QFETCH(bool, typed);
        QFETCH(QString, value);
        QFETCH(QString, message);
        const QString file = f->dataFile(QStringLiteral("VeltQuizCL_NetLocal.inf"));
        if (!stored.isEmpty())
            QVERIFY(WriteLines(file, {stored, "more lines"}));
        TFormDom &w = f->start();
        // Set before the click, because click() runs the handler, dialog included, before it
        // returns.
        typed ? f->dialogs.answerInput(value) : f->dialogs.cancelInput();
        w.ensureWelcomePanel();
        Control<QAbstractButton>(w, "ButtonChangeLocalIP")->click();

        QCOMPARE(f->dialogs.lastInitial, stored.isEmpty() ? QStringLiteral("*.*.*.*") : stored);
        // The text is looked up after the click, so the words expected are those of the language
        // in force. An empty identifier skips the lookup and expects no message at all.
        const QString expected = message.isEmpty() ? QString() : *[&] {
            for (const TextEntry &e : AllTexts())
                if (QLatin1String(e.id) == message)
                    return e.text;
            return static_cast<QString *>(nullptr);
        }();
        QCOMPARE(f->dialogs.messages.isEmpty() ? QString() : f->dialogs.messages.last().text, expected);
        // QTEST compares with the named column of the current row. Just the first line counts
        // here, as the file may hold more.
        QTEST(ReadFirstLine(file), "finalStored");
        QTEST(!w.isVisible(), "closed");
    }

    // Clearing needs both the server's grant and the student's confirmation. The same granted
    // result is passed twice, so the dialog answer alone makes the difference.
    void clearsTheTestFilesOnlyWhenConfirmed()
    {
        TFormDom &w = f->start();
        const QString work = Client().WorkFolder;
        // A subfolder of the work folder, there to show that clearing removes files and leaves
        // folders.
        QDir().mkpath(work + QStringLiteral("keep"));
        w.ensureWelcomePanel();
        // Built by hand in place of a server reply, so no connection is needed.
        LinkResult granted;
        granted.Operation = opClearFiles;
        granted.ClearGranted = true;
        f->dialogs.answerMessage(Dialogs::Cancel);
        w.DoDialogAction(granted);
        // The three example tests placed by the start are still there after Cancel.
        QCOMPARE(QDir(work).entryList(QDir::Files).size(), 3);

        f->dialogs.answerMessage(Dialogs::Ok);
        w.DoDialogAction(granted);
        QCOMPARE(QDir(work).entryList(QDir::Files).size(), 0);
        QVERIFY(QFileInfo(work + QStringLiteral("keep")).isDir());
        QCOMPARE(f->dialogs.messages.last().text, TxtFilesDeleted);
        // The identifier lies outside the work folder and has to outlive the clearing, or the
        // workstation would lose its identity.
        QVERIFY(QFileInfo::exists(f->dataFile(QStringLiteral("VeltQuizCL_IDStud.inf"))));
    }

    void takesTheTeacherCode()
    {
        TeacherProfiles stored;
        stored.remember(QStringLiteral("ROSSI01"), QStringLiteral("Mario"), QStringLiteral("Rossi"));
        // Written before start(), which fills the teacher list from this file.
        QVERIFY(ScriviDocProFile(f->dataFile(QStringLiteral("VeltQuizCL_ProRemote.inf")), DefaultCipherKey(),
                                 stored));
        TFormDom &w = f->start();
        AccessScreen &access = *Control<AccessScreen>(w, "PanelAccess");
        auto *teachers = Control<QComboBox>(w, "ComboBoxDocProfile");
        auto *typed = Control<QLineEdit>(w, "EditDocNew");
        auto *error = Control<QLabel>(w, "LabelErrRemote");
        QVERIFY(teachers->isEnabled());
        // Entry 0 is the placeholder, so the first stored teacher is entry 1, shown as first name,
        // surname, bar and code.
        QCOMPARE(teachers->itemText(1), QStringLiteral("Mario Rossi | ROSSI01"));

        // With neither a teacher chosen nor a code typed, the call returns an empty string and
        // shows the error label as a side effect.
        QCOMPARE(access.GetUtenzaDoc(), QString());
        QVERIFY(error->isVisibleTo(&w));
        QCOMPARE(error->text(), TxtChooseTeacher);

        // The typed code is trimmed and put in upper case, "  ab12x " giving "AB12X", and a
        // successful call hides the earlier error.
        typed->setText(QStringLiteral("  ab12x "));
        QCOMPARE(access.GetUtenzaDoc(), QStringLiteral("AB12X"));
        QVERIFY(!error->isVisibleTo(&w));

        teachers->setCurrentIndex(1); // a chosen teacher wins over a typed code
        QCOMPARE(access.GetUtenzaDoc(), QStringLiteral("ROSSI01"));
        // Going to the typed field puts the list back on its placeholder; otherwise the chosen
        // teacher would go on overriding what is typed.
        access.EditDocNewCanFocus();
        QCOMPARE(teachers->currentIndex(), 0);

        QSignalSpy remote(Control<QAbstractButton>(w, "ButtonRemoteAcc"), &QAbstractButton::clicked);
        typed->setFocus();
        // Return in the code field has to act as one click of the remote access button, not two.
        QTest::keyClick(typed, Qt::Key_Return);
        QCOMPARE(remote.count(), 1);
    }

    // A language switch drops the chosen teacher: the selection returns to entry 0 with its new
    // wording, while the stored teacher stays at entry 1 unchanged.
    void languageSwitchRenamesTheTeacherPlaceholder()
    {
        TeacherProfiles stored;
        stored.remember(QStringLiteral("X1"), QStringLiteral("Ana"), QStringLiteral("Silva"));
        QVERIFY(ScriviDocProFile(f->dataFile(QStringLiteral("VeltQuizCL_ProRemote.inf")), DefaultCipherKey(),
                                 stored));
        f->start();
        Control<QComboBox>(*f->window, "ComboBoxDocProfile")->setCurrentIndex(1);
        Control<QComboBox>(*f->window, "ComboBoxLang")->setCurrentIndex(1);
        QCOMPARE(Control<QComboBox>(*f->window, "ComboBoxDocProfile")->currentIndex(), 0);
        QCOMPARE(Control<QComboBox>(*f->window, "ComboBoxDocProfile")->itemText(0), TxtChooseTeacherItem);
        QCOMPARE(Control<QComboBox>(*f->window, "ComboBoxDocProfile")->itemText(1),
                 QStringLiteral("Ana Silva | X1"));
    }

    void withoutProfilesTheTeacherListIsDisabled()
    {
        f->start();
        QVERIFY(!Control<QComboBox>(*f->window, "ComboBoxDocProfile")->isEnabled());
        // Without profiles even the placeholder is left out, so the count is 0 and not 1.
        QCOMPARE(Control<QComboBox>(*f->window, "ComboBoxDocProfile")->count(), 0);
    }

    void asksTheStudentName_data()
    {
        QTest::addColumn<bool>("typed");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("continues");
        QTest::addColumn<QString>("name");
        // The name is put in upper case, accented letters included, but unlike the teacher code it
        // keeps its outer blanks.
        QTest::newRow("name") << true << " rossi mário " << true << " ROSSI MÁRIO ";
        // Blanks alone count as no name: the continuation is not called and StudentName stays
        // empty.
        QTest::newRow("blanks only") << true << "   " << false << "";
        // The "x" is never entered; it marks that a cancelled dialog leaves no name behind.
        QTest::newRow("cancelled") << false << "x" << false << "";
    }

    void asksTheStudentName()
    {
        QFETCH(bool, typed);
        QFETCH(QString, text);
        TFormDom &w = f->start();
        typed ? f->dialogs.answerInput(text) : f->dialogs.cancelInput();
        bool continued = false;
        // The flag is read right after the call, so the continuation has to run before
        // AskStudentName returns.
        w.AskStudentName([&continued] { continued = true; });
        QTEST(continued, "continues");
        QTEST(Client().StudentName, "name");
        QCOMPARE(f->dialogs.inputTitles.last(), TxtNamePromptTitle);
    }

    void toolsMenuAndInformationPanel()
    {
        TFormDom &w = f->start();
        w.ensureWelcomePanel();
        // The panels are swapped by hand, as no connection is made that would bring up the welcome
        // panel.
        Control<QWidget>(*f->window, "PanelAccess")->hide();
        Control<QWidget>(*f->window, "PanelWelcome")->show();
        QCOMPARE(Control<QWidget>(*f->window, "PanelWelcome")->width(), 278);
        Control<QAbstractButton>(*f->window, "ButtonExpand")->click();
        QVERIFY(Control<QWidget>(*f->window, "PanelMenu")->isVisibleTo(&w));
        // The open menu widens the panel from 278 to 420; the next click on the same button hides
        // the menu again.
        QCOMPARE(Control<QWidget>(*f->window, "PanelWelcome")->width(), 420);
        Control<QAbstractButton>(*f->window, "ButtonExpand")->click();
        QVERIFY(!Control<QWidget>(*f->window, "PanelMenu")->isVisibleTo(&w));

        Control<QAbstractButton>(*f->window, "ButtonInfoWel")->click();
        QVERIFY(Control<QWidget>(w, "PanelInfo")->isVisibleTo(&w));
        QVERIFY(Control<QLabel>(w, "LabelVersion")->text().endsWith(QStringLiteral("1.0.0 - 64 bit")));
        Control<QAbstractButton>(w, "ButtonChiudiInfo")->click();
        QVERIFY(!Control<QWidget>(w, "PanelInfo")->isVisibleTo(&w));

        UrlCatcher catcher;
        // Catches https addresses only, so AuthorURL must use that scheme for the click to be
        // recorded here and not open a browser.
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "open");
        QTest::mouseClick(Control<QLabel>(w, "ImageBrand"), Qt::LeftButton);
        // Undone before the comparison, which returns from the test on failure, so the
        // registration ends on a failing run too.
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        QCOMPARE(catcher.opened, QList<QUrl>{QUrl(Client().AuthorURL)});
    }

    // With a session, closing takes two steps: the first Chiudi() asks for the server's leave by
    // signal and keeps the window, and a later one closes it once leave is given.
    void closingWaitsForTheServersLeave()
    {
        TFormDom &w = f->start();
        QSignalSpy stop(&w, &TFormDom::serverStopRequested);
        // A hand-made result with Connected set is enough for the form to behave as if it had a
        // session.
        LinkResult connected;
        connected.Connected = true;
        w.ShowConnectionResult(connected);
        w.Chiudi();
        QVERIFY(w.isVisible());
        QCOMPARE(stop.count(), 1);
        w.Chiudi(); // the server is being asked already
        QCOMPARE(stop.count(), 1);

        // Set directly in place of the server's consent; Chiudi() has to be called again to act on
        // it.
        Client().StopAccepted = 1;
        w.Chiudi();
        QVERIFY(!w.isVisible());
    }

    // No connection result is shown to the form, so there is nobody to ask: it closes at the first
    // call without emitting the stop request.
    void closesAtOnceWithoutASession()
    {
        TFormDom &w = f->start();
        QSignalSpy stop(&w, &TFormDom::serverStopRequested);
        w.Chiudi();
        QVERIFY(!w.isVisible());
        QCOMPARE(stop.count(), 0);
    }

    // Gives a screen reader something to say for each keyboard-reachable, named control of both
    // panels, in all three languages.
    void everyControlOfTheAccessScreenIsNamed()
    {
        for (quint8 language : {0, 1, 2}) {
            f->start().ensureWelcomePanel();
            Control<QComboBox>(*f->window, "ComboBoxLang")->setCurrentIndex(language);
            for (QWidget *panel : {static_cast<QWidget *>(Control<QWidget>(*f->window, "PanelAccess")),
                                   static_cast<QWidget *>(Control<QWidget>(*f->window, "PanelWelcome"))})
                for (QWidget *control : panel->findChildren<QWidget *>()) {
                    if (!(control->focusPolicy() & Qt::TabFocus) || control->objectName().isEmpty())
                        continue; // not reachable by keyboard, or a part of a control (a combo box's list)
                    // A button without an accessible name is announced by its text, so the text
                    // will do. Other controls, such as line edits, need an accessible name.
                    const auto *button = qobject_cast<QAbstractButton *>(control);
                    const QString name = control->accessibleName().isEmpty() && button
                                             ? button->text()
                                             : control->accessibleName();
                    // Trimmed, so a name of blanks fails; the message gives the object name of the
                    // control at fault.
                    QVERIFY2(!name.trimmed().isEmpty(), qPrintable(control->objectName()));
                }
        }
    }

    // Checks the relative order only: widgets in the focus chain that are not in the expected list
    // are passed over.
    void tabOrderFollowsTheAccessScreen()
    {
        TFormDom &w = f->start();
        const QList<QWidget *> expected{Control<QComboBox>(*f->window, "ComboBoxLang"),
                                        Control<QAbstractButton>(*f->window, "ButtonInfoAcc"),
                                        Control<QAbstractButton>(*f->window, "ButtonProva"),
                                        Control<QAbstractButton>(*f->window, "ButtonLocalAcc"),
                                        Control<QComboBox>(*f->window, "ComboBoxDocProfile"),
                                        Control<QLineEdit>(*f->window, "EditDocNew"),
                                        Control<QAbstractButton>(*f->window, "ButtonRemoteAcc")};
        QStringList order;
        QWidget *at = Control<QComboBox>(*f->window, "ComboBoxLang");
        // The focus chain is a ring without an end, so the walk stops once all seven are found or
        // after 40 steps. A control absent from the chain then shows as a shorter list.
        for (int i = 0; i < 40 && order.size() < expected.size(); ++i, at = at->nextInFocusChain())
            if (expected.contains(at))
                order << at->objectName();
        // Names are compared instead of pointers, so a failure prints something readable.
        QStringList names;
        for (QWidget *e : expected)
            names << e->objectName();
        QCOMPARE(order, names);
        Q_UNUSED(w);
    }
};

// Supplies main() with the application object that widgets need. The moc include after it is
// required because Q_OBJECT classes are defined in this source file.
QTEST_MAIN(FormDomTest)
#include "tst_formdom.moc"
