// The quizmark commands. Each takes the arguments after the command's name and returns the exit status.
#pragma once

#include <QStringList>

// Gives each quizmark command its usage line and its entry point. The texts are inline constants,
// so several source files can include them without duplicate definitions.
inline constexpr char CompileUsage[] = "quizmark compile SOURCE.json -o FILE.vqty";
inline constexpr char DumpUsage[] = "quizmark dump FILE.vqty|FILE.vqry";
inline constexpr char ScoreUsage[] = "quizmark score FILE.vqty FILE.vqry";
inline constexpr char SealUsage[] = "quizmark seal TEXT";
inline constexpr char UnsealUsage[] = "quizmark unseal TEXT";
inline constexpr char KeygenUsage[] = "quizmark keygen PRIVATE_KEY_FILE";
inline constexpr char SignUpdateUsage[] = "quizmark sign-update PRIVATE_KEY_FILE VERSION PACKAGE";

// A command given the wrong number of arguments passes its own usage line to ReportUsage and
// returns that status.
int CompileCommand(const QStringList &args);
int DumpCommand(const QStringList &args);
int ScoreCommand(const QStringList &args);
int SealCommand(const QStringList &args);
int UnsealCommand(const QStringList &args);
int KeygenCommand(const QStringList &args);
int SignUpdateCommand(const QStringList &args);
