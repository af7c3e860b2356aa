#include "ScreenStates.h"
#include "TextFit.h"
#include "app/ClientWindow.h"
#include "screen/TFormDom.h"

#include <QApplication>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

// Waits until no text of window is cut, naming where and what is cut when the wait runs out.
#define QTRY_NOTHING_CUT(window, where)                                                                      \
    QTRY_VERIFY2(CutTexts(window).empty(), qPrintable(cutList(where, CutTexts(window))))

// No text of any rendered state is cut: every label, button and check box shows its whole text, at the
// largest text size, in every language and in a window as small as a scaled screen leaves.
class TestScreenFit : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void noTextIsCut()
    {
        QStringList faults;
        visitAtHome(AllScreenStates(), [&](const ScreenState &state, TFormDom &window) {
            for (const CutText &cut : CutTexts(window))
                faults << state.FileName + QStringLiteral(": ") + described(cut);
        });
        for (const QString &fault : std::as_const(faults))
            qWarning().noquote() << fault; // a failure's message is cut short, the list would be
        QVERIFY2(faults.isEmpty(),
                 qPrintable(QStringLiteral("%1 texts cut, listed above").arg(faults.size())));
    }

    // The student makes the texts larger with the keys while a question is on screen, then back.
    void textsGrowWithTheKeysOnAQuestion()
    {
        const QStringList shown{QStringLiteral("question-single.png"),
                                QStringLiteral("question-true-false.png"),
                                QStringLiteral("question-completion.png")};
        visitActive(ScreenStates(), shown, [](const ScreenState &state, TFormDom &window) {
            const auto *heading = window.findChild<QLabel *>(QStringLiteral("LabelMateria"));
            const int normal = heading->fontInfo().pixelSize();
            pressLargest(window);
            QTRY_VERIFY2(heading->fontInfo().pixelSize() >= 2 * normal - 1, qPrintable(state.FileName));
            QTRY_NOTHING_CUT(window, state.FileName);
            QTest::keyClick(&window, Qt::Key_0, Qt::ControlModifier);
            QTRY_COMPARE(heading->fontInfo().pixelSize(), normal);
            QTRY_NOTHING_CUT(window, state.FileName);
        });
    }

    // The texts grow while a panel over the window is shown: the panel grows with them,
    // stays inside the window, and goes back to its designed size.
    void panelsGrowWithTheKeys_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("panel");
        QTest::addColumn<QString>("label");
        QTest::newRow("result") << "result.png"
                                << "PanelEsito"
                                << "LabelFixRMParz";
        QTest::newRow("not sent") << "not-sent.png"
                                  << "PanelEsitoInvio"
                                  << "LabelEsitoInvio";
        QTest::newRow("confirm") << "confirm.png"
                                 << "PanelConferma"
                                 << "LabelTitConferma";
        QTest::newRow("last minute") << "last-minute.png"
                                     << "PanelWarningGlo"
                                     << "LabelWarnGlo";
        QTest::newRow("access") << "access-pt.png"
                                << "PanelAccess"
                                << "LabelIstruzRemote";
        QTest::newRow("access, remote error") << "access-remote-error-pt.png"
                                              << "PanelAccess"
                                              << "LabelErrRemote";
    }

    void panelsGrowWithTheKeys()
    {
        QFETCH(QString, state);
        QFETCH(QString, panel);
        QFETCH(QString, label);
        visitActive(ScreenStates(), {state}, [&](const ScreenState &, TFormDom &window) {
            const auto *shown = window.findChild<QWidget *>(panel);
            const auto *text = shown->findChild<QLabel *>(label);
            const QSize designed = shown->size();
            const int normal = text->fontInfo().pixelSize();
            pressLargest(window);
            QTRY_VERIFY(text->fontInfo().pixelSize() >= 2 * normal - 1);
            QTRY_NOTHING_CUT(window, state);
            QVERIFY(shown->height() > designed.height());
            QVERIFY(window.rect().contains(shown->geometry()));
            QTest::keyClick(&window, Qt::Key_0, Qt::ControlModifier);
            QTRY_COMPARE(shown->size(), designed);
            QTRY_NOTHING_CUT(window, state);
        });
    }

    // On a small screen at the largest text size the start screens scroll: wherever the focus goes,
    // by Tab or moved by the program, the control that has it comes into view.
    void focusComesIntoView_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("last"); // the last control Tab reaches in the screen
        QTest::newRow("access, 640x400") << "access-pt-scale200-200.png"
                                         << "ButtonRemoteAcc";
        QTest::newRow("access, 853x533") << "access-pt-scale150-200.png"
                                         << "ButtonRemoteAcc";
        QTest::newRow("welcome, 640x400") << "welcome-menu-scale200-200.png"
                                          << "CheckBoxHighContrast";
    }

    void focusComesIntoView()
    {
        QFETCH(QString, state);
        QFETCH(QString, last);
        visitActive(AllScreenStates(), {state}, [&](const ScreenState &, TFormDom &window) {
            const auto *area = window.findChild<QScrollArea *>(QStringLiteral("ScrollStartScreens"));
            QVERIFY(area->verticalScrollBar()->maximum() > 0); // the window cannot hold the screen
            QWidget *first = nullptr;
            for (int step = 0; step < 40; ++step) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                QWidget *focused = QApplication::focusWidget();
                if (!area->widget()->isAncestorOf(focused))
                    continue;
                QTRY_VERIFY2(inView(area, focused), qPrintable(focused->objectName()));
                first = first ? first : focused;
                if (focused->objectName() == last)
                    break;
            }
            QCOMPARE(QApplication::focusWidget()->objectName(), last);
            first->setFocus(Qt::OtherFocusReason); // as the program moves it: from the bottom to the top
            QTRY_VERIFY2(inView(area, first), qPrintable(first->objectName()));
        });
    }

private:
    static std::vector<ScreenState> statesNamed(const std::vector<ScreenState> &from,
                                                const QStringList &names)
    {
        std::vector<ScreenState> named;
        for (const ScreenState &state : from)
            if (names.contains(state.FileName))
                named.push_back(state);
        return named;
    }

    using Visit = std::function<void(const ScreenState &, TFormDom &)>;

    // Visits states in a data folder of their own: the workstation's files, never the user's own.
    static void visitAtHome(const std::vector<ScreenState> &states, const Visit &visit)
    {
        const QTemporaryDir home;
        QVERIFY(home.isValid());
        qputenv("XDG_DATA_HOME", QFile::encodeName(home.path()));
        PrepareClient();
        VisitScreenStates(states, visit);
    }

    // Visits the states of from named names, each with its window active.
    static void visitActive(const std::vector<ScreenState> &from, const QStringList &names,
                            const Visit &visit)
    {
        const std::vector<ScreenState> states = statesNamed(from, names);
        QCOMPARE(states.size(), size_t(names.size()));
        visitAtHome(states, [&](const ScreenState &state, TFormDom &window) {
            window.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&window));
            visit(state, window);
        });
    }

    // More steps than there are: the largest size stays.
    static void pressLargest(TFormDom &window)
    {
        for (int step = 0; step < 10; ++step)
            QTest::keyClick(&window, Qt::Key_Equal, Qt::ControlModifier);
    }

    static bool inView(const QScrollArea *area, const QWidget *control)
    {
        return area->viewport()->rect().contains(
            QRect(control->mapTo(area->viewport(), QPoint(0, 0)), control->size()));
    }

    static QString described(const CutText &cut)
    {
        return cut.ObjectName + QStringLiteral(" cut, ") + cut.Why;
    }

    static QString cutList(const QString &where, const std::vector<CutText> &cuts)
    {
        QStringList listed;
        for (const CutText &cut : cuts)
            listed << described(cut);
        return where + QStringLiteral(": ") + listed.join(QStringLiteral("; "));
    }
};

QTEST_MAIN(TestScreenFit)
#include "tst_screen_fit.moc"
