// Feeds arbitrary bytes to the GOB archive parser. It either refuses with a
// reason or gives entries whose names fit the 13-byte field and whose bytes
// fit within the input; an archive it gives, written again, reads back the
// same, entry for entry.

#include "document/archive/GobArchive.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

bool SameEntries(const tintory::GobArchive& a, const tintory::GobArchive& b) {
    if (a.entries.size() != b.entries.size())
        return false;
    for (qsizetype i = 0; i < a.entries.size(); ++i)
        if (a.entries[i].name != b.entries[i].name || a.entries[i].bytes != b.entries[i].bytes)
            return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    QString reason;
    const std::optional<tintory::GobArchive> archive = tintory::ParseGobArchive(bytes, reason);
    if (archive.has_value() == !reason.isEmpty())
        std::abort(); // a refusal always says why, and only a refusal does
    if (!archive)
        return 0;
    for (const tintory::GobEntry& entry : archive->entries) {
        if (entry.name.size() > tintory::kLongestGobName || entry.name.contains(QChar('\0')))
            std::abort();
        if (entry.bytes.size() > bytes.size())
            std::abort(); // an entry lies within the input
    }
    QString again;
    const auto reread = tintory::ParseGobArchive(tintory::GobArchiveBytes(*archive), again);
    if (!reread || !SameEntries(*archive, *reread))
        std::abort();
    return 0;
}
