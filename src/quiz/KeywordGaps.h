// Numbered keyword gaps of completion texts.
#pragma once

#include <QString>
#include <QStringList>

// "<HI>________(k)</HI>" for keyword number k.
QString KeywordGap(int k);

// Every "<" as "&lt;" and every ">" as "&gt;".
QString EscapeAngles(const QString &text);

// For keyword i (from 1): insert false turns the first "<HI>keyword</HI>" into gap i; insert true turns
// the first gap i into "<HI>" + the escaped keyword + "</HI>". Only the first occurrence is replaced.
QString FillKeywordGaps(const QString &text, const QStringList &keywords, bool insert);
