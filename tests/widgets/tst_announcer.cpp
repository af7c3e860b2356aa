#include "widgets/Announcer.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QPushButton>
#include <QTest>

namespace {

// Counts the times a widget is shown: each is what makes a screen reader speak an alert.
class ShowCounter : public QObject
{
public:
    int shows = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Show)
            ++shows;
        return false;
    }
};

} // namespace

class TestAnnouncer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each announcement is an alert appearing with the text as its name, the same text twice
    // included, while the focus stays where it was.
    void announcementsAreAlertsThatAppear()
    {
        QWidget window;
        QPushButton button(QStringLiteral("Validate"), &window);
        Announcer announcer(&window);
        ShowCounter counter;
        announcer.installEventFilter(&counter);
        window.show();
        button.setFocus();
        QAccessibleInterface *alert = QAccessible::queryAccessibleInterface(&announcer);
        QVERIFY(alert != nullptr);
        QCOMPARE(alert->role(), QAccessible::AlertMessage);
        int shows = 0;
        for (const QString &text : {QStringLiteral("One minute left"), QStringLiteral("One minute left")}) {
            announcer.announce(text);
            QCOMPARE(counter.shows, ++shows);
            QCOMPARE(alert->text(QAccessible::Name), text);
            QVERIFY(!alert->state().invisible);
            QVERIFY(!alert->state().focusable);
        }
        QCOMPARE(window.focusWidget(), &button);
    }
};

QTEST_MAIN(TestAnnouncer)
#include "tst_announcer.moc"
