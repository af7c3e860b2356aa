// Filling the %s placeholders of a text global with the values the showing code formats.
#pragma once

#include <QString>
#include <QStringList>

// Replaces the %s placeholders of text, first to last, by values in order. Values are inserted as they
// are (a value holding "%s" or "%1" is not expanded again); placeholders beyond the values stay as "%s",
// values beyond the placeholders are ignored.
QString FillPlaceholders(const QString &text, const QStringList &values);
