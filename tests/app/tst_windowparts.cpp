// Parts of the window made after it: the question pages, made when a Test starts, and the pictures and
// icons of hidden panels, read when first shown. They must look and behave as if made with the window.
#include "WindowFixture.h"

#include <QtTest>

class WindowPartsTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<WindowFixture> f;

    void startExample(TFormDom &w)
    {
        f->dialogs.answerInput(QStringLiteral("Rossi Mario"));
        w.ButtonProvaClick();
        QVERIFY(f->ui().TabSheetEI);
    }

    void showWelcome()
    {
        f->window->ensureWelcomePanel();
        f->ui().PanelAccess->hide();
        f->ui().PanelWelcome->show();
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
        auto &ui = f->ui();
        w.ButtonInfoWelClick();
        QVERIFY(!ui.ImageBrand->pixmap().isNull());
        QVERIFY(!ui.ButtonChiudiInfo->icon().isNull());
        showWelcome();
        w.ButtonExpandClick(); // the tools menu
        QVERIFY(!ui.TMSFMXImageConnect->pixmap().isNull());
        const std::initializer_list<QAbstractButton *> welcomeButtons = {
            ui.ButtonRichiedi,      ui.ButtonInfoWel, ui.ButtonRiinvia,
            ui.ButtonChangeLocalIP, ui.ButtonQRScan,  ui.ButtonClearFiles};
        for (QAbstractButton *b : welcomeButtons)
            QVERIFY2(!b->icon().isNull(), qPrintable(b->objectName()));
        startExample(w);
        QVERIFY(!ui.BitBtnRispondi->icon().isNull());
        w.ShowConfermaSalta();
        for (QAbstractButton *b : {ui.ButtonConferma, ui.ButtonSalta, ui.ButtonAnnulla})
            QVERIFY2(!b->icon().isNull(), qPrintable(b->objectName()));
    }

    // The language box's list is made when first opened, with the flags at their own size.
    void languageBoxListShowsTheFlags()
    {
        f->start();
        QComboBox *box = f->ui().ComboBoxLang;
        for (int i = 0; i < box->count(); ++i)
            QVERIFY2(!box->itemIcon(i).isNull(), qPrintable(box->itemText(i)));
        box->showPopup();
        QCOMPARE(box->view()->iconSize(), QSize(24, 16));
        QCOMPARE(box->itemIcon(box->currentIndex()).actualSize(box->view()->iconSize()), QSize(24, 16));
        box->hidePopup();
    }

    // What the program puts on a hidden control before it is first shown is what shows.
    void pictureSetBeforeFirstShowStays()
    {
        f->start().ensureWelcomePanel();
        const QPixmap connected(QStringLiteral(":/pictures/CONN.svg"));
        f->ui().TMSFMXImageConnect->setPixmap(connected);
        showWelcome();
        QCOMPARE(f->ui().TMSFMXImageConnect->pixmap().cacheKey(), connected.cacheKey());
    }
};

QTEST_MAIN(WindowPartsTest)
#include "tst_windowparts.moc"
