/*
 * Replaces write, fsync, fdatasync and rename for the test program. Each wrapper resolves the next
 * definition once through dlsym(RTLD_NEXT), asks judge() whether the one armed Fault strikes this
 * call, and then fails with -1 and the fault's errno, shortens the write, or forwards the call.
 * One mutex-guarded static State is shared by the wrappers, armFault, disarmFault and faultHits,
 * and arming resets its counters. Writes and syncs are matched by the path that /proc/self/fd
 * gives for the descriptor, renames by their target path.
 */
#include "faultshim.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <mutex>
#include <optional>

#include <dlfcn.h>
#include <unistd.h>

namespace tiskal::test {

namespace {

struct State
{
    std::mutex mutex;
    std::optional<Fault> fault;
    // passed counts matching calls let through because of skip; hits counts calls made to fail or
    // cut short.
    int passed = 0;
    int hits = 0;
};

State &state()
{
    static State s;
    return s;
}

template<class Function>
Function *real(const char *name)
{
    return reinterpret_cast<Function *>(dlsym(RTLD_NEXT, name));
}

QByteArray pathOf(int fd)
{
    char link[64];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    char target[PATH_MAX];
    const ssize_t size = readlink(link, target, sizeof target);
    // readlink does not add a terminating zero, so the returned size bounds the path; a failed
    // lookup gives an empty path.
    return size > 0 ? QByteArray(target, size) : QByteArray();
}

enum class Verdict { Pass, Fail, Short };

// Whether the armed fault strikes this call. `subject` is the file's path.
Verdict judge(FaultyCall call, const QByteArray &subject, int &shortBytes)
{
    State &s = state();
    const std::lock_guard<std::mutex> lock(s.mutex);
    if (!s.fault)
        return Verdict::Pass;
    const Fault &fault = *s.fault;
    const bool writing = call == FaultyCall::Write;
    // A ShortWrite fault is matched by write calls, which are judged as Write.
    const bool kindMatches = fault.call == call || (writing && fault.call == FaultyCall::ShortWrite);
    if (!kindMatches)
        return Verdict::Pass;
    const bool pathMatches =
        call == FaultyCall::Rename ? subject.endsWith(fault.path) : subject.startsWith(fault.path);
    if (!pathMatches)
        return Verdict::Pass;
    if (s.passed < fault.skip) {
        ++s.passed;
        return Verdict::Pass;
    }
    // Example: ShortWrite with skip 1, shortBytes 3 and an error: the first matching write passes,
    // the second is cut to 3 bytes, and the third fails with the error. With error 0, every write
    // after the short one passes.
    if (fault.call == FaultyCall::ShortWrite && s.hits > 0 && fault.error == 0)
        return Verdict::Pass;
    ++s.hits;
    if (fault.call == FaultyCall::ShortWrite && s.hits == 1) {
        shortBytes = fault.shortBytes;
        return Verdict::Short;
    }
    // errno is set here, before the wrapper returns -1, so the caller sees the fault's error.
    errno = fault.error;
    return Verdict::Fail;
}

bool armed()
{
    State &s = state();
    const std::lock_guard<std::mutex> lock(s.mutex);
    return s.fault.has_value();
}

} // namespace

QByteArray shimPath(const QString &folder)
{
    // Canonical form, so that prefix tests match the resolved paths that pathOf returns.
    return QFile::encodeName(QDir(folder).canonicalPath());
}

void armFault(const Fault &fault)
{
    State &s = state();
    const std::lock_guard<std::mutex> lock(s.mutex);
    s.fault = fault;
    s.passed = 0;
    s.hits = 0;
}

void disarmFault()
{
    State &s = state();
    const std::lock_guard<std::mutex> lock(s.mutex);
    // hits is left as it is, so faultHits still reports the count after a ScopedFault ends.
    s.fault.reset();
}

int faultHits()
{
    State &s = state();
    const std::lock_guard<std::mutex> lock(s.mutex);
    return s.hits;
}

} // namespace tiskal::test

using tiskal::test::FaultyCall;

extern "C" {

ssize_t write(int fd, const void *buffer, size_t count)
{
    static auto *next = tiskal::test::real<ssize_t(int, const void *, size_t)>("write");
    if (tiskal::test::armed()) {
        int shortBytes = 0;
        switch (tiskal::test::judge(FaultyCall::Write, tiskal::test::pathOf(fd), shortBytes)) {
        case tiskal::test::Verdict::Fail:
            return -1;
        case tiskal::test::Verdict::Short:
            // min never enlarges the request; the caller sees whatever the real write returns for
            // the shortened count.
            count = std::min(count, size_t(shortBytes));
            break;
        case tiskal::test::Verdict::Pass:
            break;
        }
    }
    return next(fd, buffer, count);
}

int fsync(int fd)
{
    static auto *next = tiskal::test::real<int(int)>("fsync");
    // Sync calls never receive a Short verdict, because only a ShortWrite fault gives one and such
    // a fault does not match Sync.
    int unused = 0;
    if (tiskal::test::armed() && tiskal::test::judge(FaultyCall::Sync, tiskal::test::pathOf(fd), unused) ==
                                     tiskal::test::Verdict::Fail)
        return -1;
    return next(fd);
}

int fdatasync(int fd)
{
    static auto *next = tiskal::test::real<int(int)>("fdatasync");
    int unused = 0;
    if (tiskal::test::armed() && tiskal::test::judge(FaultyCall::Sync, tiskal::test::pathOf(fd), unused) ==
                                     tiskal::test::Verdict::Fail)
        return -1;
    return next(fd);
}

int rename(const char *from, const char *to)
{
    static auto *next = tiskal::test::real<int(const char *, const char *)>("rename");
    int unused = 0;
    // A rename is judged by its destination path alone.
    if (tiskal::test::armed() &&
        tiskal::test::judge(FaultyCall::Rename, QByteArray(to), unused) == tiskal::test::Verdict::Fail)
        return -1;
    return next(from, to);
}

} // extern "C"
