#include "AccessibleTree.h"
#include "ScreenStates.h"
#include "app/ClientWindow.h"
#include "screen/TFormDom.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

// What a screen reader meets in every rendered state: every control the keyboard reaches has a name,
// and an answer option is named by more than its letter.
class TestScreenNames : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_home.path()));
        PrepareClient();
    }

    void everyReachableControlIsNamed()
    {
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

private:
    QTemporaryDir m_home;
};

QTEST_MAIN(TestScreenNames)
#include "tst_screen_names.moc"
