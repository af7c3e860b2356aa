/*
 * Reads the fields of a JSON source with type and range checks. Nodes hold their own object and
 * path but share one SourceContext by reference, so an error in any node makes later reads in all
 * of them return defaults. The typed readers get their value through valueOf, directly or by way
 * of string, and it reports missing keys. Whoever starts the reading has to look at Failed at the
 * end, since no read returns an error itself.
 */
#include "SourceNode.h"

#include "SourceTexts.h"

#include <algorithm>
#include <cmath>

QString SourceError::describe() const
{
    return Field.isEmpty() ? Reason : Field + QStringLiteral(": ") + Reason;
}

void SourceContext::fail(const QString &field, const QString &reason)
{
    // Only the first error is kept, because later ones may merely follow from the defaults
    // returned after it.
    if (Failed)
        return;
    Failed = true;
    Error = {field, reason};
}

std::optional<qint64> IntegerOf(const QJsonValue &value, qint64 min, qint64 max)
{
    if (value.isBool())
        return value.toBool() ? 1 : 0;
    if (!value.isDouble())
        return std::nullopt;
    const double d = value.toDouble();
    // JSON numbers arrive as doubles: 3.0 passes as 3, while 2.5 differs from its floor and is
    // refused. The range is checked before the conversion to qint64.
    if (std::floor(d) != d || d < double(min) || d > double(max))
        return std::nullopt;
    return qint64(d);
}

SourceNode SourceNode::element(const QJsonValue &value, const QString &path, SourceContext &context)
{
    // For anything but an object, toObject() gives an empty one, so the node returned can still be
    // read.
    if (!value.isObject())
        context.fail(path, QStringLiteral("an object is expected"));
    return SourceNode(value.toObject(), path, context);
}

QString SourceNode::pathOf(const QString &key) const
{
    return m_path.isEmpty() ? key : m_path + QLatin1Char('.') + key;
}

QString SourceNode::pathOf(const QString &key, int index) const
{
    // Index 2 under "questions" at the root gives "questions[3]".
    return pathOf(key) + QLatin1Char('[') + QString::number(index + 1) + QLatin1Char(']');
}

void SourceNode::allowOnly(std::initializer_list<QLatin1String> keys) const
{
    // QJsonObject iterates in key order, so with several unknown keys the one reported is the
    // first in sorted order, not in the source.
    for (auto it = m_object.begin(); it != m_object.end(); ++it)
        if (std::find(keys.begin(), keys.end(), it.key()) == keys.end())
            m_context.fail(pathOf(it.key()), QStringLiteral("unknown key"));
}

QJsonValue SourceNode::valueOf(QLatin1String key, bool required) const
{
    const QJsonValue v = m_object.value(key);
    if (v.isUndefined() && required)
        m_context.fail(pathOf(key), QStringLiteral("missing"));
    // After an error this is a null value, not an undefined one, so callers cannot take
    // isUndefined() alone as a sign that the key is absent.
    return m_context.Failed ? QJsonValue() : v;
}

QString SourceNode::string(QLatin1String key, bool required) const
{
    const QJsonValue v = valueOf(key, required);
    // An explicit null is accepted and reads as the empty string, even for a required key.
    if (!v.isUndefined() && !v.isNull() && !v.isString())
        m_context.fail(pathOf(key), QStringLiteral("a string is expected"));
    return m_context.Failed ? QString() : v.toString();
}

QString SourceNode::text(QLatin1String key, bool required) const
{
    const QString raw = string(key, required);
    QString error;
    const QString expanded = ExpandFormulas(raw, m_context.BaseDir, &error);
    if (!error.isEmpty())
        m_context.fail(pathOf(key), error);
    return expanded;
}

qint64 SourceNode::number(QLatin1String key, qint64 min, qint64 max, std::optional<qint64> fallback) const
{
    const QJsonValue v = valueOf(key, !fallback.has_value());
    // This has to come before the fallback is used: a missing key without a fallback has already
    // set Failed, so *fallback below is reached only when there is one. An earlier error also
    // gives 0 here, not the fallback.
    if (m_context.Failed)
        return 0;
    if (v.isUndefined())
        return *fallback;
    const std::optional<qint64> n = IntegerOf(v, min, max);
    if (!n)
        m_context.fail(pathOf(key), QStringLiteral("an integer from %1 to %2 is expected").arg(min).arg(max));
    return n.value_or(0);
}

QJsonArray SourceNode::array(QLatin1String key, int min, int max, const char *what) const
{
    // A minimum above zero makes the key required; with a minimum of zero an absent key is simply
    // an empty array.
    const QJsonValue v = valueOf(key, min > 0);
    if (m_context.Failed || v.isUndefined())
        return {};
    if (!v.isArray()) {
        m_context.fail(pathOf(key), QStringLiteral("an array is expected"));
        return {};
    }
    const QJsonArray a = v.toArray();
    if (a.size() < min || a.size() > max) {
        const QString found = QString::number(a.size()) + QLatin1Char(' ') + QLatin1String(what);
        // With limits 2 and 10, twelve choices give "12 choices, from 2 to 10 are allowed"; equal
        // limits use the shorter wording.
        m_context.fail(pathOf(key),
                       min == max
                           ? QStringLiteral("%1 where %2 are expected").arg(found).arg(min)
                           : QStringLiteral("%1, from %2 to %3 are allowed").arg(found).arg(min).arg(max));
    }
    return m_context.Failed ? QJsonArray() : a;
}

QByteArray SourceNode::picture(QLatin1String key) const
{
    const QString file = string(key);
    // The name is also empty after an earlier error, so no file is read then.
    if (file.isEmpty())
        return {};
    QString error;
    const QByteArray bytes = ReadPicture(m_context.BaseDir, file, &error);
    if (!error.isEmpty())
        m_context.fail(pathOf(key), error);
    return bytes;
}
