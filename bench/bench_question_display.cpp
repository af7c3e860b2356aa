// Showing a question with five choices and three formula pictures, against setting the same final
// rich text, pictures already registered, into bare QTextDocuments.
#include "DisplayText.h"
#include "FormulaPictures.h"
#include "RatioMain.h"
#include "RichText.h"
#include "ScreenLooks.h"
#include "ScriptedDialogs.h"
#include "StartUp.h"
#include "TFormDom.h"
#include "TestSession.h"
#include "ClientState.h"

#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QUrl>

namespace {

QString formula(const QColor &colour)
{
    QImage image(160, 48, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setPen(colour);
    painter.drawText(image.rect(), Qt::AlignCenter, QStringLiteral("E = mc²"));
    painter.end();
    QBuffer png;
    png.open(QIODevice::WriteOnly);
    image.save(&png, "PNG");
    return QStringLiteral("[[START FORMULA]]<formula><immagine>") + QString::fromLatin1(png.data().toHex())
           + QStringLiteral("</immagine></formula>[[END FORMULA]]");
}

// One single-choice question: two formulas in its text, one in its first choice, five choices.
void loadQuestion()
{
    TestModel &m = Session().Model;
    ResetTestModel(m);
    ResetAnswerModel(Session().Answers, Session().States);
    m.Header.FamilyCounts = {1, 0, 0, 0};
    m.Counts.QuestionCount = 1;
    m.QuestionSlots[0] = {1, SingleChoice};
    ChoiceQuestion &q = m.ChoiceQuestions[0];
    q.ChoiceCount = 5;
    q.Text = QStringLiteral("Which <B>relation</B> holds? ") + formula(Qt::white) + QStringLiteral(" or ")
             + formula(Qt::yellow) + QStringLiteral(" <HI>exactly</HI>?");
    for (int k = 0; k < 5; ++k) {
        q.Choices[k].Text = QStringLiteral("Answer number %1, with <I>some</I> words to wrap around").arg(k + 1);
        q.DisplayOrder[k] = quint8(k + 1);
    }
    q.Choices[0].Text += formula(Qt::cyan);
}

struct Window {
    QTemporaryDir home;
    ScriptedDialogs dialogs;
    std::unique_ptr<TFormDom> form;

    Window()
    {
        qputenv("XDG_DATA_HOME", QFile::encodeName(home.path()));
        PrepareWorkstation(QApplication::applicationFilePath());
        initScreenResources();
        qApp->setStyleSheet(screenStyleSheet());
        form = std::make_unique<TFormDom>(dialogs);
        form->resize(1000, 700);
        form->show();
        loadQuestion();
        Client().NoServerSession = 1;
        form->StartRun(1, false);
        QApplication::processEvents();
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

void ShowQuestion(benchmark::State &state)
{
    Window &w = window();
    for (auto _ : state) {
        w.form->CaricaDomanda();
        w.form->TimerDomanda.stop();
        w.form->TimerRispondi.stop();
    }
}

void SetFinalRichText(benchmark::State &state)
{
    window();
    const ChoiceQuestion &q = Session().Model.ChoiceQuestions[0];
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
            benchmark::DoNotOptimize(documents[i]->size());  // lays the text out, as a shown control does
        }
}

} // namespace

BENCHMARK(SetFinalRichText)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(ShowQuestion)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int status = RunWithRatios(argc, argv, {{"ShowQuestion", "SetFinalRichText", 1.5}});
    shared.reset();
    return status;
}
