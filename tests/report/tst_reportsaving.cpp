#include "report/reportactions.h"
#include "report/reportdialogs.h"
#include "report/reporttext.h"
#include "standins.h"
#include "testsupport.h"

#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMimeData>
#include <QTest>

#include <csignal>
#include <sys/resource.h>

using namespace tiskal;
using namespace tiskal::test;

class tst_ReportSaving : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void copyReadsBothWindowsCreatingThemHidden_data();
    void copyReadsBothWindowsCreatingThemHidden();
    void copyReadsTheWindowsAsTheyShowNow();
    void savingToANewFileWritesTheReportAndConfirms_data();
    void savingToANewFileWritesTheReportAndConfirms();
    void anExistingFileIsReplacedOrExtendedOnlyAfterYes_data();
    void anExistingFileIsReplacedOrExtendedOnlyAfterYes();
    void appendingTwiceGivesBothReports();
    void cancellingTheDialogWritesAndShowsNothing();
    void aPathThatCannotBeWrittenShowsTheError_data();
    void aPathThatCannotBeWrittenShowsTheError();
    void aWriteThatFailsHalfwayKeepsTheOldFile_data();
    void aWriteThatFailsHalfwayKeepsTheOldFile();
    void theSaveDialogProposesDefaultTxt();

private:
    std::unique_ptr<WorkspaceFixture> m_fixture;
    ScriptedReportDialogs *m_reportDialogs = nullptr;
    Workspace &workspace() { return m_fixture->workspace; }
    StandInTone *tone() { return dynamic_cast<StandInTone *>(workspace().ensure(Calculator::Tone)); }
    StandInInk *ink() { return dynamic_cast<StandInInk *>(workspace().ensure(Calculator::Ink)); }
    QString path(const QString &name) const { return m_fixture->folder() + name; }
    QStringList folderEntries() const
    {
        // Hidden entries are listed too, so a leftover dot-file beside the report would make the
        // folder comparisons fail.
        return QDir(m_fixture->folder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }
    // The report as the two windows show it now.
    QString expectedReport(bool raportFarb) { return budujRaport({raportFarb, tone()->data, ink()->data}); }
};

namespace {

// Every save error message must start with this prefix, and the tests also require more text after
// it, the system's description of the failure.
const QString saveFailure = QStringLiteral("Przy zapisywaniu wystąpił błąd\n");

// Keeps files from growing beyond `limit` bytes while it lives, as a full disk would.
class FileSizeLimit
{
public:
    // SIGXFSZ is set to ignored before the limit is lowered: past RLIMIT_FSIZE the kernel sends
    // that signal, whose default action ends the process, while with it ignored the write just
    // fails. Only the soft limit changes, so the saved value can be put back.
    explicit FileSizeLimit(rlim_t limit)
    {
        getrlimit(RLIMIT_FSIZE, &m_old);
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit lowered = m_old;
        lowered.rlim_cur = limit;
        setrlimit(RLIMIT_FSIZE, &lowered);
    }
    ~FileSizeLimit()
    {
        // Puts back the saved limit and the saved SIGXFSZ action, undoing the constructor in
        // reverse order.
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    rlimit m_old{};
    void (*m_oldHandler)(int) = nullptr;
};

} // namespace

void tst_ReportSaving::init()
{
    // A fresh fixture per test gives each its own empty folder and workspace, so no file or window
    // state passes from one test to the next.
    m_fixture = std::make_unique<WorkspaceFixture>();
    registerStandIns(workspace());
    m_reportDialogs = installScriptedReportDialogs(workspace());
}

void tst_ReportSaving::cleanup()
{
    // Any message box that a test did not take was unexpected.
    QCOMPARE(m_fixture->dialogs->takeShown(), QList<ShownMessage>());
    m_fixture.reset();
}

void tst_ReportSaving::copyReadsBothWindowsCreatingThemHidden_data()
{
    QTest::addColumn<bool>("raportFarb");
    QTest::newRow("from the tone values window") << false;
    QTest::newRow("from the ink parameters window") << true;
}

void tst_ReportSaving::copyReadsBothWindowsCreatingThemHidden()
{
    QFETCH(bool, raportFarb);
    // Seeding the clipboard with other text means the later compare can only pass if copyReport
    // replaced it.
    QGuiApplication::clipboard()->setText(QStringLiteral("old"));
    copyReport(workspace(), raportFarb);

    // Checked before expectedReport runs, since tone() and ink() also go through
    // workspace().ensure.
    for (Calculator kind : {Calculator::Tone, Calculator::Ink}) {
        QVERIFY(workspace().window(kind));
        QVERIFY(!workspace().window(kind)->isVisible());
    }
    const QMimeData *copied = QGuiApplication::clipboard()->mimeData();
    QCOMPARE(copied->formats(), QStringList{QStringLiteral("text/plain")});
    QCOMPARE(copied->text(), expectedReport(raportFarb));
    // A report from the ink window alone still starts with the tone window's description.
    QVERIFY(copied->text().startsWith(QStringLiteral("opis:\tPróba łódź\r")));
}

void tst_ReportSaving::copyReadsTheWindowsAsTheyShowNow()
{
    copyReport(workspace(), false);
    // The data changes after a first copy, so the second copy must read the windows again. Setting
    // includeInk brings in the ink section, where index 2 of trapping fills the Yellow row.
    tone()->data.opis = QStringLiteral("druga próba");
    tone()->data.includeInk = true;
    ink()->data.trapping[2] = QStringLiteral("87%");
    copyReport(workspace(), false);
    const QString copied = QGuiApplication::clipboard()->text();
    QCOMPARE(copied, expectedReport(false));
    QVERIFY(copied.contains(QStringLiteral("\rYellow\t87%\t-\r")));
}

void tst_ReportSaving::savingToANewFileWritesTheReportAndConfirms_data()
{
    QTest::addColumn<bool>("raportFarb");
    QTest::addColumn<bool>("append");
    QTest::newRow("from the tone values window, replacing") << false << false;
    QTest::newRow("from the ink parameters window, appending creates the file") << true << true;
}

void tst_ReportSaving::savingToANewFileWritesTheReportAndConfirms()
{
    QFETCH(bool, raportFarb);
    QFETCH(bool, append);
    m_reportDialogs->fileName = path(QStringLiteral("raport.txt"));

    saveReport(workspace(), tone(), raportFarb, append);

    const QByteArray written = m_fixture->readFile(QStringLiteral("raport.txt"));
    // Only the final line break is CR LF and every line inside ends in a bare CR, hence exactly
    // one '\n' in the file.
    QCOMPARE(written, reportFileBytes(expectedReport(raportFarb)));
    // The opening bytes are spelled out literally, so the encoding is checked apart from
    // reportFileBytes.
    QVERIFY(written.startsWith("opis:\tPr\xf3"
                               "ba \xb3\xf3"
                               "d\x9f\rdata:\t"));
    QVERIFY(written.endsWith("\r\r\n"));
    QCOMPARE(written.count('\n'), 1);
    // A save to a new file asks nothing, even when appending, and ends with one confirmation
    // naming the path.
    QCOMPARE(m_fixture->dialogs->takeShown(),
             (QList<ShownMessage>{{QStringLiteral("Uwaga!"),
                                   QStringLiteral("Dane zapisane w pliku: ") + m_reportDialogs->fileName}}));
    // Nothing else, such as a temporary file, may be left in the folder.
    QCOMPARE(folderEntries(), QStringList{QStringLiteral("raport.txt")});
}

void tst_ReportSaving::anExistingFileIsReplacedOrExtendedOnlyAfterYes_data()
{
    QTest::addColumn<bool>("append");
    QTest::addColumn<bool>("yes");

    QTest::newRow("replacing after Yes leaves only the new report") << false << true;
    QTest::newRow("replacing after No leaves the file as it was") << false << false;
    QTest::newRow("appending after Yes keeps the old bytes first") << true << true;
    QTest::newRow("appending after No leaves the file as it was") << true << false;
}

void tst_ReportSaving::anExistingFileIsReplacedOrExtendedOnlyAfterYes()
{
    QFETCH(bool, append);
    QFETCH(bool, yes);
    // The old content has no line break at its end, so an append must put the report right after
    // it with nothing in between.
    const QByteArray old("earlier report\rwithout an end");
    m_fixture->writeFile(QStringLiteral("raport.txt"), old);
    m_reportDialogs->fileName = path(QStringLiteral("raport.txt"));
    // One queued answer, taken by the question about the existing file.
    m_fixture->dialogs->answers = {yes};

    saveReport(workspace(), ink(), true, append);

    const QByteArray report = reportFileBytes(expectedReport(true));
    // No keeps the old bytes, Yes with append gives the old bytes then the report, and Yes without
    // append gives the report alone.
    const QByteArray expected = !yes ? old : append ? old + report : report;
    QCOMPARE(m_fixture->readFile(QStringLiteral("raport.txt")), expected);

    const QString question =
        QStringLiteral("Plik ") + m_reportDialogs->fileName + QStringLiteral(" już istnieje.\r\r") +
        (append ? QStringLiteral("Dodać dane do tego pliku?") : QStringLiteral("Zamienić istniejący plik?"));
    // The third field marks the message as a question, and the confirmation follows only a Yes.
    QList<ShownMessage> shown{{QStringLiteral("Uwaga!"), question, true}};
    if (yes)
        shown.append({QStringLiteral("Uwaga!"),
                      QStringLiteral("Dane zapisane w pliku: ") + m_reportDialogs->fileName});
    QCOMPARE(m_fixture->dialogs->takeShown(), shown);
    QCOMPARE(folderEntries(), QStringList{QStringLiteral("raport.txt")});
}

void tst_ReportSaving::appendingTwiceGivesBothReports()
{
    m_reportDialogs->fileName = path(QStringLiteral("raport.txt"));
    // The first save creates the file, so it asks nothing and needs no queued answer; the second
    // finds the file and takes the queued Yes.
    saveReport(workspace(), tone(), false, true);
    const QByteArray first = reportFileBytes(expectedReport(false));

    tone()->data.opis = QStringLiteral("druga próba");
    m_fixture->dialogs->answers = {true};
    saveReport(workspace(), tone(), false, true);
    const QByteArray second = reportFileBytes(expectedReport(false));

    // Different descriptions make the two reports differ, so the compare also proves the order:
    // first report, then second.
    QVERIFY(first != second);
    QCOMPARE(m_fixture->readFile(QStringLiteral("raport.txt")), first + second);
    const QList<ShownMessage> shown = m_fixture->dialogs->takeShown();
    // Three messages: the first confirmation, the question about the existing file, then the
    // second confirmation.
    QCOMPARE(shown.size(), 3);
    QVERIFY(shown.at(1).question);
    QVERIFY(shown.at(1).text.endsWith(QStringLiteral(" już istnieje.\r\rDodać dane do tego pliku?")));
    QCOMPARE(m_reportDialogs->saveDialogs, 2);
}

void tst_ReportSaving::cancellingTheDialogWritesAndShowsNothing()
{
    // An empty name is how the scripted dialog cancels. Both sources and both modes are tried, and
    // cleanup checks that no message was shown.
    m_reportDialogs->fileName.clear();
    saveReport(workspace(), tone(), false, false);
    saveReport(workspace(), ink(), true, true);
    QCOMPARE(m_reportDialogs->saveDialogs, 2);
    QCOMPARE(folderEntries(), QStringList());
}

void tst_ReportSaving::aPathThatCannotBeWrittenShowsTheError_data()
{
    QTest::addColumn<bool>("raportFarb");
    QTest::addColumn<bool>("append");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("title");

    // The title follows the source window, not the mode: every row with raportFarb false expects
    // "Problem" and every row with it true expects "Uwaga".
    QTest::newRow("a folder that does not exist, from the tone values window")
        << false << false << QStringLiteral("brak/raport.txt") << QStringLiteral("Problem");
    QTest::newRow("a folder that does not exist, from the ink parameters window")
        << true << true << QStringLiteral("brak/raport.txt") << QStringLiteral("Uwaga");
    QTest::newRow("a path that is a folder, replacing")
        << false << false << QStringLiteral("folder") << QStringLiteral("Problem");
    QTest::newRow("a path that is a folder, appending")
        << true << true << QStringLiteral("folder") << QStringLiteral("Uwaga");
    QTest::newRow("a path below a plain file")
        << true << false << QStringLiteral("plik/raport.txt") << QStringLiteral("Uwaga");
    QTest::newRow("a name too long for the file system")
        << false << true << QString(300, u'x') + QStringLiteral(".txt") << QStringLiteral("Problem");
}

void tst_ReportSaving::aPathThatCannotBeWrittenShowsTheError()
{
    QFETCH(bool, raportFarb);
    QFETCH(bool, append);
    QFETCH(QString, name);
    QFETCH(QString, title);
    // The folder and the plain file exist in every row, so the "folder" and "plik/raport.txt"
    // paths have something to hit. The snapshot then shows that nothing was added or removed.
    QVERIFY(QDir(m_fixture->folder()).mkdir(QStringLiteral("folder")));
    m_fixture->writeFile(QStringLiteral("plik"), "keep");
    const QStringList before = folderEntries();
    m_reportDialogs->fileName = path(name);

    saveReport(workspace(), raportFarb ? static_cast<QWidget *>(ink()) : tone(), raportFarb, append);

    const QList<ShownMessage> shown = m_fixture->dialogs->takeShown();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.at(0).title, title);
    QVERIFY2(shown.at(0).text.startsWith(saveFailure), qPrintable(shown.at(0).text));
    QVERIFY2(shown.at(0).text.size() > saveFailure.size(), "the system's description follows");
    QCOMPARE(folderEntries(), before);
    // Nothing may be created inside the folder the save was pointed at, and the plain file under
    // the last path must be unchanged.
    QVERIFY(QDir(path(QStringLiteral("folder"))).isEmpty());
    QCOMPARE(m_fixture->readFile(QStringLiteral("plik")), QByteArray("keep"));
}

void tst_ReportSaving::aWriteThatFailsHalfwayKeepsTheOldFile_data()
{
    QTest::addColumn<bool>("append");
    QTest::newRow("replacing") << false;
    QTest::newRow("appending") << true;
}

void tst_ReportSaving::aWriteThatFailsHalfwayKeepsTheOldFile()
{
    QFETCH(bool, append);
    // The 200 old bytes fit under the 300-byte limit while the report alone is longer, so both
    // replacing and appending hit the limit partway through the new content.
    const QByteArray old(200, 'o');
    m_fixture->writeFile(QStringLiteral("raport.txt"), old);
    m_reportDialogs->fileName = path(QStringLiteral("raport.txt"));
    m_fixture->dialogs->answers = {true};
    QVERIFY(reportFileBytes(expectedReport(false)).size() > 300);

    {
        // The new content stops at 300 bytes, as on a disk that fills up while writing.
        const FileSizeLimit limit(300);
        // The limit lives only in this block, so it is lifted before any check below runs.
        saveReport(workspace(), tone(), false, append);
    }

    // Two messages: the question, answered Yes, then the error.
    const QList<ShownMessage> shown = m_fixture->dialogs->takeShown();
    QCOMPARE(shown.size(), 2);
    QVERIFY(shown.at(0).question);
    QCOMPARE(shown.at(1).title, QStringLiteral("Problem"));
    QVERIFY2(shown.at(1).text.startsWith(saveFailure), qPrintable(shown.at(1).text));
    QVERIFY2(shown.at(1).text.size() > saveFailure.size(), "the system's description follows");
    // In both modes the file must still hold exactly the old bytes, with no partial file left
    // beside it.
    QCOMPARE(m_fixture->readFile(QStringLiteral("raport.txt")), old);
    QCOMPARE(folderEntries(), QStringList{QStringLiteral("raport.txt")});
}

void tst_ReportSaving::theSaveDialogProposesDefaultTxt()
{
    // Real dialogs here, not scripted: whenModal gets the file dialog once it is shown and rejects
    // it, so saveFileName returns no name.
    QtReportDialogs dialogs;
    bool seen = false;
    QStringList fileTypes;
    whenModal([&](QWidget *modal) {
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        QVERIFY(dialog);
        seen = true;
        // The combo box is found by its object name; if it is missing, fileTypes stays empty and
        // the last compare fails.
        if (const auto *list = dialog->findChild<QComboBox *>(QStringLiteral("fileTypeCombo"))) {
            for (int i = 0; i < list->count(); ++i)
                fileTypes << list->itemText(i);
        }
        QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptSave);
        QCOMPARE(dialog->nameFilters(), QStringList{QStringLiteral("pliki tekstowe (*.txt)")});
        QCOMPARE(QFileInfo(dialog->selectedFiles().value(0)).fileName(), QStringLiteral("default.txt"));
        dialog->reject();
    });
    QCOMPARE(dialogs.saveFileName(nullptr), QString());
    QVERIFY(seen);
    // What the user reads in the list of file types is the description alone.
    QCOMPARE(fileTypes, QStringList{QStringLiteral("pliki tekstowe")});
}

TISKAL_TEST_CLASS(tst_ReportSaving)
#include "tst_reportsaving.moc"
