// Building and splitting the '#'-separated lines of the teacher-server protocol, and the address check.
#pragma once

#include <QString>
#include <QStringList>

// The prefix, then "#" and each field in order; an empty list gives the empty text whatever the prefix.
QString JoinFields(const QString &prefix, const QStringList &fields);

// Replaces the list's contents with every '#'-separated piece of the line, empty pieces included.
// An empty line gives no fields at all.
void SplitFields(const QString &line, QStringList &fields);

// True when the text holds exactly three dots and nothing but the digits 0-9 and dots. The parts between
// the dots are deliberately not checked: the server address is taken as typed or scanned.
bool IsValidIPAddress(const QString &text);

// Number of non-overlapping occurrences of needle in haystack, searched left to right. An empty needle
// occurs nowhere.
int CountOccurrences(const QString &needle, const QString &haystack);
