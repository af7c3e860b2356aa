// A check the JSON reader does not make: it keeps the last of two members with the same key, so a
// source that names a field twice would be compiled from one of them without a word.
#pragma once

#include <QByteArray>
#include <QString>

// The first key that appears twice in one object of a well-formed JSON document, with its offset:
// "offset N: key "K" twice in one object"; empty when there is none. Keys are compared as the
// reader reads them, escapes decoded.
QString FindDuplicateKey(const QByteArray &json);
