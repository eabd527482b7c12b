/*
 * Lets commands read and write either a named file or, for "-", a standard stream, with the same
 * checks on what is read. Input from a stream is gathered up to a limit, then tested for a foreign
 * format and for its least size before it is returned. Output goes out in one write, after a test
 * that it does not land on a terminal. Failures come back as text, not printed here.
 */
#include "cli/StandardStreams.h"
#include "document/archive/NamedFiles.h"

#include <QFile>
#include <cstdio>
#ifdef Q_OS_WIN
#include <fcntl.h>
#include <io.h>
#else
#include <unistd.h>
#endif

namespace tintory::cli {

namespace {

const QString kStandardInput = "standard input";

bool StandardOutputIsTerminal() {
#ifdef Q_OS_WIN
    return _isatty(_fileno(stdout));
#else
    return ::isatty(STDOUT_FILENO);
#endif
}

// The standard stream `stream` for bytes as they are (Windows would otherwise
// turn line feeds into CR LF and stop reading at a Ctrl+Z).
bool OpenForBytes(QFile& file, FILE* stream, QIODevice::OpenMode mode) {
#ifdef Q_OS_WIN
    _setmode(_fileno(stream), _O_BINARY);
#endif
    // QFile does not own a stream opened elsewhere, so stdin and stdout stay open when `file` is
    // destroyed.
    return file.open(stream, mode | QIODevice::Unbuffered);
}

// Up to `limit` bytes of standard input; the rest is left unread.
std::optional<QByteArray> ReadStandardInput(qint64 limit, QString& error) {
    QFile input;
    if (!OpenForBytes(input, stdin, QIODevice::ReadOnly)) {
        error = QString("Cannot read %1: %2.").arg(kStandardInput, input.errorString());
        return std::nullopt;
    }
    QByteArray bytes;
    // A pipe may deliver less than was asked for. With a limit of 100 and a first chunk of 60, the
    // next read asks for 40.
    while (bytes.size() < limit) {
        const QByteArray chunk = input.read(limit - bytes.size());
        if (chunk.isEmpty())
            break;
        bytes += chunk;
    }
    // An empty chunk ends the loop both at the end of the input and on a failure; only the error
    // state tells them apart.
    if (input.error() != QFileDevice::NoError) {
        error = QString("Cannot read %1: %2.").arg(kStandardInput, input.errorString());
        return std::nullopt;
    }
    return bytes;
}

} // namespace

bool IsStandardStream(const QString& path) {
    return path == "-";
}

std::optional<QByteArray> ReadGameInput(const QString& path, GameFileKind kind, qint64 minimumSize,
                                        qint64 readLimit, QString& error) {
    if (!IsStandardStream(path))
        return ReadGameFilePrefix(path, kind, minimumSize, readLimit, error);
    std::optional<QByteArray> bytes = ReadStandardInput(readLimit, error);
    if (!bytes)
        return std::nullopt;
    // Comes before the size check, so that a short input of another format is named as such and
    // not merely called too short.
    if (std::optional<QString> refusal = ForeignFormatRefusal(kStandardInput, *bytes, kind)) {
        error = *refusal;
        return std::nullopt;
    }
    if (bytes->size() < minimumSize) {
        error = QString("Cannot read %1: it holds %2 bytes, fewer than the %3 bytes of its "
                        "format.")
                    .arg(kStandardInput)
                    .arg(bytes->size())
                    .arg(minimumSize);
        return std::nullopt;
    }
    return bytes;
}

FileError WriteOutputBytes(const QString& path, const QByteArray& bytes) {
    if (!IsStandardStream(path))
        return WriteWholeFile(path, bytes);
    if (StandardOutputIsTerminal())
        return QString("Not writing binary data to the terminal: redirect standard output to a "
                       "file or a pipe, or name a file with -o.");
    QFile output;
    // Success needs all three: the stream opened, every byte taken and the flush done. The order
    // matters, as each step needs the one before.
    if (!OpenForBytes(output, stdout, QIODevice::WriteOnly) ||
        output.write(bytes) != bytes.size() || !output.flush())
        return QString("Cannot write standard output: %1.").arg(output.errorString());
    return std::nullopt;
}

} // namespace tintory::cli
