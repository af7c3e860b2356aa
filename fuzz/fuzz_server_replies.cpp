// A hostile teacher's server: its bytes, cut into receives where the input says, go through the line
// framing and the reading of replies, and a reply that announces a Test reads its bytes, as the link
// does. Every read must end, no line may pass the line limit, and the fields and bytes handed on must
// be exactly what came.
//
// Input: a control byte, then (control % 16) piece lengths, then the bytes the server sends. Each
// piece is its length byte + 1 long (times 64 when bit 0x40 is set), the lengths taken in turn until
// the bytes run out. Bit 0x80: the server closes after its last piece (otherwise it goes silent);
// bit 0x20: the Test's bytes are refused by the file they go to.
#include "FuzzCheck.h"
#include "codec/Fields.h"
#include "link/LineFraming.h"
#include "link/MemoryChannel.h"
#include "link/TestRequest.h"

#include <cstdint>

namespace {

struct Input {
    QList<QByteArray> pieces;
    QByteArray stream;
    bool closes = false;
    bool sinkRefuses = false;
};

Input inputOf(const uint8_t *data, size_t size)
{
    Input input;
    if (size == 0)
        return input;
    const uint8_t control = data[0];
    const size_t lengthCount = std::min<size_t>(control % 16, size - 1);
    const int scale = (control & 0x40) ? 64 : 1;
    input.closes = control & 0x80;
    input.sinkRefuses = control & 0x20;
    const uint8_t *lengths = data + 1;
    input.stream =
        QByteArray(reinterpret_cast<const char *>(data + 1 + lengthCount), qsizetype(size - 1 - lengthCount));
    qsizetype at = 0;
    for (size_t i = 0; at < input.stream.size(); ++i) {
        const qsizetype length =
            lengthCount == 0 ? input.stream.size() : (lengths[i % lengthCount] + 1) * scale;
        input.pieces << input.stream.mid(at, length);
        at += length;
    }
    return input;
}

// TakeLine over the whole stream: each line is what stood before its LF (less one CR), never longer
// than the limit, and what stays is exactly the rest.
void frameWholeStream(const QByteArray &stream)
{
    QByteArray buffer = stream;
    qsizetype taken = 0;
    while (true) {
        QByteArray line;
        const FrameStatus status = TakeLine(buffer, line);
        check(buffer.size() + taken <= stream.size());
        const qsizetype lf = stream.indexOf('\n', taken);
        if (status != FrameStatus::Complete) {
            check(buffer.size() == stream.size() - taken);
            if (lf < 0) // a CR may still come: the limit's own byte more is not yet too long
                check(status == FrameStatus::TooLong ? buffer.size() > MaxLineLength
                                                     : buffer.size() <= MaxLineLength + 1);
            else // a whole line is taken unless it is too long, its CR not counted
                check(status == FrameStatus::TooLong &&
                      lf - taken - (lf > taken && stream.at(lf - 1) == '\r') > MaxLineLength);
            return;
        }
        check(line.size() <= MaxLineLength && lf >= 0);
        check(QByteArrayView(stream).sliced(taken, line.size()) == line);
        check(lf == taken + line.size() || (lf == taken + line.size() + 1 && stream.at(lf - 1) == '\r'));
        taken = lf + 1;
        check(buffer.size() == stream.size() - taken);
    }
}

void checkTrimmed(const QString &text, const QString &trimmed)
{
    check(trimmed.isEmpty() || (trimmed.front().unicode() > 32 && trimmed.back().unicode() > 32));
    check(text.contains(trimmed));
}

void checkAscii(const QString &text)
{
    for (const QChar c : text)
        check(c.unicode() < 0x80);
}

// The fields of a reply, and a Test's size and code as the request reads them.
qint64 announcedTestSize(const QString &line)
{
    QStringList fields;
    SplitFields(line, fields);
    check(line.isEmpty() ? fields.isEmpty() : fields.join(QLatin1Char('#')) == line);
    if (fields.size() < 3)
        return -1;
    const qint64 size = TestSizeOf(fields[1]);
    check(size >= -1 && size <= MaxTestFileSize);
    check(size < 0 || (fields[1].size() <= 10 && fields[1].toLongLong() == size));
    const bool named = IsTestCode(fields[2]);
    check(!named || (fields[2].size() == 8 && QByteArray::fromHex(fields[2].toLatin1()).size() == 4));
    return named ? size : -1;
}

// Reads the announced bytes: the pieces handed on add up to at most the count, to the count when the
// read succeeds.
void readTestBytes(MemoryChannel &channel, qint64 count, bool sinkRefuses)
{
    qint64 delivered = 0;
    const bool read = channel.readBytes(
        count,
        [&delivered, sinkRefuses](const QByteArray &piece) {
            check(!piece.isEmpty());
            delivered += piece.size();
            return !sinkRefuses;
        },
        500);
    check(delivered <= count);
    check(!read || delivered == count);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const Input input = inputOf(data, size);
    frameWholeStream(input.stream);

    MemoryChannel channel;
    channel.open(QString(), 0);
    for (const QByteArray &piece : input.pieces)
        channel.serverSend(piece);
    if (input.closes)
        channel.serverClose();

    // Every read takes a piece, or a line out of what came, or skips the rest of an over-long line;
    // a read that times out, or fails once the server has closed, is the last that can do anything.
    // So the reads are bounded by the input, and one that makes no progress is a fault.
    const qsizetype mostReads = 2 * (input.stream.size() + input.pieces.size()) + 4;
    for (qsizetype i = 0;; ++i) {
        check(i < mostReads);
        // The greeting's reply is read as ASCII, every other line as UTF-8.
        const LineEncoding encoding = i == 0 ? LineEncoding::Ascii : LineEncoding::Utf8;
        const LineRead read = channel.readLine(500, encoding);
        if (read.Status == ReadStatus::TimedOut || (read.Status == ReadStatus::Failed && !channel.isOpen())) {
            check(read.Text.isEmpty());
            break;
        }
        if (read.Status != ReadStatus::Ok)
            continue;
        check(!read.Text.contains(QLatin1Char('\n')) && read.Text.size() <= MaxLineLength);
        if (encoding == LineEncoding::Ascii)
            checkAscii(read.Text);
        const QString line = TrimLine(read.Text);
        checkTrimmed(read.Text, line);
        const qint64 testSize = announcedTestSize(line);
        if (testSize >= 0)
            readTestBytes(channel, testSize, input.sinkRefuses);
    }
    const QString ascii = DecodeLine(input.stream, LineEncoding::Ascii);
    check(ascii.size() == input.stream.size());
    checkAscii(ascii);
    return 0;
}
