#include "AtomicReplace.h"

#include "Failure.h"
#include "UniqueFd.h"

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>

namespace conv32 {

namespace {

constexpr mode_t ordinaryFileMode = 0666; // less the umask, applied by open()

std::string folderOf(const std::string& path)
{
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

// A name beside the target that nobody else picks: a hidden prefix and random
// letters.
std::string siblingName(const std::string& folder)
{
    std::array<unsigned char, 8> random{};
    if (::getrandom(random.data(), random.size(), 0) != static_cast<ssize_t>(random.size())) {
        failWithErrno("cannot make a temporary name", errno);
    }
    std::string name = folder + "/.conv32-";
    for (const unsigned char byte : random) {
        std::array<char, 3> hex{};
        std::snprintf(hex.data(), hex.size(), "%02x", byte);
        name += hex.data();
    }
    return name;
}

// No fsync: it costs from a fraction of a millisecond to several per save,
// more than all the rest of the work, and a crash of the machine cannot cost
// the old file without it either: on a rename over an existing file, ext4 (by
// default) and Btrfs write the new data before the rename takes effect.
void writeAll(int fd, std::string_view content)
{
    while (!content.empty()) {
        const ssize_t written = ::write(fd, content.data(), content.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written < 0) {
            failWithErrno("cannot write target", errno);
        }
        content.remove_prefix(static_cast<std::size_t>(written));
    }
}

// Holds back the termination signals that can be caught while names change,
// so that an ordinary kill cannot strand the temporary name between link and
// rename.
class TerminationSignalsBlocked
{
public:
    TerminationSignalsBlocked()
    {
        sigset_t blocked;
        sigemptyset(&blocked);
        for (const int signal : {SIGHUP, SIGINT, SIGQUIT, SIGTERM, SIGPIPE}) {
            sigaddset(&blocked, signal);
        }
        sigprocmask(SIG_BLOCK, &blocked, &previous_);
    }
    ~TerminationSignalsBlocked() { sigprocmask(SIG_SETMASK, &previous_, nullptr); }
    TerminationSignalsBlocked(const TerminationSignalsBlocked&) = delete;
    TerminationSignalsBlocked& operator=(const TerminationSignalsBlocked&) = delete;

private:
    sigset_t previous_{};
};

// Gives the unnamed file a name; false when the name is taken.
bool linkUnnamed(int fd, const std::string& name)
{
    const std::string procPath = "/proc/self/fd/" + std::to_string(fd);
    if (::linkat(AT_FDCWD, procPath.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
        return true;
    }
    if (errno == EEXIST) {
        return false;
    }
    // Linking by descriptor needs privilege, but works where /proc refuses.
    if (::linkat(fd, "", AT_FDCWD, name.c_str(), AT_EMPTY_PATH) == 0) {
        return true;
    }
    if (errno == EEXIST) {
        return false;
    }
    failWithErrno("cannot create target", errno);
}

void renameOver(const std::string& temporary, const std::string& target)
{
    if (::rename(temporary.c_str(), target.c_str()) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        failWithErrno("cannot replace target", error);
    }
}

void replaceThroughUnnamedFile(UniqueFd& fd, const std::string& folder, const std::string& target,
                               std::string_view content)
{
    writeAll(fd.get(), content);
    const TerminationSignalsBlocked quiet;
    if (linkUnnamed(fd.get(), target)) {
        return;
    }
    // The target exists: link under a private name, then rename over it.
    for (;;) {
        const std::string temporary = siblingName(folder);
        if (linkUnnamed(fd.get(), temporary)) {
            renameOver(temporary, target);
            return;
        }
    }
}

// For file systems without unnamed files: a named temporary file, removed on
// every failure this process lives through.
void replaceThroughNamedFile(const std::string& folder, const std::string& target, std::string_view content)
{
    for (;;) {
        const std::string temporary = siblingName(folder);
        UniqueFd fd(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, ordinaryFileMode));
        if (!fd.valid() && errno == EEXIST) {
            continue;
        }
        if (!fd.valid()) {
            failWithErrno("target folder not writable", errno);
        }
        try {
            writeAll(fd.get(), content);
            if (fd.close() != 0) {
                failWithErrno("cannot write target", errno);
            }
        } catch (...) {
            ::unlink(temporary.c_str());
            throw;
        }
        const TerminationSignalsBlocked quiet;
        renameOver(temporary, target);
        return;
    }
}

} // namespace

void replaceFileAtomically(const std::string& targetPath, std::string_view content)
{
    const std::string folder = folderOf(targetPath);
    struct stat existing
    {
    };
    if (::stat(targetPath.c_str(), &existing) == 0 && S_ISDIR(existing.st_mode)) {
        throw Failure("target is a folder");
    }
    // An unnamed file can be linked in by an unprivileged process only through /proc.
    if (::access("/proc/self/fd", F_OK) != 0) {
        replaceThroughNamedFile(folder, targetPath, content);
        return;
    }
    UniqueFd unnamed(::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, ordinaryFileMode));
    if (unnamed.valid()) {
        replaceThroughUnnamedFile(unnamed, folder, targetPath, content);
        return;
    }
    if (errno == EOPNOTSUPP || errno == EISDIR) {
        replaceThroughNamedFile(folder, targetPath, content);
        return;
    }
    failWithErrno(errno == ENOENT ? "target folder not found" : "target folder not writable", errno);
}

} // namespace conv32
