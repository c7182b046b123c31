/*
 * Reads and writes whole files through POSIX descriptors, and does the folder work through
 * std::filesystem with error codes instead of exceptions. Both readers share one template and both
 * writers share WriteAtomically, which fills a temporary, closes it, renames it and then syncs the
 * folder, in that order. Reported failures go through Fail, which names the path in the log. The
 * one shared state is the test hook, consulted during writes.
 */
#include "engine/storage/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>
#include <utility>

#include "engine/core/log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

Files::WriteInterruption& Interruption() {
    static Files::WriteInterruption hook;
    return hook;
}

void Fail(std::string_view what, const fs::path& path, std::string_view why) {
    Log::Error("Files: cannot " + std::string(what) + " " + path.string() + ": " +
               std::string(why));
}

void Fail(std::string_view what, const fs::path& path, const std::error_code& error) {
    Fail(what, path, error.message());
}

// Reads the whole file into `out`; false with errno set when it cannot.
template <class Buffer>
bool ReadAll(int fd, Buffer& out) {
    struct stat info {};
    if (::fstat(fd, &info) != 0) return false;
    if (S_ISDIR(info.st_mode)) {
        errno = EISDIR;
        return false;
    }
    // The size is not taken from fstat: reading until a zero count also copes with a file that
    // grows or reports no size.
    char chunk[64 * 1024];
    for (;;) {
        const ssize_t got = ::read(fd, chunk, sizeof chunk);
        if (got == 0) return true;
        if (got < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        out.insert(out.end(), chunk, chunk + got);
    }
}

template <class Buffer>
std::optional<Buffer> ReadFile(const fs::path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno != ENOENT) Fail("read", path, std::strerror(errno));
        return std::nullopt;
    }
    Buffer out;
    const bool read = ReadAll(fd, out);
    // close may overwrite errno, so the reason is kept before it.
    const int readError = errno;
    ::close(fd);
    if (!read) {
        Fail("read", path, std::strerror(readError));
        return std::nullopt;
    }
    return out;
}

// write may take part of the data: if 6 of 10 bytes go out, the view shrinks to the last 4 and the
// loop continues.
bool WriteFully(int fd, std::string_view data) {
    while (!data.empty()) {
        const ssize_t put = ::write(fd, data.data(), data.size());
        if (put < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data.remove_prefix(static_cast<size_t>(put));
    }
    return true;
}

// Makes a finished rename survive a power cut; a failure here loses nothing already written.
void SyncFolder(const fs::path& folder) {
    // A bare file name has an empty parent, meaning the current folder.
    const int fd =
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// Fills the temporary: write, the test interruption, flush to disk. The reason on failure.
std::optional<std::string> FillTemporary(int fd, const fs::path& temporary, std::string_view data) {
    if (!WriteFully(fd, data)) return std::strerror(errno);
    if (Interruption() && !Interruption()(temporary)) return "interrupted";
    // Flushed before the rename; otherwise a power cut could leave the new name on incomplete
    // data.
    if (::fsync(fd) != 0) return std::strerror(errno);
    return std::nullopt;
}

bool WriteAtomically(const fs::path& path, std::string_view data) {
    const fs::path folder = path.parent_path();
    if (!folder.empty() && !Files::CreateDirectory(folder)) return false;
    // Staying in the same folder keeps both names on one file system, which rename needs.
    fs::path temporary = path;
    temporary += ".tmp";

    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) {
        Fail("write", temporary, std::strerror(errno));
        return false;
    }
    std::optional<std::string> failure = FillTemporary(fd, temporary, data);
    // close can report a late write error, so it counts as a failure, but an earlier reason is
    // kept.
    if (::close(fd) != 0 && !failure) failure = std::strerror(errno);
    if (!failure && ::rename(temporary.c_str(), path.c_str()) != 0) failure = std::strerror(errno);
    if (failure) {
        ::unlink(temporary.c_str());
        Fail("write", path, *failure);
        return false;
    }
    SyncFolder(folder);
    return true;
}

}  // namespace

// Looks at the link itself, so a dangling symbolic link counts as present; a failed lookup answers
// false without a log line.
bool Files::Exists(const fs::path& path) {
    std::error_code error;
    return fs::exists(fs::symlink_status(path, error));
}

std::optional<std::string> Files::ReadText(const fs::path& path) {
    return ReadFile<std::string>(path);
}

std::optional<std::vector<uint8_t>> Files::ReadBytes(const fs::path& path) {
    return ReadFile<std::vector<uint8_t>>(path);
}

bool Files::WriteText(const fs::path& path, std::string_view text) {
    return WriteAtomically(path, text);
}

bool Files::WriteBytes(const fs::path& path, std::span<const uint8_t> bytes) {
    return WriteAtomically(path, {reinterpret_cast<const char*>(bytes.data()), bytes.size()});
}

bool Files::Delete(const fs::path& path) {
    std::error_code error;
    fs::remove(path, error);
    if (error) Fail("delete", path, error);
    return !error;
}

bool Files::CreateDirectory(const fs::path& path) {
    std::error_code error;
    fs::create_directories(path, error);
    // Checked by looking, because a file already at the path has to count as a failure too.
    if (!error && !fs::is_directory(path, error))
        error = std::make_error_code(std::errc::not_a_directory);
    if (error) Fail("create the folder", path, error);
    return !error;
}

bool Files::Move(const fs::path& from, const fs::path& to) {
    std::error_code error;
    fs::rename(from, to, error);
    if (error) Fail("move " + from.string() + " to", to, error);
    return !error;
}

std::optional<std::vector<DirectoryEntry>> Files::List(const fs::path& folder) {
    std::error_code error;
    std::vector<DirectoryEntry> entries;
    // increment takes the error code because ++ could throw; an error ends the loop and the
    // partial list is discarded below.
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        // Kept apart from the loop's error: an entry whose type cannot be read is listed as not a
        // folder.
        std::error_code typeError;
        entries.push_back({it->path().filename().string(), it->is_directory(typeError)});
    }
    if (error) {
        Fail("list", folder, error);
        return std::nullopt;
    }
    // Directory order is unspecified. Names compare by bytes, so "B" comes before "a".
    std::sort(entries.begin(), entries.end(),
              [](const DirectoryEntry& a, const DirectoryEntry& b) { return a.name < b.name; });
    return entries;
}

void Files::SetWriteInterruptionForTests(WriteInterruption hook) {
    Interruption() = std::move(hook);
}

}  // namespace engine
