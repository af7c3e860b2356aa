// The teachers this workstation has reached by remote access, kept sealed one line each.
#pragma once

#include "codec/Seal.h"

#include <QStringList>

struct TeacherProfiles {
    QStringList TeacherNames;
    QStringList TeacherSurnames;
    QStringList TeacherCodes;

    // "name surname | code", one entry per teacher, in file order.
    QStringList listItems() const;

    // Adds the teacher, or replaces name and surname of the teacher with that code (any case).
    void remember(const QString &code, const QString &name, const QString &surname);
};

// Reads the profiles file; false when it does not exist. Lines that do not unseal to
// "name§surname§code" are skipped; in a line of more fields the code is the last one.
bool LeggiDocProFile(const QString &path, const CipherKey &key, TeacherProfiles &profiles);

// Rewrites the profiles file; false, leaving the file untouched, when there is no profile or the
// write failed. A "§" inside a name, surname or code is stored as a space.
bool ScriviDocProFile(const QString &path, const CipherKey &key, const TeacherProfiles &profiles);
