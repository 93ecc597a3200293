#pragma once
// Makes the system calls that write a file fail on purpose, for testing how the program
// copes with a full disk, a failing medium or a refused rename. The test executable that links
// tiskal_fault_shim carries its own write(), fsync(), fdatasync() and rename(), which the
// program's calls reach before the C library's; while no fault is armed they pass straight
// through to the C library.

#include <QByteArray>
#include <QMetaType>
#include <QString>

namespace tiskal::test {

enum class FaultyCall {
    Write,      // write() fails with the error
    ShortWrite, // the first write() takes `shortBytes` bytes at most; later ones fail with the
                // error, or pass when it is 0
    Sync,       // fsync() and fdatasync() fail with the error
    Rename,     // rename() fails with the error
};

struct Fault
{
    FaultyCall call = FaultyCall::Write;
    int error = 0;
    /// Which files: for write and sync, those whose path starts with this; for rename, the
    /// renames whose new path ends with this.
    QByteArray path;
    int shortBytes = 0;
    /// Matching calls let through before the fault strikes.
    int skip = 0;
};

/// `folder` as the shim sees the paths of files in it: resolved, as the system gives an open
/// file's path back. Fault paths are written in this form.
QByteArray shimPath(const QString &folder);

/// Arms `fault` until disarmFault() or the next armFault() (or the end of the scope of a
/// ScopedFault).
void armFault(const Fault &fault);
void disarmFault();
/// How many calls the armed fault has made fail (or cut short) so far.
int faultHits();

class ScopedFault
{
public:
    explicit ScopedFault(const Fault &fault) { armFault(fault); }
    ~ScopedFault() { disarmFault(); }
    ScopedFault(const ScopedFault &) = delete;
    ScopedFault &operator=(const ScopedFault &) = delete;
};

} // namespace tiskal::test

Q_DECLARE_METATYPE(tiskal::test::FaultyCall)
