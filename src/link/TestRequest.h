// Asking the server for the Test: the reply with its size and code, the Test's bytes into the work
// folder, its load, and READYTEST or ERROR. Everything in the reply is checked before it names a file
// or sizes a read.
#pragma once

#include "link/Channel.h"
#include "link/LinkTypes.h"

// The reply to ASKTEST may follow filler lines; it is awaited this long in all. The Test's bytes then
// have a bound of their own: a minute, and a second more for each MiB.
inline constexpr int TestReplyLimitMs = 30000;
inline constexpr int TestTransferBaseMs = 60000;
inline constexpr qint64 TestTransferBytesPerSecond = 1024 * 1024;
// The largest Test the client accepts.
inline constexpr qint64 MaxTestFileSize = 256 * 1024 * 1024;

// Runs the whole request. The result carries the Test's code, paths and loaded model for the window,
// or the notice that ended the request (result.Notice), or that it was cancelled (no notice then).
// When the reply cannot be trusted to say where the Test's bytes end, or they stop coming, the
// connection is closed (result.LinkDown): what follows on it could only be misread.
void RequestTest(Channel &channel, const LinkSnapshot &snapshot, LinkResult &result, const QString &readyLine,
                 const LinkEvents &events);

// A Test's code names its files: exactly 8 hexadecimal digits.
bool IsTestCode(const QString &text);
// The Test size of an ASKTEST reply: decimal digits only, at most MaxTestFileSize; -1 otherwise.
qint64 TestSizeOf(const QString &text);
