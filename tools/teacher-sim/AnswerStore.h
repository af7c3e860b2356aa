// The answers files the clients deliver, one per client and Test: FOLDER/CLIENTID-CODE.vqry.
#pragma once

#include <QByteArray>
#include <QString>

// Eight characters of 0-9 and A-Z, as every client identifies itself.
bool IsClientId(const QString &text);

// Eight hexadecimal digits, as the Tests this server hands out are named.
bool IsTestCode(const QString &text);

struct StoreResult {
    bool stored = false;
    QString detail; // the file written, or why nothing was
};

class AnswerStore
{
public:
    explicit AnswerStore(QString folder) : m_folder(std::move(folder)) {}

    // Both names are checked before they make a file name, so nothing lands outside the folder. An earlier
    // file of the same client and Test is replaced whole, never left half written.
    StoreResult store(const QString &clientId, const QString &testCode, const QByteArray &bytes) const;

    const QString &folder() const { return m_folder; }

private:
    QString m_folder;
};
