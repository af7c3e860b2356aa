// Building and splitting the '#'-separated lines of the teacher-server protocol, and the address check.
#pragma once

#include <QString>
#include <QStringList>

// The prefix, then "#" and each field in order; an empty list gives the empty text whatever the prefix.
QString JoinFields(const QString &prefix, const QStringList &fields);

// Replaces the list's contents with every '#'-separated piece of the line, empty pieces included.
// An empty line gives no fields at all.
void SplitFields(const QString &line, QStringList &fields);

// True when the text is four numbers from 0 to 255 joined by dots, in ASCII digits without blanks or
// leading zeros ("300.1.1.1" is no address, and "010" would be read as octal by some resolvers).
bool IsValidIPAddress(const QString &text);

// Number of non-overlapping occurrences of needle in haystack, searched left to right. An empty needle
// occurs nowhere.
int CountOccurrences(const QString &needle, const QString &haystack);
