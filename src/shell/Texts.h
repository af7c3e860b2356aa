// The texts the client shows, in the language chosen by the student. Each text is a process-wide
// global named Txt…; SetLanguageTexts assigns all of them at once, and whoever shows a text reads its
// global at that moment. The texts themselves live in the translation files, keyed by the same names.
#pragma once

#include <QString>

#include <span>

#define VQ_TEXT(name) extern QString name;
#include "shell/TextIds.inc"
#undef VQ_TEXT

// Language codes as stored in the language settings file.
enum : quint8 { LanguageEnglish = 0, LanguageItalian = 1, LanguagePortuguese = 2 };

// One text global and the ID it is looked up by.
struct TextEntry {
    const char *id;
    QString *text;
};

// Every text global, in the order of TextIds.inc.
std::span<const TextEntry> AllTexts();

// Loads the language's translations into the application and assigns every text global. A language
// outside 0–2, or translations that fail to load, give the English texts and false. Main thread only.
bool SetLanguageTexts(quint8 language);

// The texts chosen by a value of the run: the instruction of a question type (0–5; empty outside),
// the welcome line while waiting for or after the connection, the heading of the confirm/skip panel
// before and after the time ran out, the caption of the time left for one question or the whole Test.
QString InstructionText(int questionType);
QString ConnectionText(bool connected);
QString ConfirmText(bool expired);
QString TimeLeftText(bool wholeTest);
