/*
 * Tests the choice of the settings folder. decideSettingsLocation takes the program folder, the
 * install bin folder, an optional --settings-dir, the user config folder and the system folders.
 * It returns where the files are written and which preset folders may be read. readFolder then
 * picks, for each file separately, the folder it is read from. An exists callback is injected, so
 * no real file system is touched.
 */
#include "shell/settingslocation.h"

#include <QSet>
#include <QTest>

using namespace tiskal;

// Needed so that these types can be used as QTest data columns.
Q_DECLARE_METATYPE(tiskal::SettingsPlace)
Q_DECLARE_METATYPE(tiskal::SettingsLocationInputs)

namespace {

// A program counts as installed only when its folder is this exact path; a trailing slash makes no
// difference.
const QString binFolder = QStringLiteral("/usr/bin");
const QString userFolder = QStringLiteral("/home/ewa/.config/Tiskal");
const QStringList systemFolders = {QStringLiteral("/etc/xdg/Tiskal"), QStringLiteral("/usr/etc/xdg/Tiskal")};

// Builds the inputs in their field order: program folder, bin folder, optional settings dir, user
// folder and system folders. Only the program folder and the settings dir vary between rows.
SettingsLocationInputs inputs(const QString &programFolder, std::optional<QString> settingsDir = std::nullopt)
{
    return {programFolder, binFolder, std::move(settingsDir), userFolder, systemFolders};
}

} // namespace

class tst_SettingsLocation : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void decision_data();
    void decision();
    void readFolderPerFile_data();
    void readFolderPerFile();
};

// Precedence: --settings-dir is taken first and gets no presets. Otherwise an installed program
// writes to the user folder and reads presets from the system folders in their given order. Any
// other program folder is a portable copy. Every chosen folder ends in '/'.
void tst_SettingsLocation::decision_data()
{
    QTest::addColumn<SettingsLocationInputs>("given");
    QTest::addColumn<SettingsPlace>("place");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QStringList>("presets");

    QTest::newRow("a program outside the install folder keeps its files beside itself")
        << inputs(QStringLiteral("/home/ewa/tiskal/build/src")) << SettingsPlace::ProgramFolder
        << QStringLiteral("/home/ewa/tiskal/build/src/") << QStringList();
    // Only the whole path is compared, so a folder that merely ends in bin stays portable.
    QTest::newRow("a copy in a folder named bin elsewhere is still a portable copy")
        << inputs(QStringLiteral("/media/usb/bin")) << SettingsPlace::ProgramFolder
        << QStringLiteral("/media/usb/bin/") << QStringList();
    QTest::newRow("an installed program writes to the user's folder and reads the presets")
        << inputs(binFolder) << SettingsPlace::UserConfig << userFolder + u'/'
        << QStringList{QStringLiteral("/etc/xdg/Tiskal/"), QStringLiteral("/usr/etc/xdg/Tiskal/")};
    QTest::newRow("an install folder written with a trailing slash is the same folder")
        << inputs(QStringLiteral("/usr/bin/")) << SettingsPlace::UserConfig << userFolder + u'/'
        << QStringList{QStringLiteral("/etc/xdg/Tiskal/"), QStringLiteral("/usr/etc/xdg/Tiskal/")};
    QTest::newRow("--settings-dir wins over an installed program, with no presets")
        << inputs(binFolder, QStringLiteral("/srv/presets")) << SettingsPlace::CommandLine
        << QStringLiteral("/srv/presets/") << QStringList();
    QTest::newRow("--settings-dir wins over a portable copy")
        << inputs(QStringLiteral("/opt/tiskal"), QStringLiteral("/tmp/x")) << SettingsPlace::CommandLine
        << QStringLiteral("/tmp/x/") << QStringList();
}

void tst_SettingsLocation::decision()
{
    QFETCH(SettingsLocationInputs, given);
    QFETCH(SettingsPlace, place);
    QFETCH(QString, folder);
    QFETCH(QStringList, presets);
    const SettingsLocation location = decideSettingsLocation(given);
    QCOMPARE(location.place, place);
    QCOMPARE(location.folder, folder);
    QCOMPARE(location.presetFolders, presets);
}

// For each file, the user folder is used when it holds the file. Otherwise the first preset folder
// that holds it is used, and with none, the user folder, where the defaults apply.
void tst_SettingsLocation::readFolderPerFile_data()
{
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<QString>("numbersFrom");
    QTest::addColumn<QString>("listsFrom");

    const QString user = QStringLiteral("/u/");
    const QString etc = QStringLiteral("/etc/xdg/Tiskal/");
    const QString usr = QStringLiteral("/usr/etc/xdg/Tiskal/");
    QTest::newRow("no file anywhere: the user's folder, where the defaults apply")
        << QStringList() << user << user;
    QTest::newRow("a preset is read while the user has no file")
        << QStringList{etc + "ustawts1.cfg", etc + "ustawts2.cfg"} << etc << etc;
    QTest::newRow("the user's own file wins over the preset")
        << QStringList{user + "ustawts1.cfg", etc + "ustawts1.cfg"} << user << user;
    QTest::newRow("each file falls back on its own")
        << QStringList{user + "ustawts1.cfg", etc + "ustawts1.cfg", etc + "ustawts2.cfg"} << user << etc;
    // /etc/xdg comes before /usr/etc/xdg. The numbers file is read from /usr/etc/xdg because only
    // that folder has it, while the lists file is found first in /etc/xdg.
    QTest::newRow("the first system folder that holds the file wins")
        << QStringList{usr + "ustawts1.cfg", etc + "ustawts2.cfg", usr + "ustawts2.cfg"} << usr << etc;
}

void tst_SettingsLocation::readFolderPerFile()
{
    QFETCH(QStringList, existing);
    QFETCH(QString, numbersFrom);
    QFETCH(QString, listsFrom);
    const SettingsLocation location{
        SettingsPlace::UserConfig,
        QStringLiteral("/u/"),
        {QStringLiteral("/etc/xdg/Tiskal/"), QStringLiteral("/usr/etc/xdg/Tiskal/")}};
    const QSet<QString> files(existing.cbegin(), existing.cend());
    // The full path asked for is the folder followed by the file name, matched exactly against the
    // listed paths.
    const auto exists = [&](const QString &path) { return files.contains(path); };
    QCOMPARE(readFolder(location, QStringLiteral("ustawts1.cfg"), exists), numbersFrom);
    QCOMPARE(readFolder(location, QStringLiteral("ustawts2.cfg"), exists), listsFrom);
}

TISKAL_TEST_CLASS_APPLESS(tst_SettingsLocation)
#include "tst_settingslocation.moc"
