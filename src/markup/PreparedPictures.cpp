#include "markup/PreparedPictures.h"

#include "markup/Formulas.h"

#include <QPromise>
#include <QSet>
#include <QtConcurrent/QtConcurrentRun>

namespace {

// The block contents met so far and the bytes of the pictures kept.
struct Progress {
    qint64 budgetBytes;
    qint64 bytes = 0;
    QSet<QString> met;
};

// Adds the picture of a block's content to batch, unless the content was met before or gives no
// picture; false, adding nothing, when the picture would pass the budget.
bool prepareBlock(const QString &source, Progress &progress, PicturesBySource &batch)
{
    if (progress.met.contains(source))
        return true;
    progress.met.insert(source);
    const QImage picture = DecodeFormulaPicture(source);
    if (picture.isNull())
        return true;
    if (progress.bytes + picture.sizeInBytes() > progress.budgetBytes)
        return false;
    progress.bytes += picture.sizeInBytes();
    batch.insert(source, picture);
    return true;
}

} // namespace

void PreparePictures(const QStringList &texts, qint64 budgetBytes, const std::function<bool()> &cancelled,
                     const std::function<void(const PicturesBySource &)> &deliver)
{
    Progress progress{budgetBytes, 0, {}};
    for (const QString &text : texts) {
        PicturesBySource batch;
        bool withinBudget = true;
        QStringView rest(text);
        for (auto block = NextFormulaBlock(rest); block && withinBudget; block = NextFormulaBlock(rest)) {
            if (cancelled())
                return;
            withinBudget = prepareBlock(block->content.toString(), progress, batch);
            rest = rest.sliced(block->place.end);
        }
        if (!batch.isEmpty())
            deliver(batch);
        if (!withinBudget)
            return;
    }
}

PreparedPictures::PreparedPictures(qint64 budgetBytes, QObject *parent)
    : QObject(parent), m_budgetBytes(budgetBytes)
{
    connect(&m_watcher, &QFutureWatcherBase::resultsReadyAt, this, &PreparedPictures::takeResults);
    connect(&m_watcher, &QFutureWatcherBase::finished, this, &PreparedPictures::finish);
}

PreparedPictures::~PreparedPictures()
{
    m_watcher.cancel();
    m_watcher.waitForFinished();
}

void PreparedPictures::start(const QStringList &texts)
{
    discard();
    // The task owns its copies of the texts and hands its pictures over through the future only.
    m_watcher.setFuture(
        QtConcurrent::run([texts, budget = m_budgetBytes](QPromise<PicturesBySource> &promise) {
            PreparePictures(
                texts, budget, [&promise] { return promise.isCanceled(); },
                [&promise](const PicturesBySource &batch) { promise.addResult(batch); });
        }));
}

void PreparedPictures::discard()
{
    m_watcher.cancel();
    // Also lets go of the pictures the cancelled task's future still holds, and of its pending calls.
    m_watcher.setFuture(QFuture<PicturesBySource>());
    m_pictures.clear();
    m_finished = false;
}

void PreparedPictures::takeResults(int begin, int end)
{
    if (m_watcher.isCanceled())
        return;
    for (int i = begin; i < end; ++i)
        m_pictures.insert(m_watcher.resultAt(i));
}

void PreparedPictures::finish()
{
    if (m_watcher.isCanceled())
        return;
    m_finished = true;
    Q_EMIT finished();
}
