/*
 * Numbers the pictures of one showing by name, while a second index by block source outlives one
 * clear() to spare decoding them again.
 */
#include "markup/FormulaPictures.h"

#include <utility>

QString FormulaPictureName(int number)
{
    return QLatin1String("EQUA_") + QString::number(number);
}

QString FormulaPictures::add(const QImage &picture, const QString &source, const QString &alternative)
{
    const qint64 pixels = qint64(picture.width()) * picture.height();
    // A repeated source counts again: a 1024 x 1024 picture fits four times, not five.
    if (picture.isNull() || count() >= MaxCount || m_pixels + pixels > MaxTotalPixels)
        return {};
    // Read before the insertion, so numbers start at 0 and refusals leave no gap.
    const QString name = FormulaPictureName(count());
    m_byName.insert(name, picture);
    m_pixels += pixels;
    if (!source.isEmpty())
        m_bySource.insert(source, picture);
    if (!alternative.isEmpty())
        m_alternatives.insert(name, alternative);
    return name;
}

QImage FormulaPictures::remembered(const QString &source) const
{
    const auto current = m_bySource.constFind(source);
    if (current != m_bySource.cend())
        return *current;
    const auto previous = m_previousBySource.constFind(source);
    if (previous != m_previousBySource.cend())
        return *previous;
    return m_prepared ? m_prepared->value(source) : QImage();
}

void FormulaPictures::clear()
{
    m_byName.clear();
    m_alternatives.clear();
    m_pixels = 0;
    // Replaces the older showing's pictures; m_prepared stays set.
    m_previousBySource = std::exchange(m_bySource, {});
}
