/*
 * Drives the client window through its rendered states and questions Qt's accessibility interfaces
 * about what is on screen. The first test judges the names of focusable controls, the second the
 * roles and checked state of check boxes and the roles and names of panels. Mismatches are
 * gathered as text that starts with the state's file name and checked after the visit, so one run
 * lists them together. Both tests need the client that initTestCase prepares.
 */
#include "AccessibleTree.h"
#include "ScreenStates.h"
#include "app/ClientWindow.h"
#include "screen/TFormDom.h"

#include <QAccessibleInterface>
#include <QCheckBox>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

// What a screen reader meets in every rendered state: every control the keyboard reaches has a name,
// and an answer option is named by more than its letter; the options of one choice are radio buttons
// that tell whether they are chosen, those of many choices check boxes; the panels that ask something
// are named dialogs.
class TestScreenNames : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        // Set before PrepareClient, so that data paths looked up from this variable from then on
        // lead into the temporary folder.
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_home.path()));
        PrepareClient();
    }

    void everyReachableControlIsNamed()
    {
        // Anchored at both ends, so "B)" is a fault while "B) Rome" passes.
        static const QRegularExpression letterAlone(QStringLiteral("^[A-E]\\)$"));
        QStringList faults;
        VisitScreenStates(ScreenStates(), [&](const ScreenState &state, TFormDom &window) {
            for (const AccessibleControl &control : FocusableControls(window)) {
                if (control.Name.isEmpty())
                    faults << state.FileName + QStringLiteral(": %1 has no name").arg(control.ObjectName);
                else if (letterAlone.match(control.Name).hasMatch())
                    faults << state.FileName +
                                  QStringLiteral(": %1 is named by its letter alone").arg(control.ObjectName);
            }
        });
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }

    void optionsAndPanelsAreReadByTheirRoles()
    {
        QStringList faults;
        QSet<QString> radiosMet, dialogsMet;
        const char *const panels[] = {"PanelConferma", "PanelWarningGlo", "PanelEsitoInvio", "PanelEsito"};
        VisitScreenStates(ScreenStates(), [&](const ScreenState &state, TFormDom &window) {
            for (QCheckBox *box : window.findChildren<QCheckBox *>()) {
                // Boxes hidden in this state are skipped; isVisibleTo leaves out of account
                // whether the window itself is shown.
                if (!box->isVisibleTo(&window))
                    continue;
                // Radio options are QCheckBox objects too, so the object name decides the expected
                // role: "RadioButtonF" must read as a radio button, a box without that prefix as a
                // check box.
                const bool radio = box->objectName().startsWith(QLatin1String("RadioButton"));
                QAccessibleInterface *read = QAccessible::queryAccessibleInterface(box);
                if (read->role() != (radio ? QAccessible::RadioButton : QAccessible::CheckBox) ||
                    bool(read->state().checked) != box->isChecked())
                    faults << state.FileName + QStringLiteral(": %1 is read as role %2, checked %3")
                                                   .arg(box->objectName())
                                                   .arg(read->role())
                                                   .arg(bool(read->state().checked));
                if (radio)
                    radiosMet << box->objectName();
            }
            for (const char *name : panels) {
                auto *panel = window.findChild<QWidget *>(QLatin1String(name));
                if (!panel || !panel->isVisibleTo(&window))
                    continue;
                QAccessibleInterface *read = QAccessible::queryAccessibleInterface(panel);
                if (read->role() != QAccessible::Dialog || read->text(QAccessible::Name).isEmpty())
                    faults << state.FileName + QStringLiteral(": %1 is not a named dialog").arg(name);
                dialogsMet << QLatin1String(name);
            }
        });
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
        // Without these checks the test would pass with no faults if no state showed the controls.
        QVERIFY(radiosMet.contains(QStringLiteral("RadioButtonRispA")));
        QVERIFY(radiosMet.contains(QStringLiteral("RadioButtonF")));
        // The set keeps a name once however many states show it, so a size of 4 means each listed
        // panel was visible at least once.
        QCOMPARE(dialogsMet.size(), int(std::size(panels)));
    }

private:
    QTemporaryDir m_home;
};

QTEST_MAIN(TestScreenNames)
#include "tst_screen_names.moc"
