// JSON text written in the order the caller gives: QJsonObject sorts its keys, and the order of the
// keys is part of what quizmark prints.
#pragma once

#include <QByteArray>
#include <QLatin1String>
#include <QList>
#include <QString>

class JsonWriter
{
public:
    enum class Layout { Lines, OneLine };

    // A container written on one line puts its nested containers on that line too.
    void beginObject(Layout layout = Layout::Lines) { open('{', layout); }
    void endObject() { close('}'); }
    void beginArray(Layout layout = Layout::Lines) { open('[', layout); }
    void endArray() { close(']'); }

    // The key of the next member of the open object.
    void key(QLatin1String name);

    void value(qint64 number);
    void value(const QString &text);
    void null();

    template <typename T> void member(QLatin1String name, const T &v)
    {
        key(name);
        value(v);
    }

    // An array of numbers, on one line.
    template <typename Range> void numbers(const Range &values)
    {
        beginArray(Layout::OneLine);
        for (auto v : values)
            value(qint64(v));
        endArray();
    }

    // The first count entries as an array of objects, each object's members written by write(entry).
    template <typename Entries, typename Write>
    void objects(QLatin1String name, const Entries &entries, int count, Layout layout, Write write)
    {
        key(name);
        beginArray();
        for (int k = 0; k < count; ++k) {
            beginObject(layout);
            write(entries[k]);
            endObject();
        }
        endArray();
    }

    // The text written so far, ending with a line feed once every container is closed.
    QByteArray text() const;

private:
    struct Frame {
        char Close = 0;
        bool OneLine = false;
        int Count = 0;
    };

    void open(char bracket, Layout layout);
    void close(char bracket);
    void beforeValue();

    QByteArray m_out;
    QList<Frame> m_frames;
    bool m_afterKey = false;
};

// A text as a JSON string literal, quotes included. Lone surrogates are escaped so that no code unit
// of a text is lost.
QByteArray JsonString(const QString &text);
