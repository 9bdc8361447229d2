#pragma once

#include "platform/writefailure.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringEncoder>
#include <QStringView>

#include <optional>

// The program's text files: GBK (code page 936) with CR LF line ends. Every text file the program
// reads or writes goes through here.
//
// Bytes are always decoded first and split afterwards: in GBK the second byte of a two-byte
// character may be 0x7C ("|") or 0x5C ("\"), so raw bytes must never be split at a separator.
namespace TextFile {

// GBK bytes to text. A byte sequence that is not GBK becomes U+FFFD.
QString decode(QByteArrayView bytes);

// Text to GBK bytes. A character GBK cannot hold is written as "?" (one byte per character, and
// one "?" for a whole surrogate pair).
QByteArray encode(QStringView text);

// The encoder encode() uses, for a caller that encodes many small texts: making one costs far
// more than encoding a few characters with it.
QStringEncoder encoder();

// Splits text into lines: a line ends at CR LF or at a lone CR; a lone LF stays inside its line;
// a last line without a line end is a line as well. "x\r\n\r\n" gives "x" and ""; the empty text
// gives no lines.
QStringList splitLines(QStringView text);

// Calls `visit` with each line of `text` as splitLines() finds them, without copying; `visit`
// returns false to stop early.
template <typename Visit>
void forEachLine(QStringView text, Visit &&visit)
{
    qsizetype start = 0;
    while (start < text.size()) {
        const qsizetype end = text.indexOf(u'\r', start);
        if (end < 0) {
            visit(text.mid(start));
            return;
        }
        if (!visit(text.mid(start, end - start)))
            return;
        start = end + ((end + 1 < text.size() && text[end + 1] == u'\n') ? 2 : 1);
    }
}

// The whole file decoded from GBK, or nullopt when it cannot be opened or read, is not a regular
// file (a pipe or a device would block or never end) or holds more than `limit` bytes. Every
// reader names its bound: the whole file is held in memory.
std::optional<QString> readText(const QString &path, qint64 limit);

// The lines of the file (see splitLines), or nullopt as for readText.
std::optional<QStringList> readLines(const QString &path, qint64 limit);

// Writes `text` followed by one CR LF, encoded in GBK, as the whole new content of the file at
// `path`, through WholeFile::write: a failure leaves an existing file exactly as it was. Returns
// false on failure and, when `failure` is given, sets it to why.
bool writeWhole(const QString &path, const QString &text, WriteFailure *failure = nullptr);

} // namespace TextFile
