/*
 * Checks how HoverZoom enlarges text boxes and a picture, shows an instruction bar, and puts them
 * back afterwards. Page and PictureWindow build the widgets and register them with a HoverZoom;
 * the tests then send enter, leave and key events straight to a widget and read the resulting
 * geometry. Growing and the picture's movement take time, so they are awaited with QTRY checks or
 * fixed waits, whereas a box's return is checked in the very next statement. GrownBox, the
 * arithmetic behind the growth, is also tested alone, without widgets.
 */
#include "screen/ScreenLooks.h"
#include "shell/LookSettings.h"
#include "widgets/HoverZoom.h"
#include "widgets/HtmlText.h"

#include <QApplication>
#include <QEnterEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>

namespace {

// The page that the boxes grow in, 400 high. A grown box has to stay inside it, and its height is
// the limit passed to GrownBox.
const QRect PageRect(0, 0, 600, 400);

// The count decides how tall the text gets: 4 sentences are too tall for a box of 300 x 60, and
// 200 are too tall even for the whole page.
QString sentences(int count)
{
    QString text;
    for (int i = 0; i < count; ++i)
        text += QStringLiteral("The quick brown fox jumps over the lazy dog, number %1. ").arg(i);
    return text;
}

// The events are sent directly and handled before this returns, so the cursor need not move and a
// check can follow at once. A widget that is hidden or disabled can be sent them too.
void hover(QWidget *widget, bool entering)
{
    if (entering) {
        QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        QCoreApplication::sendEvent(widget, &enter);
    } else {
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(widget, &leave);
    }
}

// A framed scroll box of rich text, as the question pages hold them.
QScrollArea *textBox(QWidget *page, const QRect &where, const QString &text)
{
    auto *box = new QScrollArea(page);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Lets the scroll area fit the text to its width, so that a box made taller shows more of the
    // text without laying it out differently.
    box->setWidgetResizable(true);
    SetStyleName(box, QStringLiteral("framedscrollboxUnsel"));
    auto *content = new HtmlText;
    content->setHtml(text);
    // The scroll area takes ownership of the text here, as the page does of the scroll area, so
    // neither is deleted by hand.
    box->setWidget(content);
    box->setGeometry(where);
    return box;
}

// A page of question boxes, every one of them watched.
struct Page {
    QWidget widget;
    // Declared after the widget and therefore destroyed before it: the boxes still exist while the
    // HoverZoom goes away.
    HoverZoom zoom;

    Page() { widget.resize(PageRect.size()); }

    // No layout manages the boxes, so a box keeps the geometry given here until the HoverZoom or a
    // test changes it.
    QScrollArea *box(const QRect &where, const QString &text)
    {
        QScrollArea *added = textBox(&widget, where, text);
        zoom.addTextBox(added);
        return added;
    }
};

// A maximum of 0 means that there is nothing to scroll to; the height comparison also catches a
// text cut off by a viewport whose scroll bar has not been brought up to date.
bool showsAllItsText(const QScrollArea *box)
{
    return box->verticalScrollBar()->maximum() == 0 && box->widget()->height() <= box->viewport()->height();
}

// A window with a navigation bar along its bottom and the picture's thumbnail at the bar's right end.
struct PictureWindow {
    // The order of the members matters: the frames take the window as their parent and the picture
    // takes the panel, so each parent has to be initialised first.
    QWidget window;
    QFrame *nav = new QFrame(&window);
    QFrame *panel = new QFrame(&window);
    QLabel *picture = new QLabel(panel);
    HoverZoom zoom;

    explicit PictureWindow(const QSize &pictureSize)
    {
        window.resize(1000, 700);
        nav->setGeometry(0, 630, 1000, 70);
        // The panel is a child of the window and not of the bar, so it can grow beyond the bar.
        // Its lower right corner is also the window's, at (1000, 700).
        panel->setGeometry(930, 630, 70, 70);
        auto *layout = new QVBoxLayout(panel);
        // Without margins the picture fills the panel, and with scaled contents its pixmap follows
        // the panel's size, so the tests only need to read the panel's geometry.
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(picture);
        picture->setScaledContents(true);
        QPixmap pixmap(pictureSize);
        pixmap.fill(Qt::darkCyan);
        picture->setPixmap(pixmap);
        zoom.setPicture(panel, picture, nav);
        window.show();
    }
};

// The panel's geometry as PictureWindow sets it; a closed picture has to come back to exactly
// this.
const QRect Thumbnail(930, 630, 70, 70);

} // namespace

// Qt Test runs each private slot as a test, and a slot whose name ends in _data supplies the rows
// for the slot of the same name without that ending.
class TestHoverZoom : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs once before the other slots, so the widgets they make already have the application's
    // style sheet, here the one for default look settings.
    void initTestCase()
    {
        InitScreenResources();
        qApp->setStyleSheet(ScreenStyleSheet(LookSettings{}));
    }

    void grownBox_data()
    {
        QTest::addColumn<QRect>("box");
        QTest::addColumn<int>("needed");
        QTest::addColumn<QRect>("grown");
        QTest::newRow("fits") << QRect(10, 10, 300, 60) << 60 << QRect(10, 10, 300, 60);
        QTest::newRow("needs less") << QRect(10, 10, 300, 60) << 20 << QRect(10, 10, 300, 60);
        QTest::newRow("room below") << QRect(10, 10, 300, 60) << 150 << QRect(10, 10, 300, 150);
        QTest::newRow("to the bottom edge") << QRect(10, 250, 300, 60) << 150 << QRect(10, 250, 300, 150);
        // The top moves up just far enough: 300 + 150 would end at 450, which is 50 past the
        // page's 400, so the box starts at 250.
        QTest::newRow("past the bottom edge") << QRect(10, 300, 300, 60) << 150 << QRect(10, 250, 300, 150);
        // The needed 900 is cut to the parent's 400, which leaves 0 as the only possible top.
        QTest::newRow("taller than the parent") << QRect(10, 100, 300, 60) << 900 << QRect(10, 0, 300, 400);
        QTest::newRow("box as tall as the parent") << QRect(10, 0, 300, 400) << 900 << QRect(10, 0, 300, 400);
    }

    void grownBox()
    {
        QFETCH(QRect, box);
        QFETCH(int, needed);
        QFETCH(QRect, grown);
        QCOMPARE(GrownBox(box, needed, PageRect.height()), grown);
    }

    void boxGrowsToShowItsTextAndSnapsBack_data()
    {
        QTest::addColumn<QRect>("where");
        // In each row only one neighbour lies on the page. Here the one above starts at -60 and
        // ends off the page; in the next row the one below starts at 400, just past the bottom
        // edge.
        QTest::newRow("room below") << QRect(10, 10, 300, 60);
        QTest::newRow("at the bottom of the page") << QRect(10, 330, 300, 60);
    }

    void boxGrowsToShowItsTextAndSnapsBack()
    {
        QFETCH(QRect, where);
        Page page;
        QScrollArea *box = page.box(where, sentences(4));
        // The other boxes of the page: the grown one must cover them.
        QScrollArea *above = page.box(where.translated(0, -70), QString());
        // Both neighbours are made after the box and so lie above it in the stacking order; the
        // box has to be raised to cover them.
        QScrollArea *below = page.box(where.translated(0, 70), QString());
        page.widget.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page.widget));
        // Makes sure that the text overflows at first, as otherwise the check after the hover
        // would pass without any growth.
        QVERIFY(!showsAllItsText(box));

        hover(box, true);
        QTRY_VERIFY(showsAllItsText(box));
        const QRect grown = box->geometry();
        QVERIFY(grown.contains(where));
        QVERIFY(PageRect.contains(grown));
        QVERIFY(grown.height() > where.height());
        QCOMPARE(grown.left(), where.left());
        QCOMPARE(grown.width(), where.width());
        // Where the grown box overlaps a neighbour, the topmost widget at the middle of the
        // overlap must belong to the box. That widget is the box's viewport or its text, hence the
        // question about an ancestor.
        for (const QScrollArea *neighbour : {above, below}) {
            const QRect shared = grown & neighbour->geometry();
            if (!shared.isEmpty())
                QVERIFY(box->isAncestorOf(page.widget.childAt(shared.center())));
        }

        hover(box, false);
        // Compared without waiting: the box has to be back by the time the leave event has been
        // handled.
        QCOMPARE(box->geometry(), where);
    }

    void boxAtItsLimits_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QRect>("grown");
        QTest::newRow("text that fits stays") << QStringLiteral("Yes") << QRect(10, 100, 300, 60);
        // The height is capped at the page's 400, so the top moves from 100 to 0 and the text
        // still has to be scrolled.
        QTest::newRow("text taller than the page") << sentences(200) << QRect(10, 0, 300, 400);
    }

    void boxAtItsLimits()
    {
        QFETCH(QString, text);
        QFETCH(QRect, grown);
        Page page;
        const QRect where(10, 100, 300, 60);
        QScrollArea *box = page.box(where, text);
        page.widget.show();
        hover(box, true);
        // A fixed wait, because a box that should stay as it is would pass a QTRY check at once,
        // before an unwanted growth could show.
        QTest::qWait(BoxGrowMs + 100);
        QCOMPARE(box->geometry(), grown);
        hover(box, false);
        QCOMPARE(box->geometry(), where);
    }

    void pictureOpensAndCloses_data()
    {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QRect>("opened");
        // The panel grows up and to the left from the corner (1000, 700): a picture of 400 x 300
        // puts its top left at (600, 400).
        QTest::newRow("its own size") << QSize(400, 300) << QRect(600, 400, 400, 300);
        // Never lower than the thumbnail: 30 is raised to 70 and the width follows in proportion,
        // 40 * 70 / 30 = 93, so the left edge is at 907.
        QTest::newRow("smaller than the thumbnail") << QSize(40, 30) << QRect(907, 630, 93, 70);
        // At a height of 70 the banner would be 1400 wide. The width stops at the window's 1000
        // while the height stays 70, so here the proportions are not kept.
        QTest::newRow("a flat banner") << QSize(400, 20) << QRect(0, 630, 1000, 70);
        // Scaled down to the window's width: 3000 x 1500 becomes 1000 x 500, with its top at 200.
        QTest::newRow("larger than the window") << QSize(3000, 1500) << QRect(0, 200, 1000, 500);
        // Here the height is the limit: 2000 shrinks to 700, so the width goes from 500 to 175 and
        // the left edge is at 825.
        QTest::newRow("taller than the window") << QSize(500, 2000) << QRect(825, 0, 175, 700);
    }

    void pictureOpensAndCloses()
    {
        QFETCH(QSize, picture);
        QFETCH(QRect, opened);
        PictureWindow w(picture);
        hover(w.picture, true);
        QTRY_COMPARE(w.panel->geometry(), opened);
        hover(w.picture, false);
        QTRY_COMPARE(w.panel->geometry(), Thumbnail);
    }

    void pictureOpensOnlyWhenShown_data()
    {
        QTest::addColumn<bool>("pictureVisible");
        QTest::addColumn<bool>("panelEnabled");
        QTest::newRow("no picture") << false << true;
        QTest::newRow("panel disabled") << true << false;
    }

    void pictureOpensOnlyWhenShown()
    {
        QFETCH(bool, pictureVisible);
        QFETCH(bool, panelEnabled);
        PictureWindow w(QSize(400, 300));
        w.picture->setVisible(pictureVisible);
        w.panel->setEnabled(panelEnabled);
        hover(w.picture, true);
        // Waits longer than the opening takes, since the panel starts at the expected geometry and
        // an immediate check would prove nothing. The wait after the leave event does the same for
        // closing.
        QTest::qWait(PictureZoomMs + 100);
        QCOMPARE(w.panel->geometry(), Thumbnail);
        hover(w.picture, false);
        QTest::qWait(PictureZoomMs + 100);
        QCOMPARE(w.panel->geometry(), Thumbnail);
    }

    // The keyboard opens and closes the picture as the pointer does. Steps: a key pressed on the
    // picture, or 0 for the focus moving on to another control.
    void pictureFollowsTheKeys_data()
    {
        QTest::addColumn<QList<int>>("steps");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("open");
        // The column holds an int, and Qt Test requires the type of a value to match its column,
        // so the modifiers are converted.
        const int none = Qt::NoModifier;
        QTest::newRow("Enter opens") << QList<int>{Qt::Key_Return} << none << true;
        QTest::newRow("keypad Enter opens") << QList<int>{Qt::Key_Enter} << int(Qt::KeypadModifier) << true;
        QTest::newRow("Space opens") << QList<int>{Qt::Key_Space} << none << true;
        QTest::newRow("Enter again closes") << QList<int>{Qt::Key_Return, Qt::Key_Return} << none << false;
        QTest::newRow("Escape closes") << QList<int>{Qt::Key_Space, Qt::Key_Escape} << none << false;
        QTest::newRow("leaving the focus closes") << QList<int>{Qt::Key_Return, 0} << none << false;
        QTest::newRow("opened again")
            << QList<int>{Qt::Key_Return, Qt::Key_Escape, Qt::Key_Space} << none << true;
        QTest::newRow("Escape alone") << QList<int>{Qt::Key_Escape} << none << false;
        QTest::newRow("Ctrl+Enter is another key")
            << QList<int>{Qt::Key_Return} << int(Qt::ControlModifier) << false;
    }

    void pictureFollowsTheKeys()
    {
        QFETCH(QList<int>, steps);
        QFETCH(int, modifiers);
        QFETCH(bool, open);
        PictureWindow w(QSize(400, 300));
        auto *other = new QLineEdit(&w.window);
        other->show();
        // A widget has the keyboard focus only in an active window, so hasFocus and the focus
        // steps below depend on this wait.
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        // A QLabel takes no focus by default; setPicture has to give the picture this policy for
        // it to be reached by Tab or a click.
        QCOMPARE(w.picture->focusPolicy(), Qt::StrongFocus);
        w.picture->setFocus();
        QVERIFY(w.picture->hasFocus());
        for (const int step : steps) {
            if (step == 0)
                other->setFocus();
            else
                QTest::keyClick(w.picture, Qt::Key(step), Qt::KeyboardModifiers(modifiers));
        }
        QTRY_COMPARE(w.panel->geometry(), open ? QRect(600, 400, 400, 300) : Thumbnail);
        // The pointer's way takes it from there: opened by a key, it closes when the pointer leaves.
        hover(w.picture, false);
        // In the rows that end closed, the leave event finds nothing to close and must not move
        // the panel.
        QTRY_COMPARE(w.panel->geometry(), Thumbnail);
    }

    // Escape on a picture that is not open is no key of the picture's: it goes on to the window.
    void escapeOnAClosedPictureGoesOn()
    {
        PictureWindow w(QSize(400, 300));
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        w.picture->setFocus();
        // Sent as an event object rather than through keyClick, so that its accepted flag can be
        // read afterwards. Qt offers an unaccepted key to the parents in turn, so the flag tells
        // whether anything up to the window took it.
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(w.picture, &escape);
        QVERIFY(!escape.isAccepted());
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(w.picture, &enter);
        QVERIFY(enter.isAccepted());
    }

    void instructionIconShowsTheBar()
    {
        QWidget window;
        auto *icon = new QLabel(&window);
        auto *bar = new QFrame(&window);
        // Hidden explicitly, so that showing the window does not show the bar with it.
        bar->hide();
        HoverZoom zoom;
        zoom.setInstructionIcon(icon, bar);
        window.show();
        hover(icon, true);
        QVERIFY(bar->isVisible());
        hover(icon, false);
        QVERIFY(!bar->isVisible());
        // Once hidden, the bar must not keep a graphics effect.
        QVERIFY(!bar->graphicsEffect());
    }

    void resetPutsEverythingBackAtOnce()
    {
        PictureWindow w(QSize(400, 300));
        const QRect where(10, 10, 300, 60);
        QScrollArea *box = textBox(&w.window, where, sentences(4));
        // The window is already visible, and a child added to a visible parent stays hidden until
        // it is shown.
        box->show();
        w.zoom.addTextBox(box);
        hover(box, true);
        hover(w.picture, true);
        QTRY_VERIFY(showsAllItsText(box));
        QTRY_COMPARE(w.panel->geometry(), QRect(600, 400, 400, 300));

        // Called with both the box and the picture open; the two comparisons that follow allow no
        // time for an animation back.
        w.zoom.reset();
        QCOMPARE(box->geometry(), where);
        QCOMPARE(w.panel->geometry(), Thumbnail);
        // Laid out afresh, the box is no longer put back where it was when the pointer leaves.
        const QRect relaid(10, 20, 320, 60);
        box->setGeometry(relaid);
        hover(box, false);
        QCOMPARE(box->geometry(), relaid);
        // The reset forgets the old geometry but goes on watching the box: entered again, it
        // grows, and it then returns to the new place.
        hover(box, true);
        QTRY_VERIFY(showsAllItsText(box));
        hover(box, false);
        QCOMPARE(box->geometry(), relaid);
    }

    // The pointer is over a box when its page lays it out anew, before the box grew, while it grows
    // or once grown: the box stays where it is put, also when the pointer leaves, and grows from
    // there when entered again.
    void boxLaidOutAnewWhileHoveredStaysPut_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("waitMs");
        QTest::newRow("text that fits") << QStringLiteral("Yes") << 0;
        // A fifth of the growing time catches the box on its way, while the last row waits until
        // the growth is over.
        QTest::newRow("while growing") << sentences(4) << BoxGrowMs / 5;
        QTest::newRow("grown") << sentences(4) << BoxGrowMs + 100;
    }

    void boxLaidOutAnewWhileHoveredStaysPut()
    {
        QFETCH(QString, text);
        QFETCH(int, waitMs);
        Page page;
        QScrollArea *box = page.box(QRect(10, 10, 300, 60), text);
        page.widget.show();
        hover(box, true);
        QTest::qWait(waitMs);
        const QRect relaid(10, 40, 320, 60);
        box->setGeometry(relaid);
        QTest::qWait(BoxGrowMs / 2); // a growth under way would go on moving it
        QCOMPARE(box->geometry(), relaid);
        hover(box, false);
        QCOMPARE(box->geometry(), relaid);
        hover(box, true);
        QTRY_VERIFY(showsAllItsText(box));
        // There is room below the new place, so the box grows downwards only and its top left
        // corner stays at (10, 40).
        QCOMPARE(box->geometry().topLeft(), relaid.topLeft());
        hover(box, false);
        QCOMPARE(box->geometry(), relaid);
    }

    void disabledIgnoresThePointer()
    {
        Page page;
        const QRect where(10, 10, 300, 60);
        QScrollArea *box = page.box(where, sentences(4));
        page.widget.show();
        hover(box, true);
        // Goes on as soon as the box has begun to move, so disabling may come in the middle of the
        // growth; the box must be back at once even then.
        QTRY_VERIFY(box->geometry() != where);
        page.zoom.setEnabled(false);
        QCOMPARE(box->geometry(), where);
        hover(box, false);
        hover(box, true);
        QTest::qWait(BoxGrowMs + 100);
        QCOMPARE(box->geometry(), where);
        page.zoom.setEnabled(true);
        // Another enter event is sent, since the one that arrived while disabled had no effect.
        hover(box, true);
        QTRY_VERIFY(showsAllItsText(box));
    }
};

// The class with Q_OBJECT is defined in a .cpp file, so the code that moc generates for it has to
// be included after it.
QTEST_MAIN(TestHoverZoom)
#include "tst_hoverzoom.moc"
