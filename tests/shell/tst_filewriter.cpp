/*
 * Tests writeFile and writeFiles, which replace files so that a failure leaves the old contents in
 * place, returning nullopt on success or an error text. While a ScopedFault lives, the fault shim
 * makes a chosen system call fail with a chosen errno for paths under a given prefix, and
 * faultHits counts how often it fired; shimPath gives the folder in the form the shim matches.
 * init gives each test a fresh temporary folder, and entries() lists everything in it, hidden
 * files included, so leftover temporary files are caught.
 */
#include "faultshim.h"
#include "shell/filewriter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <csignal>

#include <sys/resource.h>
#include <sys/stat.h>

using namespace tiskal;
using namespace tiskal::test;

namespace {

// Old contents that differ from the 100-byte new ones, so a kept file is easy to tell from a
// replaced one.
const QByteArray oldA("old a\r\n");
const QByteArray oldB("old b\r\n");

} // namespace

class tst_FileWriter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void aFailingCallChangesNeitherFile_data();
    void aFailingCallChangesNeitherFile();
    void aNewFileIsRemovedWhenTheOtherCannotTakeItsPlace();
    void aWriteThatTakesPartOfTheBytesIsContinued();
    void aFolderThatCannotBeSyncedAfterTheRenameStillCountsAsWritten();
    void aNameAsLongAsTheFileSystemAllowsIsReplaced();
    void permissions_data();
    void permissions();
    void aSymbolicLinkWritesTheFileItPointsTo();
    void theFileSizeLimitGivesAnErrorInsteadOfEndingTheProgram();

private:
    QString path(const QString &name) const { return m_dir->filePath(name); }
    // Returns "(missing)" when the file cannot be opened, so a missing file is not mistaken for an
    // empty one.
    QByteArray read(const QString &name) const;
    /// Writes an old file for a test to keep or replace.
    void put(const QString &name, const QByteArray &bytes) const;
    QStringList entries() const
    {
        // Hidden entries are included, so a leftover temporary file fails the comparisons too.
        return QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    // The folder and its contents are removed when init replaces it or the test object is
    // destroyed.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void tst_FileWriter::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

QByteArray tst_FileWriter::read(const QString &name) const
{
    QFile file(path(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

void tst_FileWriter::put(const QString &name, const QByteArray &bytes) const
{
    QFile file(path(name));
    // A failure here only leaves put and marks the test failed.
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(file.errorString()));
    QCOMPARE(file.write(bytes), bytes.size());
}

void tst_FileWriter::aFailingCallChangesNeitherFile_data()
{
    QTest::addColumn<FaultyCall>("call");
    QTest::addColumn<int>("error");
    QTest::addColumn<QByteArray>("where"); // the folder's own files, or the name renamed to

    // An empty where means the folder with a slash, so the fault hits every file inside the
    // folder.
    QTest::newRow("the disk is full at the first write") << FaultyCall::Write << ENOSPC << QByteArray();
    QTest::newRow("the medium fails while writing") << FaultyCall::Write << EIO << QByteArray();
    QTest::newRow("the disk fills after a few bytes") << FaultyCall::ShortWrite << ENOSPC << QByteArray();
    QTest::newRow("the data cannot be synced") << FaultyCall::Sync << EIO << QByteArray();
    QTest::newRow("the first file cannot be renamed") << FaultyCall::Rename << EIO << QByteArray("/a.cfg");
    QTest::newRow("the second file cannot be renamed after the first took its place")
        << FaultyCall::Rename << EXDEV << QByteArray("/b.cfg");
}

void tst_FileWriter::aFailingCallChangesNeitherFile()
{
    QFETCH(FaultyCall, call);
    QFETCH(int, error);
    QFETCH(QByteArray, where);
    put("a.cfg", oldA);
    put("b.cfg", oldB);
    const QByteArray folder = shimPath(m_dir->path());
    std::optional<QString> failure;
    {
        // The fault lives only in this block, so the checks afterwards read through calls that do
        // not fail.
        const ScopedFault fault({call, error, where.isEmpty() ? folder + '/' : where, 3, 0});
        failure = writeFiles({{path("a.cfg"), QByteArray(100, 'A')}, {path("b.cfg"), QByteArray(100, 'B')}});
        // Shows the fault was actually reached; without this the test could pass without
        // exercising any failure.
        QVERIFY(faultHits() > 0);
    }
    // The error text is the system's text for the injected errno.
    QCOMPARE(failure, std::optional<QString>(qt_error_string(error)));
    QCOMPARE(read("a.cfg"), oldA);
    QCOMPARE(read("b.cfg"), oldB);
    // No temporary files remain after the failure.
    QCOMPARE(entries(), (QStringList{"a.cfg", "b.cfg"}));
}

void tst_FileWriter::aNewFileIsRemovedWhenTheOtherCannotTakeItsPlace()
{
    put("b.cfg", oldB);
    // Only the rename onto b.cfg fails; a.cfg did not exist before.
    const ScopedFault fault({FaultyCall::Rename, EIO, "/b.cfg"});

    // A truthy result is an error text: the pair failed.
    QVERIFY(writeFiles({{path("a.cfg"), "new a"}, {path("b.cfg"), "new b"}}));

    // The a.cfg created for the pair is removed again, because b.cfg could not take its place.
    QCOMPARE(entries(), QStringList{"b.cfg"});
    QCOMPARE(read("b.cfg"), oldB);
}

void tst_FileWriter::aWriteThatTakesPartOfTheBytesIsContinued()
{
    const QByteArray folder = shimPath(m_dir->path());
    const QByteArray content(5000, 'x');
    {
        // Error 0: a write returns fewer bytes without failing, and the writer has to write the
        // rest.
        const ScopedFault fault({FaultyCall::ShortWrite, 0, folder + '/', 7});
        QCOMPARE(writeFile(path("r.txt"), content), std::nullopt);
        // Fired once, and all 5000 bytes still arrive.
        QCOMPARE(faultHits(), 1);
    }
    QCOMPARE(read("r.txt"), content);
}

void tst_FileWriter::aFolderThatCannotBeSyncedAfterTheRenameStillCountsAsWritten()
{
    // The file's own sync passes; the one after it, of the folder, fails. The new content is
    // in place by then, and saying otherwise would tell the user the old file stands.
    const QByteArray folder = shimPath(m_dir->path());
    {
        const ScopedFault fault({FaultyCall::Sync, EIO, folder, 0, 1});
        QCOMPARE(writeFile(path("r.txt"), "new"), std::nullopt);
        QCOMPARE(faultHits(), 1);
    }
    QCOMPARE(read("r.txt"), QByteArray("new"));
    QCOMPARE(entries(), QStringList{"r.txt"});
}

void tst_FileWriter::aNameAsLongAsTheFileSystemAllowsIsReplaced()
{
    // 255 is the name length limit of common Linux file systems, so any temporary name made by
    // lengthening these names could be refused.
    for (const int length : {248, 249, 255}) {
        const QString name = QString(length - 4, u'r') + QStringLiteral(".txt");
        put(name, "old");
        QCOMPARE(writeFile(path(name), "new"), std::nullopt);
        QCOMPARE(read(name), QByteArray("new"));
        QVERIFY(QFile::remove(path(name)));
    }
    // Each name is removed after its check, so the folder ends empty.
    QCOMPARE(entries(), QStringList());
}

void tst_FileWriter::permissions_data()
{
    QTest::addColumn<int>("oldMode"); // -1: no old file
    QTest::addColumn<int>("umaskBits");
    QTest::addColumn<int>("expected");

    QTest::newRow("a replaced file keeps its permissions") << 0640 << 022 << 0640;
    QTest::newRow("a replaced private file stays private") << 0600 << 0 << 0600;
    // Worked: 0666 less 022 is 0644, and 0666 less 077 is 0600.
    QTest::newRow("a new file gets 0666 less the umask") << -1 << 022 << 0644;
    QTest::newRow("a new file under a strict umask") << -1 << 077 << 0600;
}

void tst_FileWriter::permissions()
{
    QFETCH(int, oldMode);
    QFETCH(int, umaskBits);
    QFETCH(int, expected);
    const QByteArray file = QFile::encodeName(path("f.txt"));
    if (oldMode >= 0) {
        QCOMPARE(writeFile(path("f.txt"), "old"), std::nullopt);
        // The mode is set after the first write, so the next write must carry this mode over.
        QCOMPARE(::chmod(file.constData(), mode_t(oldMode)), 0);
    }
    const mode_t before = ::umask(mode_t(umaskBits));
    const std::optional<QString> failure = writeFile(path("f.txt"), "new");
    ::umask(before);
    QCOMPARE(failure, std::nullopt);
    struct stat status = {};
    QCOMPARE(::stat(file.constData(), &status), 0);
    // Only the permission bits are compared, not the file type bits.
    QCOMPARE(int(status.st_mode & 0777), expected);
}

void tst_FileWriter::aSymbolicLinkWritesTheFileItPointsTo()
{
    QVERIFY(QDir(m_dir->path()).mkdir("real"));
    QCOMPARE(writeFile(path("real/f.txt"), "old"), std::nullopt);
    QVERIFY(QFile::link(path("real/f.txt"), path("link.txt")));

    QCOMPARE(writeFile(path("link.txt"), "new"), std::nullopt);

    // The link stays a link; it is not replaced by a regular file.
    QVERIFY(QFileInfo(path("link.txt")).isSymLink());
    QCOMPARE(read("real/f.txt"), QByteArray("new"));
}

void tst_FileWriter::theFileSizeLimitGivesAnErrorInsteadOfEndingTheProgram()
{
    // 4000 bytes lie under the 4096-byte limit set below, so this old file fits.
    QCOMPARE(writeFile(path("big.txt"), QByteArray(4000, 'o')), std::nullopt);
    ignoreFileSizeLimitSignal();
    rlimit old = {};
    getrlimit(RLIMIT_FSIZE, &old);
    rlimit lowered = old;
    lowered.rlim_cur = 4096;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &lowered), 0);
    // Without the signal ignored, this write ends the test program.
    const std::optional<QString> failure = writeFile(path("big.txt"), QByteArray(8000, 'n'));
    // Limit and signal handling are restored before the comparisons, which return early on
    // failure.
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, SIG_DFL);

    QCOMPARE(failure, std::optional<QString>(qt_error_string(EFBIG)));
    // The old 4000 bytes stand and no temporary file remains.
    QCOMPARE(read("big.txt"), QByteArray(4000, 'o'));
    QCOMPARE(entries(), QStringList{"big.txt"});
}

TISKAL_TEST_CLASS_GUILESS(tst_FileWriter)
#include "tst_filewriter.moc"
