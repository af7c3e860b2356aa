// Formula pictures of a whole Test decoded ahead of their showing, on a thread of the global pool, so
// that a question shown for the first time finds its pictures ready. The pictures come over to the
// owner's thread as they are decoded and are kept there by block content, the key that
// FormulaPictures::remembered looks them up by. A question shown before its pictures have come
// decodes them itself: nothing ever waits for the preparation.
#pragma once

#include <QFutureWatcher>
#include <QHash>
#include <QImage>
#include <QObject>
#include <QStringList>

#include <functional>

using PicturesBySource = QHash<QString, QImage>;

// Decodes the pictures of the formula blocks of texts as a question shows them, in order, each distinct
// block content once, and hands them to deliver in batches, one for each text that gives new pictures;
// blocks that give no picture are left out. Stops once cancelled() says so (handing out nothing more),
// or at the first picture that would bring the bytes handed out past budgetBytes.
void PreparePictures(const QStringList &texts, qint64 budgetBytes, const std::function<bool()> &cancelled,
                     const std::function<void(const PicturesBySource &)> &deliver);

class PreparedPictures : public QObject
{
    Q_OBJECT

public:
    // Bytes of pixel data the prepared pictures of one Test may take. They stay for the whole run, on
    // top of those of the question on screen, so a Test full of large pictures must not keep them all:
    // 64 MiB holds some two thousand pictures of a usual formula's size (160 x 48 at 32 bits a pixel),
    // more than a Test has, but only one of the largest size.
    static constexpr qint64 BudgetBytes = qint64(64) * 1024 * 1024;

    explicit PreparedPictures(qint64 budgetBytes = BudgetBytes, QObject *parent = nullptr);
    // Stops the preparation under way, waiting for the picture being decoded.
    ~PreparedPictures() override;

    // Drops what was prepared or is being prepared, and starts preparing the pictures of texts.
    void start(const QStringList &texts);
    // Drops what was prepared and stops the preparation under way; late pictures are ignored.
    void discard();

    // Stays valid, and follows every change, for the object's lifetime.
    const PicturesBySource *pictures() const { return &m_pictures; }
    // The preparation last started has handed over all it prepared.
    bool isFinished() const { return m_finished; }

Q_SIGNALS:
    void finished();

private:
    void takeResults(int begin, int end);
    void finish();

    qint64 m_budgetBytes;
    QFutureWatcher<PicturesBySource> m_watcher;
    PicturesBySource m_pictures;
    bool m_finished = false;
};
