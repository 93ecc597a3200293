// Where the settings files of a run are kept, decided as the program does at start-up: from
// the command line, the program's folder, the configured install folder and the XDG
// configuration folders, on a real file system in a temporary folder.

#include "app/commandline.h"
#include "app/settingsplace.h"
#include "shell/settings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace tiskal;

namespace {

// Stands for the build tree in the rows; the test's own folder is in the build tree.
const QString buildTree = QStringLiteral("<build tree>");

} // namespace

class tst_SettingsPlace : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void folderRule_data();
    void folderRule();
};

void tst_SettingsPlace::folderRule_data()
{
    // `program`: where the program runs, below the temporary root ("usr/bin" is the install
    // folder there) or the build tree. `settingsDir`: --settings-dir below the root, if given.
    // `write` and `read`: the folder written and the one "ustawts1.cfg" is read from.
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("settingsDir");
    QTest::addColumn<bool>("userFile");
    QTest::addColumn<bool>("systemPreset");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("write");
    QTest::addColumn<QString>("read");

    QTest::newRow("run from the build tree, the files lie beside the program")
        << buildTree << QString() << false << true << -1 << buildTree << buildTree;
    QTest::newRow("a portable copy keeps its files beside itself, presets or not")
        << QStringLiteral("stick/tiskal") << QString() << true << true << -1 << QStringLiteral("stick/tiskal")
        << QStringLiteral("stick/tiskal");
    QTest::newRow("installed, no file anywhere: the user's folder, with the defaults")
        << QStringLiteral("usr/bin") << QString() << false << false << -1
        << QStringLiteral("home/.config/Tiskal") << QStringLiteral("home/.config/Tiskal");
    QTest::newRow("installed with a user file: it is read, the preset is not")
        << QStringLiteral("usr/bin") << QString() << true << true << -1
        << QStringLiteral("home/.config/Tiskal") << QStringLiteral("home/.config/Tiskal");
    QTest::newRow("installed with a system preset only: the preset is read, the user's folder written")
        << QStringLiteral("usr/bin") << QString() << false << true << -1
        << QStringLiteral("home/.config/Tiskal") << QStringLiteral("etc/xdg/Tiskal");
    QTest::newRow("installed, started through a linked folder: still installed")
        << QStringLiteral("link/bin") << QString() << false << true << -1
        << QStringLiteral("home/.config/Tiskal") << QStringLiteral("etc/xdg/Tiskal");
    QTest::newRow("--settings-dir is made and overrides an installed program and its preset")
        << QStringLiteral("usr/bin") << QStringLiteral("chosen/folder") << true << true << -1
        << QStringLiteral("chosen/folder") << QStringLiteral("chosen/folder");
    QTest::newRow("--settings-dir overrides a portable copy")
        << QStringLiteral("stick/tiskal") << QStringLiteral("chosen") << false << false << -1
        << QStringLiteral("chosen") << QStringLiteral("chosen");
    QTest::newRow("a --settings-dir that cannot be made ends the program with status 2")
        << QStringLiteral("usr/bin") << QStringLiteral("blocker/folder") << false << false << 2 << QString()
        << QString();
}

void tst_SettingsPlace::folderRule()
{
    QFETCH(QString, program);
    QFETCH(QString, settingsDir);
    QFETCH(bool, userFile);
    QFETCH(bool, systemPreset);
    QFETCH(int, exitCode);
    QFETCH(QString, write);
    QFETCH(QString, read);

    QTemporaryDir dir;
    const QDir root(dir.path());
    for (const char *folder : {"usr/bin", "stick/tiskal", "home/.config/Tiskal", "etc/xdg/Tiskal"})
        QVERIFY(root.mkpath(QString::fromLatin1(folder)));
    QVERIFY(QFile::link(root.filePath(QStringLiteral("usr")), root.filePath(QStringLiteral("link"))));
    const auto touch = [&](const QString &path) {
        QFile file(root.filePath(path));
        QVERIFY(file.open(QIODevice::WriteOnly));
    };
    touch(QStringLiteral("blocker"));
    if (userFile)
        touch(QStringLiteral("home/.config/Tiskal/") + numbersFileName);
    if (systemPreset)
        touch(QStringLiteral("etc/xdg/Tiskal/") + numbersFileName);
    qputenv("XDG_CONFIG_HOME", root.filePath(QStringLiteral("home/.config")).toLocal8Bit());
    qputenv("XDG_CONFIG_DIRS", root.filePath(QStringLiteral("etc/xdg")).toLocal8Bit());

    QStringList arguments{QStringLiteral("tiskal")};
    if (!settingsDir.isEmpty())
        arguments << QStringLiteral("--settings-dir") << root.filePath(settingsDir);
    const CommandLine commandLine = readCommandLine(arguments);
    QCOMPARE(commandLine.exitCode.value_or(-1), exitCode);
    if (commandLine.exitCode) {
        QVERIFY(commandLine.error.contains(root.filePath(settingsDir)));
        return;
    }

    const bool fromBuildTree = program == buildTree;
    const QString programFolder =
        fromBuildTree ? QCoreApplication::applicationDirPath() : root.filePath(program);
    const QString installFolder =
        fromBuildTree ? installBinFolder() : root.filePath(QStringLiteral("usr/bin"));
    const SettingsLocation location =
        settingsLocationFor(programFolder, installFolder, commandLine.settingsDir);
    const auto expected = [&](const QString &folder) {
        return withTrailingSeparator(folder == buildTree ? QCoreApplication::applicationDirPath()
                                                         : root.filePath(folder));
    };
    QCOMPARE(location.folder, expected(write));
    QCOMPARE(readFolder(location, numbersFileName), expected(read));
    // A folder given on the command line is made at once; the user's folder on the first save.
    if (!settingsDir.isEmpty())
        QVERIFY(QFileInfo(location.folder).isDir());
}

TISKAL_TEST_CLASS_GUILESS(tst_SettingsPlace)
#include "tst_settingsplace.moc"
