// The student's looks: the text size keys and the tools menu's high-contrast entry, as a student
// uses them on the window, applied at once and kept.
#include "screen/AccessScreen.h"
#include "screen/ScreenLooks.h"
#include "screen/WelcomeScreen.h"
#include "shell/LookSettings.h"
#include "shell/SettingsFiles.h"
#include "shell/Texts.h"
#include "support/WindowFixture.h"

#include "RunDriver.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QCheckBox>
#include <QLabel>
#include <QTest>

namespace {

// The size a style rule of the application's sheet gives the instruction of a question.
int instructionPoints()
{
    const QString sheet = qApp->styleSheet();
    const qsizetype rule = sheet.indexOf(QLatin1String("#StaticTextIstruz {"));
    const qsizetype size = sheet.indexOf(QLatin1String("font-size:"), rule);
    return sheet.mid(size + 10, 4).trimmed().chopped(2).toInt();
}

// The welcome screen as a connection shows it, its tools menu opened with the keyboard.
QCheckBox *openToolsMenu(TFormDom &w)
{
    w.ensureWelcomePanel();
    w.findChild<AccessScreen *>()->hide();
    w.findChild<WelcomeScreen *>()->show();
    auto *expand = Control<QAbstractButton>(w, "ButtonExpand");
    expand->setFocus();
    QTest::keyClick(expand, Qt::Key_Space);
    return Control<QCheckBox>(w, "CheckBoxHighContrast");
}

} // namespace

class TestLookKeys : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { f = std::make_unique<WindowFixture>(); }
    void cleanup() { f.reset(); }

    void textSizeFollowsTheKeysAndIsKept_data()
    {
        QTest::addColumn<QList<int>>("keys"); // + larger, - smaller, 0 normal
        QTest::addColumn<int>("percent");
        QTest::newRow("one step larger") << QList<int>{'+'} << 125;
        QTest::newRow("the key that carries plus") << QList<int>{'=', '='} << 150;
        QTest::newRow("never above double") << QList<int>(6, '+') << 200;
        QTest::newRow("larger then smaller") << QList<int>{'+', '+', '-'} << 125;
        QTest::newRow("never below normal") << QList<int>{'-', '-'} << 100;
        QTest::newRow("back to normal") << QList<int>{'+', '+', '0'} << 100;
    }

    void textSizeFollowsTheKeysAndIsKept()
    {
        QFETCH(QList<int>, keys);
        QFETCH(int, percent);
        TFormDom &w = f->start();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        const int normal = instructionPoints();
        for (const int key : keys)
            QTest::keyClick(&w, Qt::Key(key), Qt::ControlModifier);
        QCOMPARE(instructionPoints(), qRound(normal * percent / 100.0));
        QCOMPARE(ReadLookSettings(Client().LookFilePath).TextPercent, percent);
        // The next start opens in the size chosen.
        f->start();
        QCOMPARE(instructionPoints(), qRound(normal * percent / 100.0));
    }

    void highContrastFromTheToolsMenu_data()
    {
        QTest::addColumn<quint8>("language");
        QTest::addColumn<QString>("name");
        QTest::newRow("English") << quint8(LanguageEnglish) << "High contrast";
        QTest::newRow("Italian") << quint8(LanguageItalian) << "Alto contrasto";
        QTest::newRow("Portuguese") << quint8(LanguagePortuguese) << "Alto contraste";
    }

    // Reached by the keyboard in the menu, the entry reads as a check box with its state; Space
    // switches the whole window's look at once, the file keeps it, and the next start opens in it
    // with the entry checked.
    void highContrastFromTheToolsMenu()
    {
        QFETCH(quint8, language);
        QVERIFY(WriteLanguageFile(Client().LangFilePath, language));
        TFormDom &w = f->start();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QCheckBox *entry = openToolsMenu(w);
        QVERIFY(entry->isVisible());
        RunDriver(w, RunDriver::Input::Keyboard).tabTo(entry);
        QTest::keyClick(entry, Qt::Key_Backtab); // the stop before it is in the menu too
        QVERIFY(Control<QWidget>(w, "PanelMenu")->isAncestorOf(QApplication::focusWidget()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), entry);

        QAccessibleInterface *said = QAccessible::queryAccessibleInterface(entry);
        QCOMPARE(said->role(), QAccessible::CheckBox);
        QTEST(said->text(QAccessible::Name), "name");
        QVERIFY(said->state().checkable);
        QVERIFY(!said->state().checked);

        QTest::keyClick(entry, Qt::Key_Space);
        QCOMPARE(qApp->styleSheet(), ScreenStyleSheet({true, NormalTextPercent}));
        QVERIFY(said->state().checked);
        QCOMPARE(ReadLookSettings(Client().LookFilePath), (LookSettings{true, NormalTextPercent}));

        // The text size changed since keeps the look chosen.
        QTest::keyClick(&w, Qt::Key_Plus, Qt::ControlModifier);
        QCOMPARE(ReadLookSettings(Client().LookFilePath), (LookSettings{true, 125}));

        TFormDom &again = f->start();
        QCOMPARE(qApp->styleSheet(), ScreenStyleSheet({true, 125}, SheetRules::Start));
        entry = openToolsMenu(again);
        QCOMPARE(qApp->styleSheet(), ScreenStyleSheet({true, 125})); // the welcome screen made
        QVERIFY(entry->isChecked());
        QVERIFY(QAccessible::queryAccessibleInterface(entry)->state().checked);
        entry->setFocus();
        QTest::keyClick(entry, Qt::Key_Space);
        QCOMPARE(qApp->styleSheet(), ScreenStyleSheet({false, 125}));
        QCOMPARE(ReadLookSettings(Client().LookFilePath), (LookSettings{false, 125}));
    }

    // The window once the layouts a change asked for have run: the access screen settles its columns in
    // a second pass, posted by the first.
    static QImage settledLook(QWidget &window)
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        return window.grab().toImage();
    }

    // The window at start, styled by the start's rules alone, looks as it does under the whole sheet,
    // in every look, with a control focused and the remote error shown.
    void startLooksAsWithTheWholeSheet_data()
    {
        QTest::addColumn<bool>("highContrast");
        QTest::addColumn<int>("percent");
        QTest::newRow("normal") << false << NormalTextPercent;
        QTest::newRow("high contrast") << true << NormalTextPercent;
        QTest::newRow("largest texts, high contrast") << true << 200;
    }

    void startLooksAsWithTheWholeSheet()
    {
        QFETCH(bool, highContrast);
        QFETCH(int, percent);
        const LookSettings looks{highContrast, percent};
        QVERIFY(WriteLookSettings(Client().LookFilePath, looks));
        TFormDom &w = f->start();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(qApp->styleSheet(), ScreenStyleSheet(looks, SheetRules::Start));
        Control<QWidget>(w, "ButtonLocalAcc")->setFocus();
        auto *error = Control<QLabel>(w, "LabelErrRemote");
        error->setText(QStringLiteral("Unknown teacher code."));
        error->show();
        const QImage start = settledLook(w);
        qApp->setStyleSheet(ScreenStyleSheet(looks));
        QCOMPARE(settledLook(w), start);
    }

    // The settings cannot be written (the file's folder is gone): what the student chose still holds
    // for the session, and each change starts from the one before, not from the file.
    void looksHoldWhenTheyCannotBeKept()
    {
        TFormDom &w = f->start();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        Client().LookFilePath = f->dataFile(QStringLiteral("gone/VeltQuizCL_Look.inf"));
        QCheckBox *entry = openToolsMenu(w);
        entry->setFocus();
        QTest::keyClick(entry, Qt::Key_Space);
        QTest::keyClick(&w, Qt::Key_Plus, Qt::ControlModifier);
        QTest::keyClick(&w, Qt::Key_Plus, Qt::ControlModifier);
        QCOMPARE(qApp->styleSheet(), ScreenStyleSheet({true, 150}));
        QVERIFY(!QFile::exists(Client().LookFilePath));
    }

private:
    std::unique_ptr<WindowFixture> f;
};

QTEST_MAIN(TestLookKeys)
#include "tst_lookkeys.moc"
