/*
 * Drives saveReport through the tone window and the scripted dialogs in three cases: with faults
 * injected into file calls, with the file size limit lowered, or with a target name as long as a
 * name may be. Each test answers the question shown first with Yes. It then checks the two
 * messages, the bytes of the report file, and that the folder holds nothing but that file, so no
 * temporary file is left behind. cleanup disarms any fault and fails the test on a message the
 * test did not take.
 */
#include "faultshim.h"
#include "report/reportactions.h"
#include "report/reporttext.h"
#include "shell/filewriter.h"
#include "standins.h"
#include "testsupport.h"

#include <QDir>
#include <QTest>

#include <cerrno>
#include <csignal>

#include <sys/resource.h>

using namespace tiskal;
using namespace tiskal::test;

namespace {

// A failed save shows this text followed by the system's description of the error, as given by
// qt_error_string.
const QString saveFailure = QStringLiteral("Przy zapisywaniu wystąpił błąd\n");
// The file is compared byte for byte after each save, so any change to the old content shows.
const QByteArray oldReport("earlier report\r\r\n");

} // namespace

// Saving a report either puts the whole new content in place or leaves the old file as it was,
// and says which.
class tst_ReportFaults : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void aFailedSaveKeepsTheOldFile_data();
    void aFailedSaveKeepsTheOldFile();
    void anExistingFileWithTheLongestNameIsReplaced_data();
    void anExistingFileWithTheLongestNameIsReplaced();
    void appendingBeyondTheFileSizeLimitShowsTheError();

private:
    Workspace &workspace() { return m_fixture->workspace; }
    StandInTone *tone() { return dynamic_cast<StandInTone *>(workspace().ensure(Calculator::Tone)); }
    QString path(const QString &name) const { return m_fixture->folder() + name; }
    QStringList folderEntries() const
    {
        return QDir(m_fixture->folder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }
    // The expected new content is the report built as if from the tone window, with that window's
    // tone data and the ink window's start state, in the bytes the file gets.
    QByteArray reportBytes() { return reportFileBytes(budujRaport({false, tone()->data, inkStartState()})); }
    // Saves from the tone values window over the existing raport.txt, answering Yes.
    void saveOverTheOldFile(bool append);

    std::unique_ptr<WorkspaceFixture> m_fixture;
    ScriptedReportDialogs *m_reportDialogs = nullptr;
};

void tst_ReportFaults::init()
{
    m_fixture = std::make_unique<WorkspaceFixture>();
    registerStandIns(workspace());
    m_reportDialogs = installScriptedReportDialogs(workspace());
}

void tst_ReportFaults::cleanup()
{
    // The fault is disarmed first, so the checks below and the next init run without it.
    disarmFault();
    QCOMPARE(m_fixture->dialogs->takeShown(), QList<ShownMessage>());
    m_fixture.reset();
}

void tst_ReportFaults::saveOverTheOldFile(bool append)
{
    m_reportDialogs->fileName = path(QStringLiteral("raport.txt"));
    m_fixture->dialogs->answers = {true};
    saveReport(workspace(), tone(), false, append);
}

void tst_ReportFaults::aFailedSaveKeepsTheOldFile_data()
{
    QTest::addColumn<FaultyCall>("call");
    QTest::addColumn<int>("error");
    QTest::addColumn<bool>("append");

    QTest::newRow("the disk is full, replacing") << FaultyCall::Write << ENOSPC << false;
    QTest::newRow("the disk is full, appending") << FaultyCall::Write << ENOSPC << true;
    QTest::newRow("the medium fails after a few bytes") << FaultyCall::ShortWrite << EIO << false;
    QTest::newRow("the written report cannot be synced, replacing") << FaultyCall::Sync << EIO << false;
    QTest::newRow("the written report cannot be synced, appending") << FaultyCall::Sync << EIO << true;
    // Appending also ends in a rename onto raport.txt, so a failing rename must leave the old
    // content in place there too.
    QTest::newRow("the new file cannot take the old one's place") << FaultyCall::Rename << EIO << true;
}

void tst_ReportFaults::aFailedSaveKeepsTheOldFile()
{
    QFETCH(FaultyCall, call);
    QFETCH(int, error);
    QFETCH(bool, append);
    m_fixture->writeFile(QStringLiteral("raport.txt"), oldReport);
    const QByteArray folder = shimPath(m_fixture->folder());
    {
        // The program's temporary files are hidden files beside the report.
        const ScopedFault fault(
            {call, error, call == FaultyCall::Rename ? "/raport.txt" : folder + "/.", 16});
        saveOverTheOldFile(append);
        // Each row expects the fault to be reached once, and ShortWrite twice, so a save that
        // never reaches the faulty call fails here instead of passing.
        QCOMPARE(faultHits(), 1 + (call == FaultyCall::ShortWrite ? 1 : 0));
    }

    const QList<ShownMessage> shown = m_fixture->dialogs->takeShown();
    QCOMPARE(shown.size(), 2);
    QVERIFY(shown.at(0).question);
    QCOMPARE(shown.at(1), (ShownMessage{QStringLiteral("Problem"), saveFailure + qt_error_string(error)}));
    // The old bytes, together with a folder holding only raport.txt, show that neither a partial
    // report nor a temporary file remains.
    QCOMPARE(m_fixture->readFile(QStringLiteral("raport.txt")), oldReport);
    QCOMPARE(folderEntries(), QStringList{QStringLiteral("raport.txt")});
}

void tst_ReportFaults::anExistingFileWithTheLongestNameIsReplaced_data()
{
    QTest::addColumn<int>("length"); // bytes of the file name
    QTest::addColumn<bool>("append");

    QTest::newRow("249 bytes, replacing") << 249 << false;
    QTest::newRow("252 bytes, appending") << 252 << true;
    QTest::newRow("255 bytes, the most a name may have, replacing") << 255 << false;
    QTest::newRow("255 bytes, appending") << 255 << true;
}

void tst_ReportFaults::anExistingFileWithTheLongestNameIsReplaced()
{
    QFETCH(int, length);
    QFETCH(bool, append);
    // "ł" takes two bytes in a file name.
    const QString name = QString(length - 6, u'r') + QStringLiteral("ł.txt");
    QCOMPARE(QFile::encodeName(name).size(), length);
    m_fixture->writeFile(name, oldReport);
    m_reportDialogs->fileName = path(name);
    m_fixture->dialogs->answers = {true};

    saveReport(workspace(), tone(), false, append);

    const QList<ShownMessage> shown = m_fixture->dialogs->takeShown();
    QCOMPARE(shown.size(), 2);
    QCOMPARE(shown.at(1), (ShownMessage{QStringLiteral("Uwaga!"),
                                        QStringLiteral("Dane zapisane w pliku: ") + path(name)}));
    // Appending keeps the old bytes in front of the new report; replacing leaves only the new
    // report.
    QCOMPARE(m_fixture->readFile(name), (append ? oldReport : QByteArray()) + reportBytes());
    QCOMPARE(folderEntries(), QStringList{name});
}

void tst_ReportFaults::appendingBeyondTheFileSizeLimitShowsTheError()
{
    // What start-up does; without it the write below ends the test program with SIGXFSZ.
    ignoreFileSizeLimitSignal();
    const QByteArray large(64 * 1024, 'o');
    m_fixture->writeFile(QStringLiteral("raport.txt"), large);
    rlimit old = {};
    getrlimit(RLIMIT_FSIZE, &old);
    rlimit lowered = old;
    // The soft limit becomes 64 KiB + 16 = 65552 bytes, less than the old content plus a new
    // report, so the save's write fails with EFBIG.
    lowered.rlim_cur = large.size() + 16;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &lowered), 0);

    saveOverTheOldFile(true);

    // The limit and the signal are restored before any QCOMPARE, because a failing QCOMPARE
    // returns from the test and would leave them set for the tests after it.
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, SIG_DFL);
    const QList<ShownMessage> shown = m_fixture->dialogs->takeShown();
    QCOMPARE(shown.size(), 2);
    QCOMPARE(shown.at(1), (ShownMessage{QStringLiteral("Problem"), saveFailure + qt_error_string(EFBIG)}));
    QCOMPARE(m_fixture->readFile(QStringLiteral("raport.txt")), large);
    QCOMPARE(folderEntries(), QStringList{QStringLiteral("raport.txt")});
}

TISKAL_TEST_CLASS(tst_ReportFaults)
#include "tst_reportfaults.moc"
