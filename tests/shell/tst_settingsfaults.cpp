#include "faultshim.h"
#include "shell/settingswindow.h"
#include "testsupport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QLockFile>
#include <QTest>

#include <cerrno>

using namespace tiskal;
using namespace tiskal::test;

namespace {

const QByteArray oldNumbers("45,80,22,22,3.5,1\r\n");
const QByteArray oldLists("\"Roland\",\"Huber\"\r\n");
const ShownMessage writeFailed{QStringLiteral("Uwaga"), QStringLiteral("Zła wprowadzona wartość")};

} // namespace

// OK in the settings window writes both settings files or neither: whatever fails on the way,
// the message says so, the window stays open and both old files keep every byte.
class tst_SettingsFaults : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void aFailedWriteKeepsBothOldFiles_data();
    void aFailedWriteKeepsBothOldFiles();
    void anotherCopyHoldingTheLockWritesNothing();
    void theLockIsGoneAfterOk();

private:
    // Opens the settings window, types 50 into the first field and confirms; `check` runs
    // while the window is still up.
    void confirmFifty(const std::function<void(QWidget *)> &check);
    QStringList folderEntries() const
    {
        return QDir(m_fixture->folder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    std::unique_ptr<WorkspaceFixture> m_fixture;
    QStringList m_log;
};

void tst_SettingsFaults::init()
{
    m_log.clear();
    m_fixture = std::make_unique<WorkspaceFixture>();
    registerRecordingWindows(m_fixture->workspace, &m_log);
    m_fixture->writeFile(numbersFileName, oldNumbers);
    m_fixture->writeFile(listsFileName, oldLists);
    // The tone values window exists already, so OK does not read the files again.
    m_fixture->workspace.ensure(Calculator::Tone);
}

void tst_SettingsFaults::cleanup()
{
    disarmFault();
    QCOMPARE(m_fixture->dialogs->takeShown(), QList<ShownMessage>());
    m_fixture.reset();
}

void tst_SettingsFaults::confirmFifty(const std::function<void(QWidget *)> &check)
{
    withSettingsWindow(m_fixture->workspace, [&](QWidget *window) {
        setTextOf(window, "Text1", QStringLiteral("50"));
        clickOn(window, "Command1");
        check(window);
    });
}

void tst_SettingsFaults::aFailedWriteKeepsBothOldFiles_data()
{
    QTest::addColumn<FaultyCall>("call");
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("renamed"); // for a failing rename: the file it was to replace

    QTest::newRow("the disk is full") << FaultyCall::Write << ENOSPC << QString();
    QTest::newRow("the medium fails while writing") << FaultyCall::Write << EIO << QString();
    QTest::newRow("the disk fills after a few bytes") << FaultyCall::ShortWrite << ENOSPC << QString();
    QTest::newRow("the written data cannot be synced") << FaultyCall::Sync << EIO << QString();
    QTest::newRow("the numbers file cannot take its place") << FaultyCall::Rename << EIO << numbersFileName;
    QTest::newRow("the lists file cannot take its place after the numbers file did")
        << FaultyCall::Rename << EIO << listsFileName;
}

void tst_SettingsFaults::aFailedWriteKeepsBothOldFiles()
{
    QFETCH(FaultyCall, call);
    QFETCH(int, error);
    QFETCH(QString, renamed);
    // The program's temporary files are hidden files in the settings folder.
    const QByteArray hiddenFiles = shimPath(m_fixture->folder()) + "/.";
    const ScopedFault fault(
        {call, error, renamed.isEmpty() ? hiddenFiles : '/' + QFile::encodeName(renamed), 4});

    confirmFifty([this](QWidget *window) {
        QVERIFY(faultHits() > 0);
        QCOMPARE(m_fixture->dialogs->takeShown(), QList<ShownMessage>{writeFailed});
        QVERIFY(window->isVisible());
    });

    QCOMPARE(m_fixture->readFile(numbersFileName), oldNumbers);
    QCOMPARE(m_fixture->readFile(listsFileName), oldLists);
    QCOMPARE(folderEntries(), (QStringList{numbersFileName, listsFileName}));
}

void tst_SettingsFaults::anotherCopyHoldingTheLockWritesNothing()
{
    QLockFile otherCopy(m_fixture->folder() + settingsLockName);
    QVERIFY(otherCopy.tryLock(0));
    QElapsedTimer waited;
    waited.start();

    confirmFifty([this](QWidget *window) {
        QCOMPARE(m_fixture->dialogs->takeShown(), QList<ShownMessage>{writeFailed});
        QVERIFY(window->isVisible());
    });

    // It waited for the other copy before giving up.
    QVERIFY(waited.elapsed() >= settingsLockWaitMs);
    QCOMPARE(m_fixture->readFile(numbersFileName), oldNumbers);
    QCOMPARE(m_fixture->readFile(listsFileName), oldLists);

    otherCopy.unlock();
    confirmFifty([](QWidget *window) { QVERIFY(!window->isVisible()); });
    QCOMPARE(m_fixture->readFile(numbersFileName), QByteArray("50,80,22,22,3.5,1\r\n"));
}

void tst_SettingsFaults::theLockIsGoneAfterOk()
{
    confirmFifty([](QWidget *window) { QVERIFY(!window->isVisible()); });
    QCOMPARE(folderEntries(), (QStringList{numbersFileName, listsFileName}));
    QCOMPARE(m_fixture->readFile(listsFileName), oldLists);
}

TISKAL_TEST_CLASS(tst_SettingsFaults)
#include "tst_settingsfaults.moc"
