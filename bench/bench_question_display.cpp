// Showing a question with five choices and three formula pictures, against setting the same final
// rich text, pictures already registered, into bare QTextDocuments. A question is measured shown
// again (ShowQuestion: its pictures and texts are those already shown) and shown for the first time:
// two questions alike but for their words and pictures, shown in turn, so that nothing done for one
// serves the other, with the run's pictures decoded in the background beforehand
// (ShowPreparedQuestionsInTurn); once the run's preparation has decoded the pictures and, with them,
// laid the next question's texts out (ShowPreparedQuestion: the preparation is started afresh and
// waited for outside the timing, as it runs while the student reads the question before); and cold,
// nothing prepared (ShowNewQuestion, as only the first question of a run is). The cold showing
// decodes its pictures, which the reference is given decoded: it is printed for information, with no
// limit. All include the events that showing posts (the scroll areas fitting their texts), as the
// event loop handles them before painting.
#include "BenchWindow.h"
#include "RatioMain.h"

#include "support/FormulaBlocks.h"
#include "support/TestBuilder.h"

#include "markup/DisplayText.h"
#include "markup/FormulaPictures.h"
#include "markup/RichText.h"
#include "quiz/TestState.h"
#include "run/SimRunTimers.h"
#include "screen/TFormDom.h"
#include "shell/ClientState.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTextDocument>
#include <QUrl>

#include <array>

namespace {

QString formula(const QColor &colour)
{
    QImage image(160, 48, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setPen(colour);
    painter.drawText(image.rect(), Qt::AlignCenter, QStringLiteral("E = mc²"));
    painter.end();
    return FormulaBlock(FormulaXml(QString::fromLatin1(PngBytes(image).toHex())));
}

// A single-choice question: two formulas in its text, one in its first choice, five choices. The
// noun and the colours make the texts and pictures of one question differ from those of another.
void fillQuestion(ChoiceQuestion &q, const QString &noun, const std::array<QColor, 3> &colours)
{
    q.ChoiceCount = 5;
    q.Text = QStringLiteral("Which <B>%1</B> holds? ").arg(noun) + formula(colours[0]) +
             QStringLiteral(" or ") + formula(colours[1]) + QStringLiteral(" <HI>exactly</HI>?");
    for (int k = 0; k < 5; ++k) {
        q.Choices[k].Text =
            QStringLiteral("Answer number %1, with <I>some</I> %2 words to wrap around").arg(k + 1).arg(noun);
        q.DisplayOrder[k] = quint8(k + 1);
    }
    q.Choices[0].Text += formula(colours[2]);
}

void loadQuestions()
{
    TestModel &m = CurrentTest().Model;
    ResetTestModel(m);
    ResetAnswerModel(CurrentTest().Answers, CurrentTest().States);
    fillQuestion(builder::addChoice(m, false, 5, {}), QStringLiteral("relation"),
                 {Qt::white, Qt::yellow, Qt::cyan});
    fillQuestion(builder::addChoice(m, false, 5, {}), QStringLiteral("equation"),
                 {Qt::green, Qt::magenta, Qt::red});
}

struct Window : BenchWindow {
    Window()
    {
        loadQuestions();
        Client().NoServerSession = 1;
        form->useRunTimers(std::make_unique<SimRunTimers>()); // the run's timers stay still
        form->StartRun(1, false);
        QApplication::processEvents();
        // Painting is left out, as the reference draws nothing either.
        form->setUpdatesEnabled(false);
    }
};

// Made on first use and gone before the application object.
std::unique_ptr<Window> shared;

Window &window()
{
    if (!shared)
        shared = std::make_unique<Window>();
    return *shared;
}

void show(Window &w, int slot)
{
    Client().CurrentQuestion = quint8(slot);
    w.form->CaricaDomanda();
    // All of them, as the event loop does: sending only some leaves the rest of Qt's queue in place,
    // and the queue then grows with every showing.
    QCoreApplication::sendPostedEvents();
}

void ShowQuestion(benchmark::State &state)
{
    Window &w = window();
    show(w, 1);
    for (auto _ : state)
        show(w, 1);
}

void ShowNewQuestion(benchmark::State &state)
{
    Window &w = window();
    w.form->preparedPictures().discard();
    int slot = 1;
    for (auto _ : state) {
        slot = 3 - slot;
        show(w, slot);
    }
}

void ShowPreparedQuestion(benchmark::State &state)
{
    Window &w = window();
    int slot = 1;
    for (auto _ : state) {
        state.PauseTiming();
        w.form->prepareFormulaPictures(slot);
        slot = 3 - slot;
        while (!w.form->preparedPictures().isFinished())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        state.ResumeTiming();
        show(w, slot);
    }
}

// Two questions in turn, each one new to the controls that show it, the run's pictures prepared once
// before: the showing alone, without the pause and the waiting for the preparation around each one.
void ShowPreparedQuestionsInTurn(benchmark::State &state)
{
    Window &w = window();
    w.form->prepareFormulaPictures(1);
    while (!w.form->preparedPictures().isFinished())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    int slot = 1;
    for (auto _ : state) {
        slot = 3 - slot;
        show(w, slot);
    }
}

void SetFinalRichText(benchmark::State &state)
{
    window();
    const ChoiceQuestion &q = CurrentTest().Model.ChoiceQuestions[0];
    FormulaPictures pictures;
    QStringList html{MarkupToRichText(PrepareDisplayText(q.Text, pictures))};
    for (int k = 0; k < 5; ++k)
        html << MarkupToRichText(PrepareDisplayText(q.Choices[k].Text, pictures));
    std::vector<std::unique_ptr<QTextDocument>> documents;
    for (int i = 0; i < html.size(); ++i) {
        auto document = std::make_unique<QTextDocument>();
        for (auto it = pictures.byName()->cbegin(); it != pictures.byName()->cend(); ++it)
            document->addResource(QTextDocument::ImageResource, QUrl(it.key()), it.value());
        document->setTextWidth(860);
        documents.push_back(std::move(document));
    }
    for (auto _ : state)
        for (int i = 0; i < html.size(); ++i) {
            documents[i]->setHtml(html[i]);
            benchmark::DoNotOptimize(documents[i]->size()); // lays the text out, as a shown control does
        }
}

} // namespace

BENCHMARK(SetFinalRichText)->Unit(benchmark::kMicrosecond)->Apply(FiveRepetitions);
BENCHMARK(ShowQuestion)->Unit(benchmark::kMicrosecond)->Apply(FiveRepetitions);
BENCHMARK(ShowNewQuestion)->Unit(benchmark::kMicrosecond)->Apply(FiveRepetitions);
BENCHMARK(ShowPreparedQuestion)->Unit(benchmark::kMicrosecond)->Apply(FiveRepetitions);
BENCHMARK(ShowPreparedQuestionsInTurn)->Unit(benchmark::kMicrosecond)->Apply(FiveRepetitions);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int status = RunWithRatios(argc, argv,
                                     {{"ShowQuestion", "SetFinalRichText", 1.5, {}},
                                      {"ShowNewQuestion", "SetFinalRichText", 0, {}},
                                      {"ShowPreparedQuestion", "SetFinalRichText", 1.5, {}},
                                      {"ShowPreparedQuestionsInTurn", "SetFinalRichText", 1.5, {}}});
    shared.reset();
    return status;
}
