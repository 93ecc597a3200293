#include "shell/filewriter.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <functional>
#include <set>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tiskal {

namespace {

// Retries a system call that a signal interrupted before it did anything.
template<class Call>
auto uninterrupted(Call call)
{
    decltype(call()) result;
    do {
        result = call();
    } while (result == -1 && errno == EINTR);
    return result;
}

class Descriptor
{
public:
    explicit Descriptor(int fd)
        : m_fd(fd)
    {
    }
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;

    int fd() const { return m_fd; }
    /// Closes the file and gives close()'s own failure (0 when none): some file systems
    /// (network ones, quotas) report a failed write only there.
    int close()
    {
        const int fd = m_fd;
        m_fd = -1;
        return ::close(fd) == 0 ? 0 : errno;
    }

private:
    int m_fd;
};

/// The file a path names, and what stands there now.
struct Target
{
    QByteArray path;
    QByteArray folder;
    bool existed = false;
    struct stat old = {};
    int error = 0;
};

Target targetOf(const QString &path)
{
    QString resolved = path;
    const QFileInfo link(path);
    if (link.isSymLink()) {
        // The link stays a link; the file it points to gets the content.
        const QString canonical = link.canonicalFilePath();
        resolved = canonical.isEmpty() ? link.symLinkTarget() : canonical;
    }
    Target target;
    target.path = QFile::encodeName(resolved);
    target.folder = QFile::encodeName(QFileInfo(resolved).absolutePath());
    if (::stat(target.path.constData(), &target.old) != 0) {
        if (errno != ENOENT)
            target.error = errno;
        return target;
    }
    if (S_ISDIR(target.old.st_mode)) {
        target.error = EISDIR;
        return target;
    }
    // A write-protected file stays protected, although its folder would let it be replaced.
    if (::access(target.path.constData(), W_OK) != 0) {
        target.error = errno;
        return target;
    }
    target.existed = true;
    return target;
}

/// A file with a name of its own beside the target, ready to take its place once complete and
/// synced; or, with no path, the error that kept it from being made.
struct Temporary
{
    QByteArray path;
    int error = 0;
};

// A name of fixed, short length in `folder`, hidden, that no file has yet; `create` makes the
// file under that name and fails with EEXIST when one is there after all.
Temporary unusedName(const QByteArray &folder, const std::function<int(const char *)> &create)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QByteArray name =
            folder + "/.tiskal-" +
            QByteArray::number(QRandomGenerator::global()->generate(), 36).rightJustified(7, '0');
        if (create(name.constData()) == 0)
            return {name, 0};
        if (errno != EEXIST)
            return {{}, errno};
    }
    return {{}, EEXIST};
}

int writeAll(int fd, const QByteArray &bytes)
{
    const char *data = bytes.constData();
    auto left = std::size_t(bytes.size());
    while (left > 0) {
        const ssize_t count = ::write(fd, data, left);
        if (count < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        if (count == 0)
            return ENOSPC; // the file takes no more bytes and the system gives no reason
        data += count;
        left -= std::size_t(count);
    }
    return 0;
}

int syncData(int fd)
{
#ifdef Q_OS_LINUX
    return uninterrupted([fd] { return ::fdatasync(fd); }) == 0 ? 0 : errno;
#else
    return uninterrupted([fd] { return ::fsync(fd); }) == 0 ? 0 : errno;
#endif
}

Temporary writeTemporary(const Target &target, const QByteArray &bytes)
{
    int fd = -1;
    // A new file gets 0666 less the umask, as any new file would.
    const Temporary temporary = unusedName(target.folder, [&fd](const char *name) {
        fd = uninterrupted([name] { return ::open(name, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666); });
        return fd < 0 ? -1 : 0;
    });
    if (fd < 0)
        return temporary;
    Descriptor file(fd);
    if (target.existed) {
        // The new file takes the old one's owner and permissions. Where the system does not
        // allow that (another user's file, a file system without them), it keeps its own.
        if (target.old.st_uid != ::geteuid() || target.old.st_gid != ::getegid()) {
            if (::fchown(fd, target.old.st_uid, target.old.st_gid) != 0) {
            }
        }
        ::fchmod(fd, target.old.st_mode & 0777);
    }
    int error = writeAll(fd, bytes);
    if (!error)
        error = syncData(fd);
    const int closeError = file.close();
    if (!error)
        error = closeError;
    if (error) {
        ::unlink(temporary.path.constData());
        return {{}, error};
    }
    return temporary;
}

/// The old file at `target` kept under a second name, so that it can be put back. A hard link
/// costs nothing; where the file system has none, a copy serves.
Temporary keepOld(const Target &target)
{
    const Temporary kept = unusedName(
        target.folder, [&target](const char *name) { return ::link(target.path.constData(), name); });
    if (!kept.error)
        return kept;
    QFile old(QFile::decodeName(target.path));
    if (!old.open(QIODevice::ReadOnly))
        return {{}, kept.error};
    const QByteArray bytes = old.readAll();
    if (old.error() != QFileDevice::NoError)
        return {{}, EIO};
    return writeTemporary(target, bytes);
}

// After the renames the new content is in place and seen by every reader. A folder that cannot
// be synced (some file systems refuse) changes nothing about that, and reporting a failure
// would tell the user the old files stand when they do not; so its failure is not reported.
void syncFolder(const QByteArray &folder)
{
    const int fd =
        uninterrupted([&folder] { return ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); });
    if (fd < 0)
        return;
    Descriptor directory(fd);
    uninterrupted([fd] { return ::fsync(fd); });
}

} // namespace

std::optional<QString> writeFiles(const QList<FileContent> &files)
{
    struct Pending
    {
        Target target;
        QByteArray temporary;
        QByteArray kept; // the old file's second name, for putting it back
        bool renamed = false;
    };
    std::vector<Pending> pending;
    pending.reserve(std::size_t(files.size()));

    // Removes every temporary and kept file and puts the old files back in place of the new
    // ones already renamed. Returns the failure's description.
    const auto fail = [&pending](int error) -> std::optional<QString> {
        for (auto it = pending.rbegin(); it != pending.rend(); ++it) {
            if (it->renamed) {
                if (!it->kept.isEmpty())
                    ::rename(it->kept.constData(), it->target.path.constData());
                else if (!it->target.existed)
                    ::unlink(it->target.path.constData());
            } else if (!it->temporary.isEmpty()) {
                ::unlink(it->temporary.constData());
            }
            if (!it->kept.isEmpty() && !it->renamed)
                ::unlink(it->kept.constData());
        }
        return qt_error_string(error);
    };

    for (const FileContent &content : files) {
        Pending file{targetOf(content.path), {}, {}, false};
        if (file.target.error)
            return fail(file.target.error);
        const Temporary temporary = writeTemporary(file.target, content.bytes);
        if (temporary.error)
            return fail(temporary.error);
        file.temporary = temporary.path;
        pending.push_back(std::move(file));
    }
    // Every file but the last may have to be put back if a later rename fails.
    for (std::size_t i = 0; i + 1 < pending.size(); ++i) {
        if (!pending[i].target.existed)
            continue;
        const Temporary kept = keepOld(pending[i].target);
        if (kept.error)
            return fail(kept.error);
        pending[i].kept = kept.path;
    }
    for (Pending &file : pending) {
        if (::rename(file.temporary.constData(), file.target.path.constData()) != 0)
            return fail(errno);
        file.renamed = true;
    }

    std::set<QByteArray> folders;
    for (const Pending &file : pending) {
        if (!file.kept.isEmpty())
            ::unlink(file.kept.constData());
        folders.insert(file.target.folder);
    }
    for (const QByteArray &folder : folders)
        syncFolder(folder);
    return std::nullopt;
}

std::optional<QString> writeFile(const QString &path, const QByteArray &bytes)
{
    return writeFiles({{path, bytes}});
}

void ignoreFileSizeLimitSignal()
{
#ifdef SIGXFSZ
    std::signal(SIGXFSZ, SIG_IGN);
#endif
}

} // namespace tiskal
