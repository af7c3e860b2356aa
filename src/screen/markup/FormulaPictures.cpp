/*
 * Stores a question's formula pictures under consecutive names and refuses any that would pass the
 * limits on number or total pixels.
 */
#include "FormulaPictures.h"

QString FormulaPictureName(int number)
{
    return QLatin1String("EQUA_") + QString::number(number);
}

QString FormulaPictures::add(const QImage &picture)
{
    // Widened before multiplying, so the product is computed in 64 bits.
    const qint64 pixels = qint64(picture.width()) * picture.height();
    if (picture.isNull() || count() >= MaxCount || m_pixels + pixels > MaxTotalPixels)
        return {};
    const QString name = FormulaPictureName(count());
    m_byName.insert(name, picture);
    m_pixels += pixels;
    return name;
}

void FormulaPictures::clear()
{
    m_byName.clear();
    m_pixels = 0;
}
