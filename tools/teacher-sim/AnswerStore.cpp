/*
 * Checks the two names an answers file is made of, then writes it in one step. Both checks share a
 * helper that demands eight characters and takes the character test as a function. The store runs
 * them before it builds a path, and hands back a refusal or a failed write as a result with its
 * reason.
 */
#include "AnswerStore.h"

#include <QDir>
#include <QSaveFile>

namespace {

bool isEightOf(const QString &text, bool (*allowed)(char16_t))
{
    if (text.size() != 8)
        return false;
    for (const QChar c : text) {
        if (!allowed(c.unicode()))
            return false;
    }
    return true;
}

bool isDigit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

bool isIdCharacter(char16_t c)
{
    // Capitals only: a1b2c3d4 is refused here, yet passes as a Test code.
    return isDigit(c) || (c >= u'A' && c <= u'Z');
}

bool isHexDigit(char16_t c)
{
    return isDigit(c) || (c >= u'A' && c <= u'F') || (c >= u'a' && c <= u'f');
}

} // namespace

bool IsClientId(const QString &text)
{
    return isEightOf(text, isIdCharacter);
}

bool IsTestCode(const QString &text)
{
    return isEightOf(text, isHexDigit);
}

StoreResult AnswerStore::store(const QString &clientId, const QString &testCode,
                               const QByteArray &bytes) const
{
    if (!IsClientId(clientId))
        return {false, QStringLiteral("not a client id")};
    if (!IsTestCode(testCode))
        return {false, QStringLiteral("not a Test code")};
    const QString path =
        QDir(m_folder).filePath(clientId + QLatin1Char('-') + testCode + QStringLiteral(".vqry"));
    QSaveFile file(path);
    // Until commit succeeds the bytes are in a temporary file, so a return before that leaves an
    // earlier file untouched.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return {false, path + QStringLiteral(": ") + file.errorString()};
    return {true, path};
}
