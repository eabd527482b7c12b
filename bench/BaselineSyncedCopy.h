#pragma once
// The baseline of an archive's rewrite: a copy of the whole archive to a new
// file, synced to the disk, written as one would by hand: the kernel's own
// copy (copy_file_range), falling back on 1 MiB reads and writes where the
// kernel cannot copy between the two files, then fsync. This is what `dd
// conv=fsync` does, without dd's pieces of 512 bytes.

#include <cerrno>
#include <fcntl.h>
#include <memory>
#include <unistd.h>

namespace tintory::bench {

// True when every byte of `from` is in `to`, synced.
inline bool SyncedCopy(const char* from, const char* to) {
    const int in = ::open(from, O_RDONLY | O_CLOEXEC);
    const int out = ::open(to, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    bool ok = in >= 0 && out >= 0;
    bool kernelCopy = true;
    const std::unique_ptr<char[]> piece(new char[1 << 20]);
    while (ok) {
        ssize_t got = -1;
        if (kernelCopy) {
            got = ::copy_file_range(in, nullptr, out, nullptr, size_t(1) << 30, 0);
            if (got < 0 && (errno == EXDEV || errno == ENOSYS || errno == EINVAL)) {
                kernelCopy = false;
                continue;
            }
        } else {
            got = ::read(in, piece.get(), 1 << 20);
            for (ssize_t done = 0; got > 0 && done < got;) {
                const ssize_t written = ::write(out, piece.get() + done, size_t(got - done));
                if (written <= 0) {
                    got = -1;
                    break;
                }
                done += written;
            }
        }
        if (got == 0)
            break;
        ok = got > 0;
    }
    ok = ok && ::fsync(out) == 0;
    if (in >= 0)
        ::close(in);
    if (out >= 0 && ::close(out) != 0)
        ok = false;
    return ok;
}

} // namespace tintory::bench
