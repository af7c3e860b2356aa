// Parts of the window made after it: the question pages, made when a Test starts, and the pictures and
// icons of hidden panels, read when first shown. They must look and behave as if made with the window.
#include "RunDriver.h"
#include "support/WindowFixture.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

namespace {

constexpr int ChoiceGap = 5; // between two choice boxes

// Where a widget is now, in the window's coordinates.
QRect placeIn(const QWidget *window, const QWidget *w)
{
    return {w->mapTo(window, QPoint(0, 0)), w->size()};
}

QPoint middleOf(const QWidget *window, const QWidget *w)
{
    return placeIn(window, w).center();
}

// Leaves the pointer at a place of the window without moving over its widgets: a page that appears
// there finds it over one of its widgets, as Qt tells a widget shown under the pointer.
void restPointer(TFormDom &w, const QPoint &at)
{
    QTest::mouseMove(&w, at);
}

// Moves the pointer across the window's widgets: they are told it enters and leaves them.
void movePointer(TFormDom &w, const QPoint &to)
{
    QTest::mouseMove(w.windowHandle(), to);
}

QString describe(const QRect &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// The choice boxes of the question on screen, once the window has settled, are one below the other,
// as high as each other and a gap apart, each level with its option box; boxes gets their places.
void checkChoiceBoxes(TFormDom &w, int n, QList<QRect> &boxes)
{
    QCoreApplication::sendPostedEvents();
    for (int i = 0; i < n; ++i) {
        const QRect box = placeIn(&w, ChoicePanel(w, i + 1));
        const QRect option = placeIn(&w, ChoiceRadio(w, i + 1));
        const QString where = QStringLiteral("box %1 at %2, its option at %3, the box above at %4")
                                  .arg(QChar('A' + i), describe(box), describe(option),
                                       describe(boxes.value(boxes.size() - 1)));
        QVERIFY2(qAbs(box.center().y() - option.center().y()) <= ChoiceGap, qPrintable(where));
        if (!boxes.isEmpty()) {
            QVERIFY2(box.height() == boxes.last().height(), qPrintable(where));
            QVERIFY2(box.top() == boxes.last().bottom() + 1 + ChoiceGap, qPrintable(where));
        }
        boxes << box;
    }
}

} // namespace

class WindowPartsTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<WindowFixture> f;

    void startExample(TFormDom &w)
    {
        f->dialogs.answerInput(QStringLiteral("Rossi Mario"));
        w.ButtonProvaClick();
        QVERIFY(f->control<QWidget>("TabSheetEI"));
    }

    void showWelcome()
    {
        f->window->ensureWelcomePanel();
        Control<QWidget>(*f->window, "PanelAccess")->hide();
        Control<QWidget>(*f->window, "PanelWelcome")->show();
    }

private Q_SLOTS:
    void init() { f = std::make_unique<WindowFixture>(); }
    void cleanup() { f.reset(); }

    // Tab goes through the page's controls between the Test's heading and the Answer button, as on
    // screen, not after every other control of the window.
    void questionPagesKeepTheirPlaceInTheTabOrder()
    {
        TFormDom &w = f->start();
        startExample(w);
        QStringList order;
        for (QWidget *x = w.nextInFocusChain(); x != &w; x = x->nextInFocusChain())
            if (x->focusPolicy() & Qt::TabFocus)
                order << x->objectName();
        const std::pair<const char *, const char *> before[] = {
            {"ButtonMobileChiudi", "PanelDomEI"},
            {"PanelDomEI", "EditParolaCOM1"},
            {"BitBtnInserisci", "BitBtnRispondi"},
            {"BitBtnRispondi", "TMSFMXGridDomande"},
        };
        for (const auto &[first, second] : before) {
            const qsizetype a = order.indexOf(QLatin1String(first));
            const qsizetype b = order.indexOf(QLatin1String(second));
            QVERIFY2(a >= 0 && a < b, qPrintable(QStringLiteral("%1 before %2 in: %3")
                                                     .arg(QLatin1String(first), QLatin1String(second),
                                                          order.join(QLatin1Char(' ')))));
        }
    }

    void hiddenPanelsHavePicturesOnceShown()
    {
        TFormDom &w = f->start();
        w.showInformationPanel();
        QVERIFY(!Control<QLabel>(w, "ImageBrand")->pixmap().isNull());
        QVERIFY(!Control<QAbstractButton>(w, "ButtonChiudiInfo")->icon().isNull());
        showWelcome();
        Control<QAbstractButton>(w, "ButtonExpand")->click(); // the tools menu
        QVERIFY(!Control<QLabel>(*f->window, "TMSFMXImageConnect")->pixmap().isNull());
        const std::initializer_list<QAbstractButton *> welcomeButtons = {
            Control<QAbstractButton>(*f->window, "ButtonRichiedi"),
            Control<QAbstractButton>(*f->window, "ButtonInfoWel"),
            Control<QAbstractButton>(*f->window, "ButtonRiinvia"),
            Control<QAbstractButton>(*f->window, "ButtonChangeLocalIP"),
            Control<QAbstractButton>(*f->window, "ButtonQRScan"),
            Control<QAbstractButton>(*f->window, "ButtonClearFiles")};
        for (QAbstractButton *b : welcomeButtons)
            QVERIFY2(!b->icon().isNull(), qPrintable(b->objectName()));
        startExample(w);
        QVERIFY(!f->control<QAbstractButton>("BitBtnRispondi")->icon().isNull());
        w.ShowConfermaSalta();
        for (QAbstractButton *b :
             {f->control<QAbstractButton>("ButtonConferma"), f->control<QAbstractButton>("ButtonSalta"),
              f->control<QAbstractButton>("ButtonAnnulla")})
            QVERIFY2(!b->icon().isNull(), qPrintable(b->objectName()));
    }

    // The language box's list is made when first opened, with the flags at their own size.
    void languageBoxListShowsTheFlags()
    {
        f->start();
        QComboBox *box = Control<QComboBox>(*f->window, "ComboBoxLang");
        for (int i = 0; i < box->count(); ++i)
            QVERIFY2(!box->itemIcon(i).isNull(), qPrintable(box->itemText(i)));
        box->showPopup();
        QCOMPARE(box->view()->iconSize(), QSize(24, 16));
        QCOMPARE(box->itemIcon(box->currentIndex()).actualSize(box->view()->iconSize()), QSize(24, 16));
        box->hidePopup();
    }

    // However the student reaches the example's question 10 (a formula in its text): by confirming
    // question 9 with the pointer resting where its choice C will be, or from the strip, its choice
    // boxes end up evenly laid out beside their options once the pointer moves on to the question,
    // and the question box, too short for the formula, grows under the pointer to show all its text.
    void questionShowsAlikeWhicheverWayItIsReached()
    {
        QList<QRect> layouts[2];
        QSize answersRoom;
        for (const bool confirming : {false, true}) {
            TFormDom &w = f->start();
            startExample(w);
            RunDriver driver(w);
            const QPoint overC = middleOf(&w, ChoicePanel(w, 3));
            if (confirming) {
                while (Client().CurrentQuestion < 9) {
                    driver.answerCorrectly();
                    driver.close(0);
                }
                driver.answerCorrectly();
                w.TimerRispondiTimer();
                driver.press(f->control<QAbstractButton>("BitBtnRispondi"));
                restPointer(w, overC);
                RunDriver::waitPastFocusGuard();
                QTest::keyClick(f->control<QAbstractButton>("ButtonConferma"), Qt::Key_Return);
            } else {
                w.SelectQuestion(10);
                restPointer(w, overC);
            }
            QCOMPARE(Client().CurrentQuestion, 10);
            // The page settles at the size it has from the strip: its instruction takes less room
            // than question 9's.
            QCoreApplication::sendPostedEvents();
            if (confirming)
                QTRY_COMPARE(f->control<QWidget>("PanelRispEI")->size(), answersRoom);
            answersRoom = f->control<QWidget>("PanelRispEI")->size();
            QScrollArea *question = f->control<QScrollArea>("PanelDomEI");
            const int restingHeight = question->height();
            QVERIFY(question->verticalScrollBar()->isVisible());
            movePointer(w, overC + QPoint(5, 0));
            movePointer(w, middleOf(&w, question));
            QTRY_VERIFY(question->height() > restingHeight && !question->verticalScrollBar()->isVisible());
            const QWidget *text = f->control<QWidget>("HTMLTextDomEI");
            QVERIFY(text->height() >= text->heightForWidth(text->width()));
            checkChoiceBoxes(w, 4, layouts[confirming]);
            if (QTest::currentTestFailed())
                return;
            layouts[confirming] << placeIn(&w, question);
        }
        QCOMPARE(layouts[true], layouts[false]);
    }

    // The start screens' area lies over the whole window while they show; once a Test starts, what the
    // pointer meets is the Test screen.
    void startScreensGiveWayToTheTestScreen()
    {
        TFormDom &w = f->start();
        QVERIFY(Control<QWidget>(w, "PanelAccess")
                    ->isAncestorOf(w.childAt(middleOf(&w, Control<QWidget>(w, "ButtonProva")))));
        startExample(w);
        QWidget *validate = f->control<QWidget>("BitBtnRispondi");
        QCOMPARE(w.childAt(middleOf(&w, validate)), validate);
        QVERIFY(!f->control<QWidget>("ScrollStartScreens")->isVisible());
    }

    // What the program puts on a hidden control before it is first shown is what shows.
    void pictureSetBeforeFirstShowStays()
    {
        f->start().ensureWelcomePanel();
        const QPixmap connected(QStringLiteral(":/pictures/CONN.svg"));
        Control<QLabel>(*f->window, "TMSFMXImageConnect")->setPixmap(connected);
        showWelcome();
        QCOMPARE(Control<QLabel>(*f->window, "TMSFMXImageConnect")->pixmap().cacheKey(),
                 connected.cacheKey());
    }
};

QTEST_MAIN(WindowPartsTest)
#include "tst_windowparts.moc"
