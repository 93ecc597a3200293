// The program installed into a staging folder as a package would install it: the installed
// files, their validation by the desktop tools, and the installed program's settings going to
// the user's configuration folder.
//
// The settings are saved by running the composition root in this process with the staged bin
// folder taken as the install folder (the only input that differs from a real installed run):
// the staged executable itself, run from the staging folder, is rightly a portable copy, and a
// test-only option in the shipped program would be one more way to start it.

#include "app/calculators.h"
#include "app/settingsplace.h"
#include "shell/pictures.h"
#include "shell/settingswindow.h"
#include "testsupport.h"

#include <QDir>
#include <QDirIterator>
#include <QImage>
#include <QProcess>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace tiskal;
using namespace tiskal::test;

namespace {

// exitCode is -1 after a timeout or a crash. `output` holds standard output and standard error
// merged.
struct Run
{
    int exitCode = -1;
    QString output;
};

// Runs `program` and waits up to 120 seconds. Merged channels put a tool's remarks in `output`
// whichever stream they go to. On a timeout the result is -1 with a text naming the program and
// Qt's error string.
Run run(const QString &program, const QStringList &arguments,
        const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment())
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForFinished(120000))
        return {-1, QStringLiteral("%1 did not finish: %2").arg(program, process.errorString())};
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromLocal8Bit(process.readAll())};
}

// Looks the tool up on the search path. A missing tool stops the whole run with the package to
// install, rather than failing each check on its own.
QString tool(const QString &name, const QString &package)
{
    const QString path = QStandardPaths::findExecutable(name);
    if (path.isEmpty())
        qFatal("%s is missing: install the package %s", qPrintable(name), qPrintable(package));
    return path;
}

// An unreadable or absent file reads as the text "<missing>", so a comparison with expected
// contents fails and the report says why.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Creates the parent folders first. A failing check here returns only from this helper; the test
// function goes on but is already marked as failed.
void putFile(const QString &path, const QByteArray &bytes)
{
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

} // namespace

class tst_Install : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void installsTheseFiles();
    void theDesktopFilesValidate();
    void theIconsAreTheWindowsIcon();
    void theStagedProgramSaysItsVersion();
    void init();
    void savingWritesTheUserFolderAndNothingBesideTheProgram();
    void aSystemPresetIsReadAndNeverWritten();
    void aCorruptSystemPresetIsReportedLikeACorruptSettingsFile();
    void aUserFolderThatCannotBeMadeKeepsTheSettingsWindowOpen();
    void cleanup();

private:
    QString staged(const QString &path) const { return m_prefix + u'/' + path; }
    // Lies below the XDG_CONFIG_HOME set in init().
    QString userFolder() const { return m_home.filePath(QStringLiteral(".config/Tiskal")); }
    // Lies below the XDG_CONFIG_DIRS set in init().
    QString systemFolder() const { return m_home.filePath(QStringLiteral("etc/xdg/Tiskal")); }
    // The workspace of an installed run, with every calculator and scripted message boxes.
    void startInstalled();
    // Opens the settings window of an installed run and runs `action` on it.
    void withSettingsWindow(const std::function<void(QWidget *)> &action);

    // Lives for the whole test case: the install into it happens once, in initTestCase().
    QTemporaryDir m_stage;
    QString m_prefix;
    // Made anew in init() and removed in cleanup(), so each test function starts with empty user
    // and system folders.
    std::unique_ptr<QTemporaryDir> m_homeDir;
    QDir m_home;
    std::unique_ptr<Workspace> m_workspace;
    // Points into dialogs the workspace owns. It is only valid while m_workspace lives and is
    // cleared in cleanup().
    ScriptedDialogs *m_dialogs = nullptr;
};

// Runs the install step on the build folder with DESTDIR set to the staging folder, so the files
// land under staging path plus install prefix; m_prefix is that combined path. On failure the
// installer's output is shown.
void tst_Install::initTestCase()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DESTDIR"), m_stage.path());
    const Run install = run(QStringLiteral(CMAKE_COMMAND),
                            {QStringLiteral("--install"), QStringLiteral(TISKAL_BUILD_DIR)}, environment);
    QVERIFY2(install.exitCode == 0, qPrintable(install.output));
    m_prefix = m_stage.path() + QStringLiteral(TISKAL_INSTALL_PREFIX);
}

// Lists every installed file relative to the prefix, sorted, and compares the list with the exact
// expected set. An extra file fails the check as surely as a missing one. The guide must also be a
// byte copy of the source, and the program must be executable.
void tst_Install::installsTheseFiles()
{
    QStringList files;
    QDirIterator it(m_prefix, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(QDir(m_prefix).relativeFilePath(it.next()));
    files.sort();
    QStringList expected = {
        QStringLiteral("bin/tiskal"),
        QStringLiteral("share/applications/org.tiskal.Tiskal.desktop"),
        QStringLiteral("share/icons/hicolor/scalable/apps/tiskal.svg"),
        QStringLiteral("share/man/man1/tiskal.1.gz"),
        QStringLiteral("share/metainfo/org.tiskal.Tiskal.metainfo.xml"),
    };
    for (int size : {16, 22, 32, 48, 64, 128, 256})
        expected.append(QStringLiteral("share/icons/hicolor/%1x%1/apps/tiskal.png").arg(size));
    // The user guide and every picture it has.
    expected.append(QStringLiteral("share/doc/tiskal/podrecznik.md"));
    const QStringList pictures =
        QDir(QStringLiteral(TISKAL_DOCS_DIR "/images")).entryList({QStringLiteral("*.png")}, QDir::Files);
    // Guards against an empty or wrong images folder, which would quietly expect no pictures at
    // all.
    QVERIFY(!pictures.isEmpty());
    for (const QString &picture : pictures)
        expected.append(QStringLiteral("share/doc/tiskal/images/") + picture);
    expected.sort();
    QCOMPARE(files, expected);
    QCOMPARE(fileBytes(staged(QStringLiteral("share/doc/tiskal/podrecznik.md"))),
             fileBytes(QStringLiteral(TISKAL_DOCS_DIR "/podrecznik.md")));
    QVERIFY(QFileInfo(staged(QStringLiteral("bin/tiskal"))).isExecutable());
}

void tst_Install::theDesktopFilesValidate()
{
    const Run desktop =
        run(tool(QStringLiteral("desktop-file-validate"), QStringLiteral("desktop-file-utils")),
            {staged(QStringLiteral("share/applications/org.tiskal.Tiskal.desktop"))});
    // Hints count as failures too: the file is to validate without a remark.
    QCOMPARE(desktop.output, QString());
    QCOMPARE(desktop.exitCode, 0);
    const Run metainfo = run(tool(QStringLiteral("appstreamcli"), QStringLiteral("appstream")),
                             {QStringLiteral("validate"), QStringLiteral("--no-net"),
                              staged(QStringLiteral("share/metainfo/org.tiskal.Tiskal.metainfo.xml"))});
    QVERIFY2(metainfo.exitCode == 0, qPrintable(metainfo.output));
}

void tst_Install::theIconsAreTheWindowsIcon()
{
    // Each PNG must be square at its size and match, pixel for pixel, the icon image the program
    // draws at that size. Both images are converted to ARGB32 first so a different stored format
    // does not count. The SVG must match byte for byte.
    for (int size : {16, 22, 32, 48, 64, 128, 256}) {
        const QImage installed(staged(QStringLiteral("share/icons/hicolor/%1x%1/apps/tiskal.png").arg(size)));
        QCOMPARE(installed.size(), QSize(size, size));
        QCOMPARE(installed.convertToFormat(QImage::Format_ARGB32),
                 tiskalIconImage(size).convertToFormat(QImage::Format_ARGB32));
    }
    QCOMPARE(fileBytes(staged(QStringLiteral("share/icons/hicolor/scalable/apps/tiskal.svg"))),
             tiskalIconSvg());
}

void tst_Install::theStagedProgramSaysItsVersion()
{
    const Run version = run(staged(QStringLiteral("bin/tiskal")), {QStringLiteral("--version")});
    QCOMPARE(version.output, QStringLiteral("Tiskal 1.0\n"));
    QCOMPARE(version.exitCode, 0);
}

// Sends the user's configuration folder and the system configuration folders into the temporary
// home. userFolder() and systemFolder() are the places a test expects the installed run to use
// there.
void tst_Install::init()
{
    m_homeDir = std::make_unique<QTemporaryDir>();
    m_home = QDir(m_homeDir->path());
    qputenv("XDG_CONFIG_HOME", m_home.filePath(QStringLiteral(".config")).toLocal8Bit());
    qputenv("XDG_CONFIG_DIRS", m_home.filePath(QStringLiteral("etc/xdg")).toLocal8Bit());
}

// Runs while the workspace still owns the scripted dialogs. The workspace is then destroyed before
// the temporary home is removed.
void tst_Install::cleanup()
{
    // Any message box a test did not take itself fails the test here.
    if (m_dialogs)
        QCOMPARE(m_dialogs->takeShown(), QList<ShownMessage>());
    m_workspace.reset();
    m_dialogs = nullptr;
    m_homeDir.reset();
}

void tst_Install::startInstalled()
{
    // An installed run: the program's folder is the install folder.
    const QString bin = staged(QStringLiteral("bin"));
    // The program folder and the install folder are both the staged bin folder, and no settings
    // folder is given on the command line.
    m_workspace = std::make_unique<Workspace>(settingsLocationFor(bin, bin, std::nullopt),
                                              QLocale(QLocale::Polish, QLocale::Poland));
    // The workspace takes ownership; the raw pointer stays for reading the shown messages.
    auto dialogs = std::make_unique<ScriptedDialogs>();
    m_dialogs = dialogs.get();
    m_workspace->setDialogs(std::move(dialogs));
    registerCalculators(*m_workspace);
}

void tst_Install::withSettingsWindow(const std::function<void(QWidget *)> &action)
{
    startInstalled();
    // The tone calculator is opened before the shared helper finds and opens its settings window.
    m_workspace->open(Calculator::Tone);
    tiskal::test::withSettingsWindow(*m_workspace, action);
}

void tst_Install::savingWritesTheUserFolderAndNothingBesideTheProgram()
{
    QVERIFY(!QFileInfo::exists(userFolder()));
    withSettingsWindow([](QWidget *window) {
        setTextOf(window, "Text1", QStringLiteral("50"));
        setTextOf(window, "txtcenas", QStringLiteral("4,20"));
        clickOn(window, "Command1");
        QVERIFY(!window->isVisible());
    });
    // "4,20", typed the Polish way, is stored as 4.2 with a dot. Fields are comma separated and
    // the line ends in CRLF.
    QCOMPARE(fileBytes(userFolder() + QStringLiteral("/ustawts1.cfg")), QByteArray("50,80,22,22,4.2,1\r\n"));
    QCOMPARE(fileBytes(userFolder() + QStringLiteral("/ustawts2.cfg")),
             QByteArray("\"maszyna\",\"farba\"\r\n"));
    // The bin folder must still hold only the program: saving wrote nothing beside it.
    QCOMPARE(QDir(staged(QStringLiteral("bin"))).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
             QStringList{QStringLiteral("tiskal")});
}

// Values from the system preset reach the window in Polish form: 37.5 shows as "37,5", and with
// this preset optzaMm is checked. After Text2 is changed to 70 and saved, the user folder gets the
// numbers with only the second one changed and a copy of the lists. Both system files stay
// unchanged.
void tst_Install::aSystemPresetIsReadAndNeverWritten()
{
    const QByteArray numbers("37.5,80,22,8,3.5,0\r\n");
    const QByteArray lists("\"Heidelberg\",\"K\"\r\n");
    putFile(systemFolder() + QStringLiteral("/ustawts1.cfg"), numbers);
    putFile(systemFolder() + QStringLiteral("/ustawts2.cfg"), lists);
    withSettingsWindow([](QWidget *window) {
        QCOMPARE(textOf(window, QStringLiteral("Text1")), QStringLiteral("37,5"));
        QVERIFY(control<QRadioButton>(window, QStringLiteral("optzaMm"))->isChecked());
        setTextOf(window, "Text2", QStringLiteral("70"));
        clickOn(window, "Command1");
    });
    QCOMPARE(fileBytes(userFolder() + QStringLiteral("/ustawts1.cfg")), QByteArray("37.5,70,22,8,3.5,0\r\n"));
    QCOMPARE(fileBytes(userFolder() + QStringLiteral("/ustawts2.cfg")), lists);
    QCOMPARE(fileBytes(systemFolder() + QStringLiteral("/ustawts1.cfg")), numbers);
    QCOMPARE(fileBytes(systemFolder() + QStringLiteral("/ustawts2.cfg")), lists);
}

void tst_Install::aCorruptSystemPresetIsReportedLikeACorruptSettingsFile()
{
    // Five fields where the saved files hold six, so the file has too few values.
    putFile(systemFolder() + QStringLiteral("/ustawts1.cfg"), "40,80,22,22,3.5\r\n");
    startInstalled();
    m_workspace->open(Calculator::Tone);
    // Taken here, so the check in cleanup() finds no message left over.
    QCOMPARE(m_dialogs->takeShown(),
             (QList<ShownMessage>{
                 {QStringLiteral("Uwaga"), QStringLiteral("Błąd łk za mało danych w pliku ustawts1.cfg")}}));
    // The program goes on: the window opened with its design headings.
    QVERIFY(m_workspace->window(Calculator::Tone)->isVisible());
}

// A file stands at the user folder's path, so saving cannot make the folder. The message appears,
// the settings window stays open, and the file keeps its contents.
void tst_Install::aUserFolderThatCannotBeMadeKeepsTheSettingsWindowOpen()
{
    // A file stands where the user's folder would be made.
    putFile(userFolder(), "not a folder");
    withSettingsWindow([this](QWidget *window) {
        setTextOf(window, "Text1", QStringLiteral("50"));
        clickOn(window, "Command1");
        // Taken inside the action while the window is still open, so cleanup() finds nothing left.
        QCOMPARE(m_dialogs->takeShown(),
                 (QList<ShownMessage>{{QStringLiteral("Uwaga"), QStringLiteral("Zła wprowadzona wartość")}}));
        QVERIFY(window->isVisible());
    });
    QCOMPARE(fileBytes(userFolder()), QByteArray("not a folder"));
}

TISKAL_TEST_CLASS(tst_Install)
#include "tst_install.moc"
