/*
 * Reads, lists, replaces and deletes files, reporting failures as text that names the path. A
 * write goes to a uniquely named temporary file beside the target, is flushed, and is then renamed
 * over the target, so the target's old contents stay until the new ones are complete. The
 * temporary name's shape ties the functions together: writeAtomic creates such files, listFiles
 * hides them, and removeLeftoverTemporaryFiles deletes those an interrupted write left behind.
 */
#include "engine/storage/DataFiles.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <system_error>

#if defined(_WIN32)
#include <process.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace engine::files {

namespace fs = std::filesystem;

namespace {

std::string describe(const Path& path, std::string_view what, std::string_view reason) {
    std::string s(what);
    s += " '";
    s += path.string();
    s += "': ";
    s += reason;
    return s;
}

std::string errnoText(int err) {
    return std::error_code(err, std::generic_category()).message();
}

// The first write of "save.dat" in process 412 uses ".save.dat.412-0.tmp", the next one counter 1.
// The process id separates programs and the atomic counter separates threads. The file stays in
// the target's folder because a rename cannot cross file systems, and its leading dot and ending
// must keep matching isTemporaryName.
Path temporaryPathFor(const Path& file) {
    static std::atomic<unsigned> counter{0};
#if defined(_WIN32)
    long pid = _getpid();
#else
    long pid = static_cast<long>(::getpid());
#endif
    std::string name = ".";
    name += file.filename().string();
    name += '.';
    name += std::to_string(pid);
    name += '-';
    name += std::to_string(counter.fetch_add(1));
    name += ".tmp";
    return file.parent_path() / name;
}

#if !defined(_WIN32)
// Writes all bytes, retrying short writes and interrupted calls.
bool writeAll(int fd, std::string_view bytes, int& err) {
    const char* p = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            err = errno;
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

// Makes the rename itself durable. Best effort: some file systems refuse fsync on folders.
void syncFolder(const Path& folder) {
    // A bare file name has an empty parent path, which stands for the current folder.
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}
#endif

// Writes and flushes the temporary file; false with `error` set on any failure.
bool writeTemporary(const Path& temp, std::string_view bytes, std::string& error) {
#if defined(_WIN32)
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (!out) {
        error = describe(temp, "cannot create", "open failed");
        return false;
    }
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.flush();
    if (!out) {
        error = describe(temp, "cannot write", "write failed");
        return false;
    }
    return true;
#else
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = describe(temp, "cannot create", errnoText(errno));
        return false;
    }
    int err = 0;
    bool ok = writeAll(fd, bytes, err);
    // The data must reach the disk before the rename; otherwise a crash could leave the final name
    // on a file with missing contents.
    if (ok && ::fsync(fd) != 0) {
        err = errno;
        ok = false;
    }
    // Close runs even after a failure so the descriptor is released, and it may itself report a
    // late write error. An earlier error is kept because it is the cause.
    if (::close(fd) != 0 && ok) {
        err = errno;
        ok = false;
    }
    if (!ok) error = describe(temp, "cannot write", errnoText(err));
    return ok;
#endif
}

} // namespace

bool isFile(const Path& file) {
    std::error_code ec;
    return fs::is_regular_file(file, ec);
}

bool isFolder(const Path& folder) {
    std::error_code ec;
    return fs::is_directory(folder, ec);
}

Status createFolder(const Path& folder) {
    std::error_code ec;
    if (fs::is_directory(folder, ec)) return {};
    fs::create_directories(folder, ec);
    // The folder's presence decides, not the error code, so it also counts as success when another
    // process created the folder in the meantime.
    if (fs::is_directory(folder)) return {};
    return {
        describe(folder, "cannot create folder", ec ? ec.message() : "a file of that name is in the way")};
}

// A missing folder gives an empty list and no error. If the listing breaks off midway, the error
// is set and the files found so far are still returned.
std::vector<Path> listFiles(const Path& folder, std::string* error) {
    std::vector<Path> files;
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) return files;
    fs::directory_iterator it(folder, ec), end;
    for (; !ec && it != end; it.increment(ec)) {
        // A separate code, so an entry whose type cannot be read is skipped without ending the
        // loop, which stops on ec.
        std::error_code typeEc;
        if (!it->is_regular_file(typeEc)) continue;
        if (isTemporaryName(it->path().filename().string())) continue;
        files.push_back(it->path());
    }
    if (ec && error) *error = describe(folder, "cannot list folder", ec.message());
    std::sort(files.begin(), files.end(),
              [](const Path& a, const Path& b) { return a.filename().string() < b.filename().string(); });
    return files;
}

std::optional<std::string> readFile(const Path& file, std::string* error, std::size_t maxBytes) {
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) {
        if (error) *error = describe(file, "cannot read", "no such file");
        return std::nullopt;
    }
    auto size = fs::file_size(file, ec);
    if (ec) {
        if (error) *error = describe(file, "cannot read", ec.message());
        return std::nullopt;
    }
    // Checked before the buffer is sized, so an oversized file costs no memory.
    if (size > maxBytes) {
        if (error)
            *error = describe(file, "refusing to read",
                              "the file holds " + std::to_string(size) + " bytes, more than the limit of " +
                                  std::to_string(maxBytes));
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        if (error) *error = describe(file, "cannot open", errnoText(errno));
        return std::nullopt;
    }
    std::string bytes;
    bytes.resize(static_cast<std::size_t>(size));
    in.read(bytes.data(), static_cast<std::streamsize>(size));
    // Drops the unread tail if the file shrank after its size was taken.
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    // The file may have grown since its size was taken; keep reading up to the limit.
    char chunk[4096];
    // Going past the limit ends the loop, so the buffer exceeds it by at most one chunk: with a
    // limit of 10000, a full buffer may reach 14096 bytes and is then refused below.
    while (in && bytes.size() <= maxBytes) {
        in.read(chunk, sizeof chunk);
        bytes.append(chunk, static_cast<std::size_t>(in.gcount()));
    }
    // Only bad() means a real read error; reaching the end of the file also sets the fail bit.
    if (in.bad()) {
        if (error) *error = describe(file, "cannot read", "read failed");
        return std::nullopt;
    }
    if (bytes.size() > maxBytes) {
        if (error) *error = describe(file, "refusing to read", "the file grew past the size limit");
        return std::nullopt;
    }
    return bytes;
}

Status writeAtomic(const Path& file, std::string_view bytes) {
    Path temp = temporaryPathFor(file);
    std::string error;
    if (!writeTemporary(temp, bytes, error)) {
        std::error_code ignored;
        fs::remove(temp, ignored);
        return {error};
    }
    std::error_code ec;
    fs::rename(temp, file, ec);
    if (ec) {
        // A second code keeps the rename's reason in ec for the message.
        std::error_code ignored;
        fs::remove(temp, ignored);
        return {describe(file, "cannot replace", ec.message())};
    }
#if !defined(_WIN32)
    syncFolder(file.parent_path());
#endif
    return {};
}

// Deleting a file that does not exist counts as success, since remove reports no error for it.
Status removeFile(const Path& file) {
    std::error_code ec;
    fs::remove(file, ec);
    if (ec) return {describe(file, "cannot delete", ec.message())};
    return {};
}

Status moveFile(const Path& from, const Path& to) {
    std::error_code ec;
    // An existing file at the destination is replaced. There is no copy fallback, so a move
    // between file systems returns an error.
    fs::rename(from, to, ec);
    if (ec) return {describe(from, "cannot move to '" + to.string() + "'", ec.message())};
    return {};
}

std::optional<std::chrono::system_clock::time_point> lastWriteTime(const Path& file, std::string* error) {
    std::error_code ec;
    auto t = fs::last_write_time(file, ec);
    if (ec) {
        if (error) *error = describe(file, "cannot read the time of", ec.message());
        return std::nullopt;
    }
    return std::chrono::time_point_cast<std::chrono::system_clock::duration>(
        std::chrono::file_clock::to_sys(t));
}

bool isTemporaryName(std::string_view name) {
    // Something must stand between the dot and the ending: ".a.tmp" has six characters and passes,
    // "..tmp" has five and does not.
    return name.size() > 5 && name.front() == '.' && name.ends_with(".tmp");
}

std::size_t removeLeftoverTemporaryFiles(const Path& folder) {
    std::size_t removed = 0;
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) return 0;
    // Names are collected first so that the folder does not change while it is being iterated.
    std::vector<Path> temps;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code typeEc;
        if (it->is_regular_file(typeEc) && isTemporaryName(it->path().filename().string()))
            temps.push_back(it->path());
    }
    for (auto& t : temps) {
        std::error_code rmEc;
        // Remove returns false for a file that is already gone, so the count covers only what this
        // call deleted.
        if (fs::remove(t, rmEc)) ++removed;
    }
    return removed;
}

} // namespace engine::files
