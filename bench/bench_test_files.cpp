// Loading a maximal Test against reading its bytes, and saving the answers against a plain atomic
// write of the same size.
#include "RatioMain.h"
#include "quiz/AnswerFiles.h"
#include "quiz/TestLoader.h"
#include "quiz/TestWriter.h"

#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>

#include <memory>

#include <fcntl.h>
#include <unistd.h>

namespace {

// Each benchmark prepares its data before its timed loop, so a timing covers only the file
// operation being compared. The files all live in the one temporary folder returned here, which is
// created on first use and removed when the process ends. The load and the plain read share one
// generated Test file, while each of the writers has a name of its own and replaces its file on
// every iteration. The ratios in main then pair each real operation with its plain counterpart.
QTemporaryDir &folder()
{
    static QTemporaryDir dir;
    return dir;
}

// Appends whole rounds of seed plus marked-up text, then cuts to exactly n UTF-16 units. With the
// seed "item" a round is 19 units, so n = 120 takes seven rounds (133) and drops the last 13. The
// cut may fall inside a tag.
QString longText(int n, const QString &seed)
{
    QString s;
    while (s.size() < n)
        s += seed + QStringLiteral(" <B>bold</B> è ");
    return s.left(n);
}

// 200 questions, 50 of each family, every text filled and a 256 KB picture on every question.
QString maximalTestPath()
{
    // The static initializer builds the file once, however many benchmarks and repetitions ask for
    // it.
    static const QString path = [] {
        auto m = std::make_unique<TestModel>();
        ResetTestModel(*m);
        m->Header.HeaderText = longText(200, QStringLiteral("header"));
        m->Header.AlternativeTimingMarker = QStringLiteral("000");
        m->Header.TestClassName = longText(100, QStringLiteral("class"));
        m->Header.TestSubject = longText(100, QStringLiteral("subject"));
        m->Header.TestTeacherName = longText(100, QStringLiteral("teacher"));
        m->Header.FamilyCounts = {50, 50, 50, 50};
        // QByteArray is implicitly shared, so the 200 questions refer to one 256 KB buffer in
        // memory, while the written file carries the picture for each question.
        const QByteArray picture(256 * 1024, '\x5a');
        const QString text = longText(400, QStringLiteral("question"));
        const QString item = longText(120, QStringLiteral("item"));
        for (int q = 0; q < 50; ++q) {
            ChoiceQuestion &c = m->ChoiceQuestions[q];
            c = {item, text, 0, 5, 1, picture, {}, {1, 2, 3, 4, 5}};
            for (Choice &ch : c.Choices)
                ch = {item, 0};
            m->TrueFalseQuestions[q] = {item, text, 1, 1, picture};
            SequenceQuestion &s = m->SequenceQuestions[q];
            s = {item, text, 0, 10, 1, picture, {}, {}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}};
            for (SequenceItem &it : s.Items)
                it = {item, item};
            CompletionQuestion &k = m->CompletionQuestions[q];
            k = {item, text, text + QStringLiteral("<HI>word</HI>"), 5, 1, picture, {}};
            for (Keyword &w : k.Keywords)
                w = {QStringLiteral("word"), 0};
        }
        // Slots run family by family, each pairing a 1-based question number with a type value.
        // Slot 0 gives {1, 0}, slot 50 gives {1, 2}, slot 137 gives {38, 3} and slot 199 gives
        // {50, 5}.
        for (int i = 0; i < 200; ++i)
            m->QuestionSlots[i] = {quint8(i % 50 + 1), quint8(i / 50 == 0   ? 0
                                                              : i / 50 == 1 ? 2
                                                              : i / 50 == 2 ? 3
                                                                            : 5)};
        const QString p = folder().filePath(QStringLiteral("maximal.vqty"));
        // The file closes when the lambda returns, which flushes its buffer before a benchmark
        // opens the path.
        QFile f(p);
        f.open(QIODevice::WriteOnly);
        f.write(WriteTestFile(*m));
        return p;
    }();
    return path;
}

void ReadTestFileBytes(benchmark::State &state)
{
    const QString path = maximalTestPath();
    for (auto _ : state) {
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        benchmark::DoNotOptimize(f.readAll());
    }
}

void LoadMaximalTest(benchmark::State &state)
{
    const QString path = maximalTestPath();
    // The models are allocated once and reused, so their allocation stays out of the timing.
    auto model = std::make_unique<TestModel>();
    auto answers = std::make_unique<AnswerModel>();
    auto states = std::make_unique<QuestionStates>();
    for (auto _ : state) {
        const bool ok = LoadTest(path, QStringLiteral("STUDENT"), *model, *answers, *states);
        // The last completion question's picture is checked as well as the count, to show that the
        // load reached the end of the last family.
        if (!ok || model->Counts.QuestionCount != 200 ||
            model->CompletionQuestions[49].Image.size() != 256 * 1024)
            state.SkipWithError("the maximal Test did not load");
    }
}

// The answers' size written with QSaveFile as it comes, or made durable by hand: data synced before
// the rename, folder after it.
void writeAnswersSized(benchmark::State &state, const char *name, bool synced)
{
    const QString path = folder().filePath(QLatin1String(name));
    const QByteArray bytes(MinAnswersFileSize, '\x01');
    for (auto _ : state) {
        QSaveFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        if (synced) {
            // fsync sees only what the kernel holds, so Qt's own buffer has to be flushed first.
            f.flush();
            ::fsync(f.handle());
        }
        benchmark::DoNotOptimize(f.commit());
        if (synced) {
            // The rename is a change to the folder, so the folder itself is synced for the new
            // name to survive a crash.
            const int dir = ::open(QFile::encodeName(folder().path()).constData(), O_RDONLY | O_DIRECTORY);
            ::fsync(dir);
            ::close(dir);
        }
    }
}

void WriteAnswersSizedFile(benchmark::State &state)
{
    writeAnswersSized(state, "plain.vqry", false);
}

void WriteAnswersSizedFileSynced(benchmark::State &state)
{
    writeAnswersSized(state, "synced.vqry", true);
}

void SaveAnswersFile(benchmark::State &state)
{
    const QString path = folder().filePath(QStringLiteral("answers.vqry"));
    auto answers = std::make_unique<AnswerModel>();
    QuestionStates states{};
    // Saves a freshly reset model, the same one on every iteration.
    ResetAnswerModel(*answers, states);
    const AnswerFileHeader header{
        0, 1, QStringLiteral("14/12/2026 09:00"), 0, QStringLiteral("STUDENT"), QStringLiteral("AB12CD34")};
    for (auto _ : state)
        benchmark::DoNotOptimize(SaveAnswers(path, header, *answers, states));
}

} // namespace

BENCHMARK(ReadTestFileBytes)->Unit(benchmark::kMillisecond)->Apply(FiveRepetitions);
BENCHMARK(LoadMaximalTest)->Unit(benchmark::kMillisecond)->Apply(FiveRepetitions);
BENCHMARK(WriteAnswersSizedFile)->Unit(benchmark::kMicrosecond)->Apply(FiveRepetitions);
BENCHMARK(WriteAnswersSizedFileSynced)->Unit(benchmark::kMicrosecond)->Apply(FiveRepetitions);
BENCHMARK(SaveAnswersFile)->Unit(benchmark::kMicrosecond)->Apply(FiveRepetitions);

int main(int argc, char **argv)
{
    // The third value is the highest ratio accepted: at 2.0, a 10 ms read allows a 20 ms load. The
    // pair with 0 is there for information only.
    return RunWithRatios(argc, argv,
                         {{"LoadMaximalTest", "ReadTestFileBytes", 2.0, {}},
                          {"SaveAnswersFile", "WriteAnswersSizedFileSynced", 1.5, {}},
                          {"SaveAnswersFile", "WriteAnswersSizedFile", 0, {}}});
}
