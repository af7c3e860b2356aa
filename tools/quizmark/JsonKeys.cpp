#include "JsonKeys.h"

#include <QList>
#include <QSet>

#include <cstring>

namespace {

// Reads the string that starts at json[at] (its opening quote) and leaves at just after its closing
// quote; the string with its escapes decoded.
QString readString(const QByteArray &json, qsizetype &at)
{
    QByteArray raw;
    QString decoded;
    const auto flush = [&] {
        decoded += QString::fromUtf8(raw);
        raw.clear();
    };
    for (++at; at < json.size() && json[at] != '"'; ++at) {
        if (json[at] != '\\') {
            raw += json[at];
            continue;
        }
        const char escaped = ++at < json.size() ? json[at] : '\0';
        static constexpr char From[] = "bfnrt";
        static constexpr char To[] = "\b\f\n\r\t";
        if (escaped == 'u') {
            flush();
            decoded += QChar(json.mid(at + 1, 4).toUShort(nullptr, 16));
            at += 4;
        } else if (const char *known = std::strchr(From, escaped); known && escaped) {
            raw += To[known - From];
        } else {
            raw += escaped; // \" \\ \/
        }
    }
    flush();
    ++at;
    return decoded;
}

} // namespace

QString FindDuplicateKey(const QByteArray &json)
{
    // For each open container: whether it is an object, and the keys met in it so far.
    struct Container {
        bool object;
        QSet<QString> keys;
    };
    QList<Container> open;
    bool keyNext = false; // in an object, after "{" or ","
    for (qsizetype at = 0; at < json.size();) {
        const char c = json[at];
        if (c == '"') {
            const qsizetype start = at;
            const QString text = readString(json, at);
            if (keyNext) {
                keyNext = false;
                if (open.last().keys.contains(text))
                    return QStringLiteral("offset %1: key \"%2\" twice in one object").arg(start).arg(text);
                open.last().keys.insert(text);
            }
            continue;
        }
        if (c == '{' || c == '[') {
            open.append(Container{c == '{', {}});
            keyNext = c == '{';
        } else if (c == '}' || c == ']') {
            if (!open.isEmpty())
                open.removeLast();
            keyNext = false;
        } else if (c == ',') {
            keyNext = !open.isEmpty() && open.last().object;
        }
        ++at;
    }
    return {};
}
