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
    // Bounds the memory one question's pictures take: two pictures of the largest size, 128 MiB at
    // 32 bits a pixel.
    static constexpr qint64 MaxTotalPixels = qint64(2) * 4096 * 4096;

    // Registers the picture under the next name and returns that name. A null picture, or one that
    // would pass MaxCount or MaxTotalPixels, is not registered: the result is empty.
    QString add(const QImage &picture);

    void clear();

    int count() const { return int(m_byName.size()); }

    // Stays valid, and follows every change, for the container's lifetime.
    const QHash<QString, QImage> *byName() const { return &m_byName; }

private:
    QHash<QString, QImage> m_byName;
    qint64 m_pixels = 0;
};
