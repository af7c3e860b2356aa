#include "ScreenStates.h"
#include "TextFit.h"
#include "app/ClientWindow.h"
#include "screen/TFormDom.h"

#include <QTemporaryDir>
#include <QTest>

// No text of any rendered state is cut: every label, button and check box shows its whole text, at the
// largest text size, in every language and in a window as small as a scaled screen leaves.
class TestScreenFit : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void noTextIsCut()
    {
        const QTemporaryDir home; // the workstation's files, never the user's own
        QVERIFY(home.isValid());
        qputenv("XDG_DATA_HOME", QFile::encodeName(home.path()));
        PrepareClient();
        QStringList faults;
        VisitScreenStates(AllScreenStates(), [&](const ScreenState &state, TFormDom &window) {
            for (const CutText &cut : CutTexts(window))
                faults << state.FileName + QStringLiteral(": ") + cut.ObjectName + QStringLiteral(" cut, ") +
                              cut.Why;
        });
        for (const QString &fault : std::as_const(faults))
            qWarning().noquote() << fault; // a failure's message is cut short, the list would be
        QVERIFY2(faults.isEmpty(),
                 qPrintable(QStringLiteral("%1 texts cut, listed above").arg(faults.size())));
    }
};

QTEST_MAIN(TestScreenFit)
#include "tst_screen_fit.moc"
