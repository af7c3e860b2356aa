#include "shell/TeacherProfiles.h"

#include "shell/SettingsFiles.h"

#include <QFileInfo>

#include <algorithm>

namespace {

const QChar Separator(0x00A7); // "§"

// A field as stored: the separator inside a name (the lookup service may send one) would split the
// line into more fields, and a code typed with one would read back as another teacher's code.
QString storedField(QString text)
{
    return text.replace(Separator, QLatin1Char(' '));
}

} // namespace

QStringList TeacherProfiles::listItems() const
{
    QStringList items;
    for (int i = 0; i < TeacherCodes.size(); ++i)
        items << TeacherNames[i] + QLatin1Char(' ') + TeacherSurnames[i] + QStringLiteral(" | ") +
                     TeacherCodes[i];
    return items;
}

void TeacherProfiles::remember(const QString &code, const QString &name, const QString &surname)
{
    const auto same = [&code](const QString &c) { return c.compare(code, Qt::CaseInsensitive) == 0; };
    const qsizetype i = std::find_if(TeacherCodes.begin(), TeacherCodes.end(), same) - TeacherCodes.begin();
    if (i == TeacherCodes.size()) {
        TeacherCodes << code;
        TeacherNames << name;
        TeacherSurnames << surname;
        return;
    }
    TeacherCodes[i] = code;
    TeacherNames[i] = name;
    TeacherSurnames[i] = surname;
}

bool LeggiDocProFile(const QString &path, const CipherKey &key, TeacherProfiles &profiles)
{
    if (!QFileInfo::exists(path))
        return false;
    for (const QString &line : ReadLines(path)) {
        QString plain;
        if (line.trimmed().isEmpty() || !UnsealText(line.trimmed(), key, plain))
            continue;
        const QStringList fields = plain.split(Separator);
        if (fields.size() < 3)
            continue;
        // Lines stored before separators were replaced may hold more fields: the code, the one that
        // counts, is the last, and the name takes the extra pieces.
        profiles.TeacherNames << fields.mid(0, fields.size() - 2).join(QLatin1Char(' '));
        profiles.TeacherSurnames << fields[fields.size() - 2];
        profiles.TeacherCodes << fields.last();
    }
    return true;
}

bool ScriviDocProFile(const QString &path, const CipherKey &key, const TeacherProfiles &profiles)
{
    if (profiles.TeacherCodes.isEmpty())
        return false;
    QStringList lines;
    for (int i = 0; i < profiles.TeacherCodes.size(); ++i)
        lines << SealText(storedField(profiles.TeacherNames[i]) + Separator +
                              storedField(profiles.TeacherSurnames[i]) + Separator +
                              storedField(profiles.TeacherCodes[i]),
                          key);
    return WriteLines(path, lines);
}
