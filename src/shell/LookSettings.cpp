/*
 * Reads and writes the two look settings as key=value lines, and steps the text size within its
 * limits.
 */
#include "shell/LookSettings.h"

#include "shell/SettingsFiles.h"

#include <QStringList>

namespace {
const QString HighContrastKey = QStringLiteral("HighContrast");
const QString TextPercentKey = QStringLiteral("TextPercent");
} // namespace

LookSettings ReadLookSettings(const QString &path)
{
    LookSettings looks;
    for (const QString &line : ReadLines(path)) {
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals < 0)
            continue;
        const QString key = line.first(equals).trimmed();
        bool ok = false;
        const int value = line.sliced(equals + 1).trimmed().toInt(&ok);
        if (!ok)
            continue;
        // A value out of range is dropped, not clamped: "TextPercent=250" leaves the size as it
        // was, 100 unless an earlier line set it. When a key is repeated, its last valid line
        // wins.
        if (key == HighContrastKey && (value == 0 || value == 1))
            looks.HighContrast = value == 1;
        else if (key == TextPercentKey && value >= NormalTextPercent && value <= LargestTextPercent)
            looks.TextPercent = value;
    }
    return looks;
}

bool WriteLookSettings(const QString &path, const LookSettings &looks)
{
    return WriteLines(path, {HighContrastKey + QLatin1Char('=') + QString::number(looks.HighContrast ? 1 : 0),
                             TextPercentKey + QLatin1Char('=') + QString::number(looks.TextPercent)});
}

int NextTextPercent(int percent, int direction)
{
    if (direction == 0)
        return NormalTextPercent;
    const int next = percent + (direction > 0 ? TextPercentStep : -TextPercentStep);
    // At either end a step changes nothing: 200 and a step up make 225, which is cut back to 200.
    return qBound(NormalTextPercent, next, LargestTextPercent);
}
