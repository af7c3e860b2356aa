/*
 * Drives an OrderingGrid with synthetic key, drag and drop events and checks the order it then
 * reports, alongside its row heights, accessible names and painted pixels. Most movement tests
 * start from fillFour, where pair numbers run 1 to 4 from the top, act once, then compare
 * pairOrder() with the expected list. rowsKeepTheirPairs adds the check that texts travelled with
 * their numbers, and a signal spy that rowsMoved fires once for a real change and not at all
 * otherwise. Test functions build their own grids, so the one state they share is the temporary
 * folder with its red picture.
 */
#include "widgets/OrderingGrid.h"

#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QMimeData>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <memory>

using Order = QList<int>;

namespace {

// The text at index i belongs to pair i + 1, which lets rowsKeepTheirPairs find the text a pair
// must show.
const QStringList names{QStringLiteral("Galileo"), QStringLiteral("Newton"), QStringLiteral("Einstein"),
                        QStringLiteral("Curie")};

// Four rows; row r shows names[r] and holds pair r + 1.
void fillFour(OrderingGrid &grid)
{
    // The size is set before the rows, because the rows divide the viewport's height and the drop
    // tests work out their positions from the resulting heights.
    grid.resize(400, 300);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    grid.setRows(names, {1, 2, 3, 4});
}

// Whether every row still shows the text of the pair it holds.
bool rowsKeepTheirPairs(const OrderingGrid &grid)
{
    const Order order = grid.pairOrder();
    // Pairs count from 1 and names from 0, hence the minus one: after the order becomes 2, 1, 3,
    // 4, row 0 must show names[1], Newton.
    for (int row = 0; row < grid.rowCount(); ++row)
        if (grid.item(row, 0)->text() != names.value(order[row] - 1))
            return false;
    return true;
}

// Drags data onto the grid and drops it at height y as a drag from the view does: enter, move,
// drop, each only when the grid took the one before. Returns whether the drop was taken.
bool dropAt(OrderingGrid &grid, const QMimeData &data, int y)
{
    // The x stays fixed, so the height alone tells where a drop lands. The events go to the
    // viewport because that is the widget of an item view that receives drags.
    const QPoint place(50, y);
    QDragEnterEvent enter(place, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(grid.viewport(), &enter);
    if (!enter.isAccepted())
        return false;
    QDragMoveEvent move(place, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(grid.viewport(), &move);
    if (!move.isAccepted())
        return false;
    QDropEvent drop(place, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(grid.viewport(), &drop);
    return drop.isAccepted();
}

// Asks through the accessible table interface, the way a screen reader reaches a cell. Row and
// column count from 0, while the position inside the name counts from 1.
QString accessibleName(OrderingGrid &grid, int row, int column)
{
    QAccessibleTableInterface *table = QAccessible::queryAccessibleInterface(&grid)->tableInterface();
    return table->cellAt(row, column)->text(QAccessible::Name);
}

// A QImage made from a size starts with uninitialised pixels, so the fill is what makes the
// picture one plain, opaque colour.
QImage filled(int width, int height, Qt::GlobalColor colour)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

// The colours painted inside a cell, away from its borders.
QSet<QRgb> coloursInside(OrderingGrid &grid, int row)
{
    // The viewport is grabbed rather than the whole grid, since visualRect answers in viewport
    // coordinates and the two must share an origin.
    const QImage look = grid.viewport()->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    // Four pixels are cut from each side so that grid lines and frames do not count as cell
    // content.
    const QRect cell = grid.visualRect(grid.model()->index(row, 0)).adjusted(4, 4, -4, -4);
    QSet<QRgb> colours;
    // QRect's bottom() and right() are the last pixels inside the rectangle, so both loops include
    // them.
    for (int y = cell.top(); y <= cell.bottom(); ++y)
        for (int x = cell.left(); x <= cell.right(); ++x)
            colours.insert(look.pixel(x, y));
    return colours;
}

// Looks for a clearly red pixel rather than the exact Qt::red (255, 0, 0), so a slightly blended
// (230, 40, 40) still counts, while white fails on green and blue and black fails on red.
bool showsRed(const QSet<QRgb> &colours)
{
    for (const QRgb colour : colours)
        if (qRed(colour) > 200 && qGreen(colour) < 60 && qBlue(colour) < 60)
            return true;
    return false;
}

} // namespace

class TestOrderingGrid : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this once before the other tests and their data functions, so m_redFile is
    // already set when otherSourcesShowNothing_data puts it in its table.
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        m_redFile = m_folder.filePath(QStringLiteral("red.png"));
        QVERIFY(filled(60, 30, Qt::red).save(m_redFile));
    }

    void setRowsReplacesEverything()
    {
        OrderingGrid grid;
        grid.setRows({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")},
                     {3, 1, 4, 2});
        QCOMPARE(grid.pairOrder(), Order({3, 1, 4, 2}));
        // Two rows after four: a row left from the first call would show in the count or the
        // order. The item keeps its markup as given; only display and accessible names interpret
        // it.
        grid.setRows({QStringLiteral("<B>x</B>"), QStringLiteral("y")}, {2, 1});
        QCOMPARE(grid.rowCount(), 2);
        QCOMPARE(grid.pairOrder(), Order({2, 1}));
        QCOMPARE(grid.item(0, 0)->text(), QStringLiteral("<B>x</B>"));
    }

    void rowsShareTheHeight()
    {
        OrderingGrid grid;
        fillFour(grid);
        // The division drops the remainder, so a viewport 298 pixels high gives rows of 74 and
        // leaves two pixels over.
        QCOMPARE(grid.rowHeight(3), grid.viewport()->height() / 4);
        grid.resize(400, 520);
        // Retries for a while, because the new size may reach the viewport only once events are
        // processed.
        QTRY_COMPARE(grid.rowHeight(0), grid.viewport()->height() / 4);
        QCOMPARE(grid.rowHeight(3), grid.rowHeight(0));
    }

    // The last two columns are the pair order after the key and the row that must then be current
    // and selected.
    void keyboard_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<Order>("order");
        QTest::addColumn<int>("selected");
        const Order unchanged{1, 2, 3, 4};
        const Qt::KeyboardModifiers alt(Qt::AltModifier);
        const Qt::KeyboardModifiers ctrl(Qt::ControlModifier);
        const Qt::KeyboardModifiers shift(Qt::ShiftModifier);
        // Arrow keys on the keypad arrive with KeypadModifier added, so a grid comparing the
        // modifiers with Alt alone would miss them.
        const Qt::KeyboardModifiers keypadAlt = alt | Qt::KeypadModifier;
        const int up = Qt::Key_Up;
        const int down = Qt::Key_Down;
        // Pair 1 in row 0 changes places with pair 2 in row 1, giving 2, 1, 3, 4, and the
        // selection follows it to row 1.
        QTest::newRow("Alt+Down on the first row") << 0 << down << alt << Order{2, 1, 3, 4} << 1;
        QTest::newRow("Ctrl+Down") << 0 << down << ctrl << Order{2, 1, 3, 4} << 1;
        QTest::newRow("Alt+Down from the keypad") << 0 << down << keypadAlt << Order{2, 1, 3, 4} << 1;
        QTest::newRow("Alt+Up") << 2 << up << alt << Order{1, 3, 2, 4} << 1;
        QTest::newRow("Ctrl+Up") << 3 << up << ctrl << Order{1, 2, 4, 3} << 2;
        // A row at either end has no neighbour to change places with: nothing wraps round, and the
        // selection stays.
        QTest::newRow("first row up") << 0 << up << alt << unchanged << 0;
        QTest::newRow("last row down") << 3 << down << ctrl << unchanged << 3;
        // Without Alt or Ctrl the arrows keep the view's usual meaning, moving the selection and
        // leaving the order alone.
        QTest::newRow("plain Down selects") << 1 << down << Qt::KeyboardModifiers() << unchanged << 2;
        QTest::newRow("plain Up selects") << 1 << up << Qt::KeyboardModifiers() << unchanged << 0;
        QTest::newRow("Shift+Down selects") << 1 << down << shift << unchanged << 2;
    }

    void keyboard()
    {
        QFETCH(int, row);
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(Order, order);
        QFETCH(int, selected);
        OrderingGrid grid;
        fillFour(grid);
        grid.setFocus();
        grid.selectRow(row);
        // Created after the rows are filled, so it counts only what the key press causes.
        QSignalSpy moved(&grid, &OrderingGrid::rowsMoved);
        QTest::keyClick(&grid, Qt::Key(key), modifiers);
        QCOMPARE(grid.pairOrder(), order);
        QVERIFY(rowsKeepTheirPairs(grid));
        QCOMPARE(moved.count(), order == Order({1, 2, 3, 4}) ? 0 : 1);
        QCOMPARE(grid.currentRow(), selected);
        const QList<QTableWidgetItem *> chosen = grid.selectedItems();
        // Without this check an empty selection would pass the loop below, which would have
        // nothing to compare.
        QVERIFY(!chosen.isEmpty());
        for (const QTableWidgetItem *cell : chosen)
            QCOMPARE(cell->row(), selected);
    }

    // The dragged row carries the data the view's own drag carries.
    void drop_data()
    {
        // The place is a phrase that drop() takes apart: the first word picks the part of the row,
        // the last one is the row number, and "under" stands alone for the space below the rows.
        QTest::addColumn<int>("dragged");
        QTest::addColumn<QString>("place");
        QTest::addColumn<Order>("order");
        const Order unchanged{1, 2, 3, 4};
        QTest::newRow("first row to the bottom")
            << 0 << QStringLiteral("lower half of 3") << Order{2, 3, 4, 1};
        // The upper half of row 2 means the gap above it, so pair 1 lands between pairs 2 and 3.
        // The lower half, in the next case, means the gap below, which puts pair 1 after pair 3.
        QTest::newRow("down onto the upper half of a row")
            << 0 << QStringLiteral("upper half of 2") << Order{2, 1, 3, 4};
        QTest::newRow("down onto the lower half of a row")
            << 0 << QStringLiteral("lower half of 2") << Order{2, 3, 1, 4};
        QTest::newRow("up onto the upper half of a row")
            << 3 << QStringLiteral("upper half of 1") << Order{1, 4, 2, 3};
        QTest::newRow("up onto the lower half of a row")
            << 3 << QStringLiteral("lower half of 1") << Order{1, 2, 4, 3};
        QTest::newRow("between two rows") << 0 << QStringLiteral("top of 2") << Order{2, 1, 3, 4};
        // The gaps just above and just below the dragged row both leave it where it is. The lower
        // half of row 1 and the top of row 2 name the same gap, the one below it.
        QTest::newRow("onto itself") << 1 << QStringLiteral("lower half of 1") << unchanged;
        QTest::newRow("onto its lower neighbour's top") << 1 << QStringLiteral("top of 2") << unchanged;
        QTest::newRow("under the last row") << 1 << QStringLiteral("under") << Order{1, 3, 4, 2};
    }

    void drop()
    {
        QFETCH(int, dragged);
        QFETCH(QString, place);
        QFETCH(Order, order);
        OrderingGrid grid;
        fillFour(grid);
        grid.selectRow(dragged);
        QSignalSpy moved(&grid, &OrderingGrid::rowsMoved);
        // The model hands over ownership of the data it creates, hence the unique_ptr, which keeps
        // it alive until the drop is over.
        const std::unique_ptr<QMimeData> data(grid.model()->mimeData({grid.model()->index(dragged, 0)}));
        QVERIFY(data);
        const QStringList words = place.split(QLatin1Char(' '));
        const int target = words.last().toInt();
        int y = grid.rowViewportPosition(target);
        // Aims at the middle of a half: in a row 75 pixels high, 18 pixels down for the upper one
        // and 56 for the lower. "top" adds nothing and stays on the boundary between two rows.
        if (words.first() == QLatin1String("upper"))
            y += grid.rowHeight(target) / 4;
        else if (words.first() == QLatin1String("lower"))
            y += 3 * grid.rowHeight(target) / 4;
        // The rows normally fill the viewport, leaving no room beneath them. At 30 pixels each
        // they end at 120, so y = 130 is below the last one.
        if (place == QLatin1String("under")) {
            for (int row = 0; row < 4; ++row)
                grid.setRowHeight(row, 30);
            y = 4 * 30 + 10;
        }
        // The drop must be taken even where the order stays the same; the missing signal is what
        // tells the two outcomes apart.
        QVERIFY(dropAt(grid, *data, y));
        QCOMPARE(grid.pairOrder(), order);
        QVERIFY(rowsKeepTheirPairs(grid));
        QCOMPARE(moved.count(), order == Order({1, 2, 3, 4}) ? 0 : 1);
        // The dragged row held pair dragged + 1, so the index of that number is its new row: pair
        // 1 in 2, 3, 1, 4 is found at 2.
        const int landed = int(order.indexOf(dragged + 1));
        QCOMPARE(grid.currentRow(), landed);
        QVERIFY(grid.item(landed, 0)->isSelected());
    }

    void foreignDropChangesNothing_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QByteArray>("payload");
        // The grid's own format is asked of a temporary grid, so the cases below follow it if it
        // changes.
        const QString own = OrderingGrid().model()->mimeTypes().first();
        // The payload "0" would name an existing row, which leaves the format as the reason to
        // refuse this case and the next.
        QTest::newRow("plain text") << QStringLiteral("text/plain") << QByteArray("0");
        QTest::newRow("cells of another view")
            << QStringLiteral("application/x-qabstractitemmodeldatalist") << QByteArray("0");
        // From here the format is right and only the payload is wrong; the four rows are 0 to 3,
        // so 4 is the first number past the end.
        QTest::newRow("row past the end") << own << QByteArray("4");
        QTest::newRow("negative row") << own << QByteArray("-1");
        QTest::newRow("not a number") << own << QByteArray("first");
    }

    void foreignDropChangesNothing()
    {
        QFETCH(QString, format);
        QFETCH(QByteArray, payload);
        OrderingGrid grid;
        fillFour(grid);
        QMimeData data;
        data.setData(format, payload);
        // A refusal at the enter, the move or the drop will do, as dropAt returns false for each.
        QVERIFY(!dropAt(grid, data, grid.rowViewportPosition(3) + 5));
        QCOMPARE(grid.pairOrder(), Order({1, 2, 3, 4}));
        QVERIFY(rowsKeepTheirPairs(grid));
    }

    void rowsAreNamedForScreenReaders()
    {
        OrderingGrid grid;
        fillFour(grid);
        grid.setRows({QStringLiteral("<B>Law</B> of <I>falling</I>  bodies"),
                      QStringLiteral("F = m<img src=\"EQUA_0\">a"), QStringLiteral("1 &lt; 2")},
                     {1, 2, 3});
        // Tags vanish, the two blanks become one, and in the next name a picture without a
        // describer leaves no trace, so "m" and "a" join.
        QCOMPARE(accessibleName(grid, 0, 0), QStringLiteral("Law of falling bodies, position 1 of 3"));
        QCOMPARE(accessibleName(grid, 1, 0), QStringLiteral("F = ma, position 2 of 3"));
        // The pair number is never what is read, not even from its own cell.
        QCOMPARE(accessibleName(grid, 1, 1), QStringLiteral("F = ma, position 2 of 3"));
        grid.selectRow(0);
        QTest::keyClick(&grid, Qt::Key_Down, Qt::AltModifier);
        // The position is that of the row now, not the one the text had when it was set.
        QCOMPARE(accessibleName(grid, 0, 0), QStringLiteral("F = ma, position 1 of 3"));
        QCOMPARE(accessibleName(grid, 1, 0), QStringLiteral("Law of falling bodies, position 2 of 3"));
        // %1 takes the text, %2 the position and %3 the number of rows.
        grid.setPositionFormat(QStringLiteral("%1, posizione %2 di %3"));
        QCOMPARE(accessibleName(grid, 2, 0), QStringLiteral("1 < 2, posizione 3 di 3"));
        // Its pictures said as the describer says them, the words beside them kept apart.
        grid.setPictureDescriber(
            [](const QString &name) -> QString { return QStringLiteral("formula ") + name; });
        QCOMPARE(accessibleName(grid, 0, 0), QStringLiteral("F = m formula EQUA_0 a, posizione 1 di 3"));
        QCOMPARE(accessibleName(grid, 0, 1), QStringLiteral("F = m formula EQUA_0 a, posizione 1 di 3"));
    }

    void registeredPictureIsShown()
    {
        // The grid is given a pointer to this map, so the map is declared first and therefore
        // outlives it.
        const QHash<QString, QImage> pictures{{QStringLiteral("EQUA_0"), filled(40, 20, Qt::red)}};
        OrderingGrid grid;
        fillFour(grid);
        grid.setPictures(&pictures);
        grid.setRows({QStringLiteral("<img src=\"EQUA_0\">"), QStringLiteral("b")}, {1, 2});
        QVERIFY(showsRed(coloursInside(grid, 0)));
    }

    // Only a registered name is ever shown: a cell pointing anywhere else paints its background alone.
    void otherSourcesShowNothing_data()
    {
        QTest::addColumn<QString>("source");
        QTest::newRow("system file") << QStringLiteral("/etc/hostname");
        // This and the file URL lead to a real red picture, so a grid that loaded files would
        // paint red and be caught.
        QTest::newRow("picture file") << m_redFile;
        QTest::newRow("file URL") << QUrl::fromLocalFile(m_redFile).toString();
        QTest::newRow("name not registered") << QStringLiteral("EQUA_1");
    }

    void otherSourcesShowNothing()
    {
        QFETCH(QString, source);
        const QHash<QString, QImage> pictures{{QStringLiteral("EQUA_0"), filled(40, 20, Qt::red)}};
        OrderingGrid grid;
        fillFour(grid);
        grid.setPictures(&pictures);
        grid.setRows({QStringLiteral("<img src=\"%1\">").arg(source), QStringLiteral("b")}, {1, 2});
        // One colour means background alone: a picture, a placeholder icon or a letter would add
        // at least a second.
        QCOMPARE(coloursInside(grid, 0).size(), 1);
    }

private:
    // Deletes the folder and its picture when destroyed, so it is a member and lasts for the whole
    // run.
    QTemporaryDir m_folder;
    QString m_redFile;
};

QTEST_MAIN(TestOrderingGrid)
#include "tst_orderinggrid.moc"
