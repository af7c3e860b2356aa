// What the window does with texts from outside: those of a Test file, and what the student typed.
// They are shown as text and never read as markup, and no Test the loader accepts keeps the window
// busy long.
#include "TestScreenControls.h"

#include "markup/RichText.h"
#include "screen/QtDialogs.h"
#include "support/TestBuilder.h"
#include "support/WindowFixture.h"
#include "support/WorstTest.h"
#include "widgets/HtmlText.h"

#include <QAbstractButton>
#include <QElapsedTimer>
#include <QLabel>
#include <QMessageBox>
#include <QtTest>

#include <optional>

class OutsideTextsTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<WindowFixture> f;

private Q_SLOTS:
    void init() { f = std::make_unique<WindowFixture>(); }
    void cleanup() { f.reset(); }

    // A picture tag in the Test's header or the student's name would draw a local file (and a named
    // pipe's path would hang the window): the labels show the characters.
    void labelsShowPlainText_data()
    {
        QTest::addColumn<QString>("label");
        for (const char *name : {"LabelNomeDoc", "LabelClasse", "LabelMateria", "LabelNomeStu"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }

    void labelsShowPlainText()
    {
        QFETCH(QString, label);
        const QString tag = QStringLiteral("<img src=\"/usr/share/pixmaps/debian-logo.png\">");
        TFormDom &w = f->start();
        TestModel &m = CurrentTest().Model;
        ResetTestModel(m);
        ResetAnswerModel(CurrentTest().Answers, CurrentTest().States);
        builder::addTrueFalse(m, false).Text = QStringLiteral("True?");
        m.Header.TestTeacherName = m.Header.TestClassName = m.Header.TestSubject = tag;
        Client().StudentName = tag;
        Client().NoServerSession = 1;
        w.StartRun(1, false);
        const auto *shown = w.findChild<QLabel *>(label);
        QVERIFY(shown);
        QCOMPARE(shown->textFormat(), Qt::PlainText);
        QVERIFY(shown->text().contains(tag));
    }

    // Messages carry folder names and what a server said: the message box shows them as text.
    void messagesShowPlainText()
    {
        QWidget window;
        window.show();
        QtDialogs dialogs(&window);
        const QString text = QStringLiteral("<img src=\"/usr/share/pixmaps/debian-logo.png\"> not saved");
        std::optional<Dialogs::Button> pressed;
        dialogs.message(Dialogs::Kind::Error, text, Dialogs::Ok, Dialogs::Ok,
                        [&pressed](Dialogs::Button b) { pressed = b; });
        QMessageBox *box = window.findChild<QMessageBox *>();
        QVERIFY(box);
        QCOMPARE(box->textFormat(), Qt::PlainText);
        QCOMPARE(box->text(), text);
        box->button(QMessageBox::Ok)->click();
        QTRY_VERIFY(pressed.has_value());
    }

    // Every question of the heaviest Test the loader accepts shows in well under the tens of seconds
    // such questions once took (the benchmark bench_question_display measures them closely).
    void heaviestQuestionsShowQuickly()
    {
        TFormDom &w = f->start();
        worst::loadWorstTest(CurrentTest().Model);
        Client().NoServerSession = 1;
        w.StartRun(1, false);
        for (int slot = 1; slot <= worst::SlotCount; ++slot) {
            QElapsedTimer clock;
            clock.start();
            w.SelectQuestion(slot);
            QCoreApplication::sendPostedEvents();
            w.grab();
            QVERIFY2(clock.elapsed() < 5000, worst::slotName(slot));
        }
    }

    // A completion passage as long as a text may be: showing it and inserting a keyword prepare only
    // the part that may be shown, and leave the Test as it was loaded (the whole passage, sanitised
    // five times longer, once took its place).
    void longPassageShowsItsFirstPart()
    {
        TFormDom &w = f->start();
        worst::loadWorstTest(CurrentTest().Model);
        const QString loaded = CurrentTest().Model.completionQuestion(1).CompletionText;
        Client().NoServerSession = 1;
        w.StartRun(worst::LongPassage, false);
        KeywordEdit(w, 1)->clear();
        QTest::keyClicks(KeywordEdit(w, 1), QStringLiteral("sun"));
        QElapsedTimer clock;
        clock.start();
        QTest::mouseClick(f->control<QAbstractButton>("BitBtnInserisci"), Qt::LeftButton);
        QVERIFY2(clock.elapsed() < 5000, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(CurrentTest().Answers.KeywordAnswers[0][0], QStringLiteral("sun"));
        const QString shown = f->control<HtmlText>("HTMLTextTestoCOM")->plainText();
        QVERIFY(shown.startsWith(u'<'));
        QVERIFY(shown.endsWith(CutTextMark));
        QVERIFY(CurrentTest().Model.completionQuestion(1).CompletionText == loaded);
    }
};

QTEST_MAIN(OutsideTextsTest)
#include "tst_outsidetexts.moc"
