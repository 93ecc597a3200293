// The built program's command line: what it prints and its exit status, with no display.

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Holds what one run of the program gave back. The exit code stays -1 unless the process ended
// normally, so a crash can never match an expected status of 0 or 2.
struct Run
{
    int exitCode = -1;
    QString output;
    QString error;
};

// Starts the built program with `arguments` and waits up to 30 seconds for it. Standard output and
// standard error are kept apart, each decoded as UTF-8, so a test can check that a message went to
// the right stream.
Run runTiskal(const QStringList &arguments)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // No window system at all: the options that end at once must not need one.
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    // With no display and a platform name that does not exist, a run that got as far as starting
    // the window system could not end with the expected output and status.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("none-such"));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(TISKAL_PROGRAM), arguments);
    // Returns false on a timeout or a failed start. qFatal then stops the whole test binary
    // instead of failing a single row.
    if (!process.waitForFinished(30000))
        qFatal("tiskal did not end");
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

} // namespace

class tst_CommandLine : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void endsAtOnce_data();
    void endsAtOnce();
    void aSettingsFolderThatCannotBeUsedStartsNothing_data();
    void aSettingsFolderThatCannotBeUsedStartsNothing();
};

// Each row gives the arguments with the exact standard output, standard error and status expected.
// Options that succeed print only to standard output with status 0. Mistakes print only to
// standard error with status 2, naming the argument and ending with the shared hint line.
void tst_CommandLine::endsAtOnce_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("error");

    // Compared character for character, so the spacing of the option column and the final newline
    // are part of the check.
    const QString help =
        QStringLiteral("Użycie: tiskal [opcje]\n"
                       "Tiskal – kalkulatory dla drukarni i studiów przygotowalni.\n\n"
                       "Opcje:\n"
                       "  -h, --help                pokazuje tę pomoc i kończy\n"
                       "  -v, --version             pokazuje wersję programu i kończy\n"
                       "  --settings-dir FOLDER     przechowuje pliki ustawień w folderze FOLDER "
                       "(tworzy go, jeśli go nie ma)\n");
    const QString hint = QStringLiteral("Spróbuj „tiskal --help”, aby uzyskać więcej informacji.\n");
    QTest::newRow("--version prints the name and the project's version")
        << QStringList{QStringLiteral("--version")} << 0 << QStringLiteral("Tiskal 1.0\n") << QString();
    QTest::newRow("-v is --version") << QStringList{QStringLiteral("-v")} << 0
                                     << QStringLiteral("Tiskal 1.0\n") << QString();
    QTest::newRow("--help lists the options in Polish")
        << QStringList{QStringLiteral("--help")} << 0 << help << QString();
    // The folder given here cannot exist, yet it gives no error. -h still prints the help with
    // status 0, although it comes after --settings-dir.
    QTest::newRow("--help wins over --settings-dir")
        << QStringList{QStringLiteral("--settings-dir"), QStringLiteral("/nonexistent/x"),
                       QStringLiteral("-h")}
        << 0 << help << QString();
    QTest::newRow("an unknown option is named, with a hint, status 2")
        << QStringList{QStringLiteral("--colour")} << 2 << QString()
        << QStringLiteral("tiskal: nieznana opcja „--colour”\n") + hint;
    // "-colour=red" is reported as "-colour": the text from '=' on is left out, and the single
    // dash stays as it was typed.
    QTest::newRow("an unknown option is named as typed")
        << QStringList{QStringLiteral("-colour=red")} << 2 << QString()
        << QStringLiteral("tiskal: nieznana opcja „-colour”\n") + hint;
    QTest::newRow("--settings-dir without its folder")
        << QStringList{QStringLiteral("--settings-dir")} << 2 << QString()
        << QStringLiteral("tiskal: brak wartości opcji „--settings-dir”\n") + hint;
    QTest::newRow("a stray argument") << QStringList{QStringLiteral("plik.txt")} << 2 << QString()
                                      << QStringLiteral("tiskal: nieoczekiwany argument „plik.txt”\n") + hint;
}

void tst_CommandLine::endsAtOnce()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, output);
    QFETCH(QString, error);
    const Run run = runTiskal(arguments);
    QCOMPARE(run.output, output);
    QCOMPARE(run.error, error);
    QCOMPARE(run.exitCode, exitCode);
}

// `folder` is joined to a fresh temporary folder; `reason` is the text expected after the colon of
// the error.
void tst_CommandLine::aSettingsFolderThatCannotBeUsedStartsNothing_data()
{
    QTest::addColumn<QString>("folder"); // below the temporary folder
    QTest::addColumn<QString>("reason");
    QTest::newRow("a file stands where the folder should be")
        << QStringLiteral("plik") << QStringLiteral("to nie jest folder");
    QTest::newRow("the folder would have to be made inside a file")
        << QStringLiteral("plik/ustawienia") << QStringLiteral("nie można go utworzyć");
}

// Makes a file named "plik" and points --settings-dir either at it or at a path inside it. The run
// must print the full path and the reason to standard error, nothing to standard output, and end
// with status 2.
void tst_CommandLine::aSettingsFolderThatCannotBeUsedStartsNothing()
{
    QFETCH(QString, folder);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("plik")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    const QString given = dir.filePath(folder);
    // Had the program started, the bogus window system would have ended it with another status.
    const Run run = runTiskal({QStringLiteral("--settings-dir"), given});
    QCOMPARE(
        run.error,
        QStringLiteral("tiskal: nie można przechowywać ustawień w folderze „%1”: %2\n").arg(given, reason));
    QCOMPARE(run.output, QString());
    QCOMPARE(run.exitCode, 2);
    // The temporary folder must still hold only "plik", so nothing was created by the refused run.
    QCOMPARE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
             QStringList{QStringLiteral("plik")});
}

TISKAL_TEST_CLASS_GUILESS(tst_CommandLine)
#include "tst_commandline.moc"
