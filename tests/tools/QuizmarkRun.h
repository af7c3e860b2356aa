// Running the quizmark executable and reading what it prints.
#pragma once

#include <QByteArray>
#include <QJsonValue>
#include <QSet>
#include <QString>
#include <QStringList>

struct QuizmarkRun {
    int ExitCode = -1;
    QByteArray Out;
    QByteArray Err;
};

QuizmarkRun RunQuizmark(const QStringList &args, const QString &workingDir = QString());

// Every object of a JSON text as its keys in written order, joined with ",".
QSet<QString> ObjectKeyOrders(const QByteArray &json);

// The value at a path such as "choiceQuestions/0/choices/2/text" (array indices from 0).
QJsonValue ValueAt(const QJsonValue &root, const QString &path);
