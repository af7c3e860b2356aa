// Typed reading of one JSON object of a Test source, with the path of every field for the errors.
#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>

#include <initializer_list>
#include <optional>

// Where a Test source is wrong: the field path ("questions[3].choices[2].text", indices from 1)
// and why.
struct SourceError {
    QString Field;
    QString Reason;

    QString describe() const;
};

// What every node of one source shares: the folder that picture paths are relative to and the first
// error met. After an error every read returns its default, so a reader goes on without checks.
struct SourceContext {
    QString BaseDir;
    bool Failed = false;
    SourceError Error;

    void fail(const QString &field, const QString &reason);
};

class SourceNode
{
public:
    SourceNode(const QJsonObject &object, const QString &path, SourceContext &context)
        : m_object(object), m_path(path), m_context(context)
    {
    }

    // The node of an array element; anything but an object is an error.
    static SourceNode element(const QJsonValue &value, const QString &path, SourceContext &context);

    const QString &path() const { return m_path; }
    QString pathOf(const QString &key) const;
    // The path of element index (from 0) of the array under key, written counted from 1.
    QString pathOf(const QString &key, int index) const;
    SourceContext &context() const { return m_context; }
    bool has(QLatin1String key) const { return m_object.contains(key); }
    void fail(const QString &reason) const { m_context.fail(m_path, reason); }

    // Any key outside the list is an error, so a misspelt key does not silently go unused.
    void allowOnly(std::initializer_list<QLatin1String> keys) const;

    // A string as written; absent is the empty string, or an error when required.
    QString string(QLatin1String key, bool required = false) const;
    // A displayed text: a string whose formula references are expanded into formula blocks.
    QString text(QLatin1String key, bool required = false) const;
    // An integer in [min, max]; true and false stand for 1 and 0. Absent is the fallback, or an
    // error when there is none.
    qint64 number(QLatin1String key, qint64 min, qint64 max, std::optional<qint64> fallback) const;
    // An array of min to max elements; absent is an empty array (an error when min > 0).
    // what names the elements in the error ("choices").
    QJsonArray array(QLatin1String key, int min, int max, const char *what) const;
    // The bytes of the picture file named by the string, empty when the key is absent.
    QByteArray picture(QLatin1String key) const;

private:
    QJsonValue valueOf(QLatin1String key, bool required) const;

    QJsonObject m_object;
    QString m_path;
    SourceContext &m_context;
};

// A JSON value as an integer in [min, max] (booleans as 0 and 1); std::nullopt otherwise.
std::optional<qint64> IntegerOf(const QJsonValue &value, qint64 min, qint64 max);
