/*
 * Checks a QuestionStrip, which turns a QTableWidget into one row of numbered question cells:
 * which selections it allows, how it divides the width, what it paints and what it tells screen
 * readers. Each test that needs a strip builds its own Fixture, with slots 2 to 4 already skipped,
 * current and confirmed. Slots count from 1 and table columns from 0, so slot n is column n - 1
 * throughout. Tests compare the strip's selectedSlot() with the table's own selection, since the
 * two have to agree after a refused click as well as after an accepted one.
 */
#include "screen/ScreenLooks.h"
#include "shell/LookSettings.h"
#include "widgets/QuestionStrip.h"

#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QApplication>
#include <QHeaderView>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>

#include <memory>

using Look = QuestionStrip::Look;
using Slots = QList<int>;

// Lets addColumn and QFETCH carry a Look. The macro has to stand outside the unnamed namespace and
// before the first such use.
Q_DECLARE_METATYPE(QuestionStrip::Look)

namespace {

// A shown strip of five questions: 2 skipped, 4 confirmed, 3 on screen (selected by the program).
struct Fixture {
    // Declared before the strip, which holds its address: members are built in this order and
    // destroyed in reverse, so the grid exists for the strip's whole life.
    QTableWidget grid;
    QuestionStrip strip{&grid};

    explicit Fixture(bool freeNavigation = true)
    {
        grid.setObjectName(QStringLiteral("TMSFMXGridDomande"));
        grid.resize(500, 30);
        grid.show();
        // reset creates the cells, so it comes before the looks and the selection that refer to
        // them.
        strip.reset(5);
        strip.setFreeNavigation(freeNavigation);
        strip.setLook(2, Look::Skipped);
        strip.setLook(4, Look::Confirmed);
        // Selecting this way works even without free navigation. It also emits slotChosen, but
        // before a test can attach its spy, so the spies start at zero.
        strip.selectByProgram(3);
        strip.setLook(3, Look::Current);
    }

    // The slot must exist, as item() returns null outside the table. The point is in viewport
    // coordinates, which is why click() sends the mouse event to the viewport.
    QPoint centreOf(int slot) const { return grid.visualItemRect(grid.item(0, slot - 1)).center(); }

    void click(int slot) { QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, centreOf(slot)); }

    // Read from the table and not from the strip, so a cell left highlighted after a refused
    // selection is noticed.
    Slots selectedSlots() const
    {
        Slots selected;
        for (const QTableWidgetItem *item : grid.selectedItems())
            selected << item->column() + 1;
        return selected;
    }

    // The colour painted in the middle of a cell's left edge, clear of its number and its border.
    QRgb fillOf(int slot)
    {
        // In ARGB32, pixel() returns 0xAARRGGBB, so an opaque colour can be compared directly with
        // constants such as 0xFF767676.
        const QImage look = grid.viewport()->grab().toImage().convertToFormat(QImage::Format_ARGB32);
        const QRect cell = grid.visualItemRect(grid.item(0, slot - 1));
        return look.pixel(cell.left() + 4, cell.center().y());
    }

    // Looks for an exact match. Smoothed letter edges are blends of text and fill, so the text
    // colour is found only where a stroke is thick enough to have a solid pixel.
    bool showsColour(int slot, QRgb colour)
    {
        const QImage look = grid.viewport()->grab().toImage().convertToFormat(QImage::Format_ARGB32);
        const QRect cell = grid.visualItemRect(grid.item(0, slot - 1)).adjusted(3, 3, -3, -3);
        for (int y = cell.top(); y <= cell.bottom(); ++y)
            for (int x = cell.left(); x <= cell.right(); ++x)
                if (look.pixel(x, y) == colour)
                    return true;
        return false;
    }

    QString accessibleName(int slot)
    {
        QAccessibleTableInterface *table = QAccessible::queryAccessibleInterface(&grid)->tableInterface();
        return table->cellAt(0, slot - 1)->text(QAccessible::Name);
    }
};

} // namespace

class TestQuestionStrip : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // The window's own style sheet: the strip's colours must survive it.
        InitScreenResources();
        // Set on the application, so it applies to the grid of each Fixture built later.
        qApp->setStyleSheet(ScreenStyleSheet(LookSettings{}));
    }

    // The rows follow one rule: the program may always select, while a student needs free
    // navigation and a cell that is neither closed nor current. The refused student rows fail on
    // navigation alone, on closed alone, on current alone, and then on the last two together.
    void selectionRule_data()
    {
        QTest::addColumn<bool>("gridSelecting");
        QTest::addColumn<bool>("freeNavigation");
        QTest::addColumn<bool>("closed");
        QTest::addColumn<bool>("isCurrent");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("program, open") << true << false << false << false << true;
        QTest::newRow("program, closed current, no free navigation") << true << false << true << true << true;
        QTest::newRow("program, closed, free navigation") << true << true << true << false << true;
        QTest::newRow("student, open, free navigation") << false << true << false << false << true;
        QTest::newRow("student, open, no free navigation") << false << false << false << false << false;
        QTest::newRow("student, closed") << false << true << true << false << false;
        QTest::newRow("student, current") << false << true << false << true << false;
        QTest::newRow("student, closed current") << false << true << true << true << false;
    }

    void selectionRule()
    {
        QFETCH(bool, gridSelecting);
        QFETCH(bool, freeNavigation);
        QFETCH(bool, closed);
        QFETCH(bool, isCurrent);
        QFETCH(bool, allowed);
        QCOMPARE(StudentMaySelect(gridSelecting, freeNavigation, closed, isCurrent), allowed);
    }

    void resetNumbersAndSharesTheWidth_data()
    {
        QTest::addColumn<int>("count");
        QTest::newRow("five") << 5;
        QTest::newRow("the most a Test holds") << 200;
    }

    void resetNumbersAndSharesTheWidth()
    {
        Fixture f;
        // The Fixture has already filled and selected five cells, so this second reset must also
        // drop the old selection; slot 0 stands for none.
        QFETCH(int, count);
        f.strip.reset(count);
        QCOMPARE(f.grid.rowCount(), 1);
        QCOMPARE(f.grid.columnCount(), count);
        QCOMPARE(f.strip.selectedSlot(), 0);
        QVERIFY(f.grid.selectedItems().isEmpty());
        QCOMPARE(f.grid.item(0, count - 1)->text(), QString::number(count));
        QCOMPARE(f.strip.look(1), Look::Open);
        QVERIFY(!f.grid.horizontalHeader()->isVisible());
        QVERIFY(!f.grid.showGrid());
        int width = 0;
        for (int column = 0; column < count; ++column) {
            // The division leaves a remainder that has to be spread out: 498 pixels over 200 cells
            // is 2 each with 98 left. Each cell gets at least the rounded-down share and the sum
            // must match exactly, so a minimum section size above 2 would break the larger case.
            QVERIFY(f.grid.columnWidth(column) >= f.grid.viewport()->width() / count);
            width += f.grid.columnWidth(column);
        }
        QCOMPARE(width, f.grid.viewport()->width());
        QCOMPARE(f.grid.rowHeight(0), f.grid.viewport()->height());
    }

    void clicks_data()
    {
        QTest::addColumn<bool>("freeNavigation");
        QTest::addColumn<int>("clicked");
        QTest::addColumn<Slots>("chosen");
        // Slot 1 is open, so only the missing free navigation can refuse it. The next three rows
        // allow navigation and are refused for their look.
        QTest::newRow("no free navigation, open cell") << false << 1 << Slots{};
        QTest::newRow("skipped cell") << true << 2 << Slots{};
        QTest::newRow("confirmed cell") << true << 4 << Slots{};
        QTest::newRow("current cell") << true << 3 << Slots{};
        QTest::newRow("open cell") << true << 5 << Slots{5};
    }

    void clicks()
    {
        QFETCH(bool, freeNavigation);
        QFETCH(int, clicked);
        QFETCH(Slots, chosen);
        Fixture f(freeNavigation);
        // Attached after the Fixture selected slot 3, so that selection is not counted.
        QSignalSpy spy(&f.strip, &QuestionStrip::slotChosen);
        f.click(clicked);
        // A double click on the same cell must not choose it again: for slot 5 the expected list
        // holds a single 5.
        QTest::mouseDClick(f.grid.viewport(), Qt::LeftButton, {}, f.centreOf(clicked));
        Slots emitted;
        for (const QList<QVariant> &signal : spy)
            emitted << signal.at(0).toInt();
        QCOMPARE(emitted, chosen);
        // A refused click leaves slot 3 selected, as the Fixture set it.
        const int selected = chosen.isEmpty() ? 3 : chosen.first();
        QCOMPARE(f.strip.selectedSlot(), selected);
        QCOMPARE(f.selectedSlots(), Slots{selected});
    }

    void keyboard_data()
    {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<Slots>("chosen");
        // The focused cell, kept apart from the selected one: arrow keys move the focus, also onto
        // closed cells, without choosing anything.
        QTest::addColumn<int>("focused");
        const int left = Qt::Key_Left;
        const int right = Qt::Key_Right;
        // Starts from slot 3, so right, right, left visits 4, 5 and 4.
        QTest::newRow("arrows only move the focus") << QList<int>{right, right, left} << Slots{} << 4;
        QTest::newRow("Enter on an open question")
            << QList<int>{right, right, Qt::Key_Return} << Slots{5} << 5;
        QTest::newRow("Space on an open question")
            << QList<int>{Qt::Key_Home, Qt::Key_Space} << Slots{1} << 1;
        QTest::newRow("Enter on a closed question") << QList<int>{left, Qt::Key_Enter} << Slots{} << 2;
        QTest::newRow("Enter on the current question") << QList<int>{Qt::Key_Return} << Slots{} << 3;
        QTest::newRow("End, and no further") << QList<int>{Qt::Key_End, right} << Slots{} << 5;
        // Item views search for typed text and may make the match current; here the digit matches
        // the focused cell and must still not select it.
        QTest::newRow("typing the focused number selects nothing")
            << QList<int>{right, right, Qt::Key_5} << Slots{} << 5;
    }

    void keyboard()
    {
        QFETCH(QList<int>, keys);
        QFETCH(Slots, chosen);
        QFETCH(int, focused);
        Fixture f;
        f.grid.setFocus();
        QSignalSpy spy(&f.strip, &QuestionStrip::slotChosen);
        for (const int key : keys)
            QTest::keyClick(&f.grid, Qt::Key(key));
        Slots emitted;
        for (const QList<QVariant> &signal : spy)
            emitted << signal.at(0).toInt();
        QCOMPARE(emitted, chosen);
        QCOMPARE(f.grid.currentColumn() + 1, focused);
        QCOMPARE(f.selectedSlots(), Slots{chosen.isEmpty() ? 3 : chosen.first()});
    }

    void programSelectsAnyCellOnce_data()
    {
        QTest::addColumn<int>("slot");
        QTest::newRow("open") << 1;
        QTest::newRow("skipped") << 2;
        // Slot 3 is already selected by the Fixture, yet one signal is expected: a repeated
        // selection by the program is announced, not skipped as no change.
        QTest::newRow("current") << 3;
        QTest::newRow("confirmed") << 4;
    }

    void programSelectsAnyCellOnce()
    {
        QFETCH(int, slot);
        // Free navigation is off, so a selection that succeeds here owes nothing to the student's
        // rights.
        Fixture f(false);
        QSignalSpy spy(&f.strip, &QuestionStrip::slotChosen);
        f.strip.selectByProgram(slot);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toInt(), slot);
        QCOMPARE(f.strip.selectedSlot(), slot);
        QCOMPARE(f.selectedSlots(), Slots{slot});
        QCOMPARE(f.grid.currentColumn(), slot - 1);
    }

    void programSelectionOutsideTheStripIsIgnored()
    {
        Fixture f;
        QSignalSpy spy(&f.strip, &QuestionStrip::slotChosen);
        // 0 and 6 are the nearest values outside the valid slots 1 to 5.
        f.strip.selectByProgram(0);
        f.strip.selectByProgram(6);
        QCOMPARE(spy.count(), 0);
        QCOMPARE(f.strip.selectedSlot(), 3);
        // With no cells left, even slot 1 is out of range. The count also shows that reset emits
        // nothing.
        f.strip.reset(0);
        f.strip.selectByProgram(1);
        QCOMPARE(spy.count(), 0);
    }

    void looksPaintTheirColours_data()
    {
        QTest::addColumn<Look>("look");
        QTest::addColumn<QRgb>("fill");
        QTest::addColumn<QRgb>("text");
        QTest::addColumn<bool>("bold");
        QTest::newRow("open") << Look::Open << QRgb(0xFF767676) << QRgb(0xFFFFFFFF) << false;
        QTest::newRow("current") << Look::Current << QRgb(0xFFD3D3D3) << QRgb(0xFF000000) << true;
        QTest::newRow("skipped") << Look::Skipped << QRgb(0xFF7A7A00) << QRgb(0xFFFFFFFF) << false;
        QTest::newRow("confirmed") << Look::Confirmed << QRgb(0xFF000099) << QRgb(0xFFFFFFFF) << false;
    }

    void looksPaintTheirColours()
    {
        QFETCH(Look, look);
        QFETCH(QRgb, fill);
        QFETCH(QRgb, text);
        QFETCH(bool, bold);
        Fixture f;
        // Larger digits have strokes wide enough for showsColour to find the pure text colour.
        QFont big = f.grid.font();
        big.setPixelSize(22);
        f.grid.setFont(big);
        // Runs after the font change, so the cells are set up with the large font, and before
        // setLook, which needs them in place. Nothing is selected afterwards, so the selection
        // colour cannot cover slot 5's fill.
        f.strip.reset(5);
        f.strip.setLook(5, look);
        QCOMPARE(f.strip.look(5), look);
        QCOMPARE(f.fillOf(5), fill);
        QVERIFY(f.showsColour(5, text));
        QCOMPARE(f.grid.item(0, 4)->font().bold(), bold);
    }

    void selectedCellShowsTheStripSelection()
    {
        Fixture f;
        // Slot 3 has the current look, whose own fill is 0xFFD3D3D3; the selection colour must win
        // over it. Slot 1 shows that unselected cells keep theirs.
        QCOMPARE(f.fillOf(3), QRgb(0xFFF5F5F5));
        QCOMPARE(f.fillOf(1), QRgb(0xFF767676));
    }

    void accessibleNamesFollowLooks()
    {
        Fixture f;
        QCOMPARE(f.accessibleName(1), QStringLiteral("Question 1, open"));
        QCOMPARE(f.accessibleName(2), QStringLiteral("Question 2, skipped"));
        QCOMPARE(f.accessibleName(3), QStringLiteral("Question 3, current"));
        QCOMPARE(f.accessibleName(4), QStringLiteral("Question 4, answered"));
        // Changing the look alone has to update the name; the cell stays selected.
        f.strip.setLook(3, Look::Confirmed);
        QCOMPARE(f.accessibleName(3), QStringLiteral("Question 3, answered"));
        // The order is the pattern, then the words for open, current, skipped and confirmed.
        // Existing cells must take the new texts at once: slot 2 is skipped, so it reads "Domanda
        // 2: saltata".
        f.strip.setTexts({QStringLiteral("Domanda %1: %2"), QStringLiteral("aperta"),
                          QStringLiteral("attuale"), QStringLiteral("saltata"), QStringLiteral("risposta")});
        QCOMPARE(f.accessibleName(2), QStringLiteral("Domanda 2: saltata"));
        QCOMPARE(f.accessibleName(5), QStringLiteral("Domanda 5: aperta"));
        // Column 2 is slot 3, confirmed a few steps above, so its tooltip must use the last word.
        QCOMPARE(f.grid.item(0, 2)->toolTip(), QStringLiteral("Domanda 3: risposta"));
    }

    void closedLookOfAnOutcome()
    {
        // Only the outcomes 1 and 0 are pinned down here.
        QCOMPARE(ClosedLook(1), Look::Confirmed);
        QCOMPARE(ClosedLook(0), Look::Skipped);
    }
};

QTEST_MAIN(TestQuestionStrip)
#include "tst_questionstrip.moc"
