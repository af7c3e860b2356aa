/*
 * Checks that a RadioGroup makes separate check boxes behave and read as one set of radio buttons,
 * and that ExposeAsDialog makes a panel read as a dialog. Each group test builds an Options
 * window, sends it keys, clicks or an accessible action, then looks at the focus, the chosen box
 * and the click count. The group itself does not record the choice: it asks for one by clicking a
 * box, and the handler in Options settles which box is checked. Tests that follow the focus first
 * wait for the window to be active.
 */
#include "widgets/AccessibleRoles.h"
#include "widgets/RadioGroup.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QCheckBox>
#include <QFrame>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

namespace {

// Three option boxes between two buttons; a click chooses its box alone, as the Test screen's handler
// does, and is counted.
struct Options {
    Options()
    {
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(&before);
        for (QCheckBox &box : boxes) {
            layout->addWidget(&box);
            QObject::connect(&box, &QAbstractButton::clicked, [this, &box] { choose(&box); });
        }
        layout->addWidget(&after);
        // setChecked does not emit clicked, so box 1 starts chosen while the count stays 0.
        boxes[1].setChecked(true);
        window.show();
        QApplication::setActiveWindow(&window);
        before.setFocus();
    }

    // A click has already toggled its box when this runs, so clicking the chosen one would leave
    // it unchecked; the loop checks it again and clears the others. setChecked emits no clicked,
    // so this does not call itself.
    void choose(QCheckBox *chosen)
    {
        ++clicks;
        for (QCheckBox &box : boxes)
            box.setChecked(&box == chosen);
    }

    int chosen() const
    {
        for (int i = 0; i < 3; ++i)
            if (boxes[i].isChecked())
                return i;
        return -1;
    }

    // Declared first and so destroyed last. The layout makes the buttons and boxes its children,
    // and a window destroyed before them would try to delete members.
    QWidget window;
    QPushButton before{QStringLiteral("before")};
    QCheckBox boxes[3]{QCheckBox(QStringLiteral("A) Mars")), QCheckBox(QStringLiteral("B) Venus")),
                       QCheckBox(QStringLiteral("C) Earth"))};
    QPushButton after{QStringLiteral("after")};
    // Comes after the boxes because it is built from their addresses, and before the constructor's
    // body lays them out or checks one.
    RadioGroup group{{&boxes[0], &boxes[1], &boxes[2]}, &window};
    int clicks = 0;
};

// Null while no window of the application is active, hence the wait before the first key in the
// Tab test.
QWidget *focused()
{
    return QApplication::focusWidget();
}

} // namespace

class TestRadioGroup : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Tab stops once in the group, at the chosen option, both ways and after the choice moved.
    void tabStopsOnlyAtTheChosenOption()
    {
        Options o;
        QVERIFY(QTest::qWaitForWindowActive(&o.window));
        QTest::keyClick(focused(), Qt::Key_Tab);
        QCOMPARE(focused(), &o.boxes[1]);
        QTest::keyClick(focused(), Qt::Key_Tab);
        QCOMPARE(focused(), &o.after);
        // click() leaves the focus on the button after the group, so the Backtab that follows
        // enters the group from outside and must find the new choice.
        o.boxes[2].click();
        QTest::keyClick(focused(), Qt::Key_Backtab);
        QCOMPARE(focused(), &o.boxes[2]);
        QTest::keyClick(focused(), Qt::Key_Backtab);
        QCOMPARE(focused(), &o.before);
    }

    // The arrows choose the neighbouring option through its click, going round, past options that
    // cannot be chosen; other keys keep their meaning.
    void arrowsMoveTheChoiceByClicks_data()
    {
        // Each case starts from box 0, so going round backwards ends at box 2, and so does Down
        // when box 1 is hidden.
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("middleHidden");
        QTest::addColumn<int>("chosen");
        QTest::newRow("Down") << int(Qt::Key_Down) << false << 1;
        QTest::newRow("Right") << int(Qt::Key_Right) << false << 1;
        QTest::newRow("Up goes round") << int(Qt::Key_Up) << false << 2;
        QTest::newRow("Left goes round") << int(Qt::Key_Left) << false << 2;
        QTest::newRow("Down past a hidden option") << int(Qt::Key_Down) << true << 2;
    }

    void arrowsMoveTheChoiceByClicks()
    {
        QFETCH(int, key);
        QFETCH(bool, middleHidden);
        QFETCH(int, chosen);
        Options o;
        QVERIFY(QTest::qWaitForWindowActive(&o.window));
        o.boxes[0].click();
        o.boxes[1].setVisible(!middleHidden);
        // Forgets the click that chose box 0, so that the final count covers the arrow key alone.
        o.clicks = 0;
        o.boxes[0].setFocus();
        QTest::keyClick(&o.boxes[0], Qt::Key(key));
        QCOMPARE(o.chosen(), chosen);
        QCOMPARE(focused(), &o.boxes[chosen]);
        QCOMPARE(o.clicks, 1);
        // StrongFocus takes part in Tab and ClickFocus does not: the single Tab stop has moved
        // with the choice, while the old box can still be focused by a click.
        QCOMPARE(o.boxes[chosen].focusPolicy(), Qt::StrongFocus);
        QCOMPARE(o.boxes[0].focusPolicy(), Qt::ClickFocus);
    }

    void spaceOnTheChosenOptionClicksIt()
    {
        Options o;
        QVERIFY(QTest::qWaitForWindowActive(&o.window));
        o.boxes[1].setFocus();
        QTest::keyClick(&o.boxes[1], Qt::Key_Space);
        QCOMPARE(o.clicks, 1);
        QCOMPARE(o.chosen(), 1);
    }

    // A screen reader meets radio buttons that tell whether they are chosen, and presses them through
    // the click.
    void readAsRadioButtons()
    {
        Options o;
        QAccessibleInterface *b = QAccessible::queryAccessibleInterface(&o.boxes[1]);
        QAccessibleInterface *c = QAccessible::queryAccessibleInterface(&o.boxes[2]);
        QVERIFY(b && c);
        QCOMPARE(b->role(), QAccessible::RadioButton);
        QCOMPARE(b->text(QAccessible::Name), QStringLiteral("B) Venus"));
        QVERIFY(b->state().checkable && b->state().checked);
        QVERIFY(!c->state().checked);
        c->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(o.chosen(), 2);
        QCOMPARE(o.clicks, 1);
        // Both interfaces were obtained before the press, so they must report the present state
        // and not a remembered one.
        QVERIFY(c->state().checked && !b->state().checked);
        // An accessible name set on the box takes precedence over its text.
        o.boxes[2].setAccessibleName(QStringLiteral("C) the third planet"));
        QCOMPARE(c->text(QAccessible::Name), QStringLiteral("C) the third planet"));
    }

    void aPanelIsReadAsADialog()
    {
        QFrame panel;
        panel.setAccessibleName(QStringLiteral("Time expired."));
        panel.setAccessibleDescription(QStringLiteral("Confirm your choice or skip the question."));
        // Left unexposed, to show that the dialog role belongs to the panel passed in and not to
        // every QFrame.
        QFrame plain;
        ExposeAsDialog(&panel);
        QAccessibleInterface *dialog = QAccessible::queryAccessibleInterface(&panel);
        QCOMPARE(dialog->role(), QAccessible::Dialog);
        QCOMPARE(dialog->text(QAccessible::Name), QStringLiteral("Time expired."));
        QCOMPARE(dialog->text(QAccessible::Description),
                 QStringLiteral("Confirm your choice or skip the question."));
        QVERIFY(QAccessible::queryAccessibleInterface(&plain)->role() != QAccessible::Dialog);
    }
};

QTEST_MAIN(TestRadioGroup)
#include "tst_radiogroup.moc"
