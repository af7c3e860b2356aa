// The formula pictures of the question on screen, registered under "EQUA_0", "EQUA_1", … in the order
// they were added. The text controls of the question resolve picture names through byName().
#pragma once

#include <QHash>
#include <QImage>
#include <QString>

// "EQUA_" and the number in decimal.
QString FormulaPictureName(int number);

class FormulaPictures
{
public:
    // The count is kept in a byte of the client state.
    static constexpr int MaxCount = 255;
    // Bounds the memory one question's pictures take (16 MiB at 32 bits a pixel) and the time they take
    // to decode and convert for drawing: over a second for two pictures of the largest size in the
    // slowest format. Far more than the pictures of a formula need (160 x 48 each, usually).
    static constexpr qint64 MaxTotalPixels = qint64(2048) * 2048;

    // Registers the picture under the next name and returns that name. A null picture, or one that
    // would pass MaxCount or MaxTotalPixels, is not registered: the result is empty. A registered
    // picture decoded from a formula block is remembered by that block's content (source), and
    // said as its text alternative.
    QString add(const QImage &picture, const QString &source = {}, const QString &alternative = {});

    // The text alternative of the picture registered under name; empty when it has none.
    QString alternative(const QString &name) const { return m_alternatives.value(name); }

    // The picture registered from this source during this showing or the one before, else the one
    // prepared for it ahead of its showing; null when none. Showing a question again, or one whose
    // pictures were prepared, then takes its pictures without decoding them.
    QImage remembered(const QString &source) const;

    // Pictures decoded ahead of their showing, by source; owned by the caller, which keeps them
    // alive while they are consulted. nullptr consults none.
    void consultPrepared(const QHash<QString, QImage> *prepared) { m_prepared = prepared; }

    // Empties the container for the next showing. The pictures of the showing that ends stay
    // remembered through the next one only, so at most one question's pictures are kept beyond it.
    void clear();

    int count() const { return int(m_byName.size()); }
    // Pixels a picture added now may have; 0 once MaxTotalPixels is reached.
    qint64 remainingPixels() const { return MaxTotalPixels - m_pixels; }
    // No picture can be added any more.
    bool isFull() const { return count() >= MaxCount || remainingPixels() <= 0; }

    // Stays valid, and follows every change, for the container's lifetime.
    const QHash<QString, QImage> *byName() const { return &m_byName; }

private:
    QHash<QString, QImage> m_byName;
    QHash<QString, QString> m_alternatives;
    qint64 m_pixels = 0;
    QHash<QString, QImage> m_bySource;
    QHash<QString, QImage> m_previousBySource;
    const QHash<QString, QImage> *m_prepared = nullptr;
};
