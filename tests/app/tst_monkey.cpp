// The whole program, started as main() starts it, driven by a seeded monkey (monkey.h) for a
// fixed number of random actions. The test fails on an unexpected failure message, on a toolkit
// dialog that bypasses the program's replaceable dialogs, and, in the sanitizer build, on any
// sanitizer report (which ends the process with the seed and the last actions).
//
//   TISKAL_MONKEY_SEED     the seed (a number, or "random" for one taken from the clock)
//   TISKAL_MONKEY_ACTIONS  the number of actions
//   TISKAL_MONKEY_TRACE=1  prints every action as it starts (for a crash without a sanitizer)

#include "app/calculators.h"
#include "colour/measurementfiledialog.h"
#include "history/historyactions.h"
#include "monkey.h"
#include "report/reportdialogs.h"
#include "shell/dialogs.h"
#include "shell/palettewindow.h"
#include "shell/workspace.h"
#include "tone/tonechartwindow.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace tiskal;
using namespace tiskal::test;

namespace {

// A seed fixed by default keeps the suite repeatable; other seeds are for exploring.
constexpr quint64 defaultSeed = 20261213;
#if defined(__SANITIZE_ADDRESS__)
constexpr int defaultActions = 5000;
#else
constexpr int defaultActions = 1000;
#endif

// Messages that tell of a failure the program did not expect; every other message (validation,
// "Nie mieści się"-like notices, save and print messages and questions) is part of normal use.
const QStringList unexpectedPrefixes = {
    QStringLiteral("Błąd nr "),  QStringLiteral("Błąd łk "),   QStringLiteral("Błąd lglow"),
    QStringLiteral("Bład ljed"), QStringLiteral("Bład lpap "),
};

/// One of a save-as dialog's `choices` at random, noted with the dialog's name; an empty choice
/// is a cancelled dialog.
QString chooseAtRandom(Monkey &monkey, const QString &dialog, const QStringList &choices)
{
    const QString chosen = choices.at(int(monkey.random().bounded(qsizetype(choices.size()))));
    monkey.note(dialog + QStringLiteral(": ") + (chosen.isEmpty() ? QStringLiteral("cancelled") : chosen));
    return chosen;
}

/// Answers every message box and question at random and fails the run on an unexpected one.
class MonkeyDialogs : public Dialogs
{
public:
    explicit MonkeyDialogs(Monkey &monkey)
        : m_monkey(monkey)
    {
    }

    void message(QWidget *, const QString &title, const QString &text) override
    {
        m_monkey.note(QStringLiteral("message \"%1\": \"%2\"").arg(title, text));
        for (const QString &prefix : unexpectedPrefixes) {
            if (text.startsWith(prefix))
                m_monkey.fail(QStringLiteral("unexpected message \"%1\": \"%2\"").arg(title, text));
        }
    }

    bool question(QWidget *, const QString &title, const QString &text) override
    {
        const bool yes = m_monkey.random().bounded(2) == 0;
        m_monkey.note(
            QStringLiteral("question \"%1\": \"%2\", answered %3").arg(title, text, yes ? "Yes" : "No"));
        return yes;
    }

private:
    Monkey &m_monkey;
};

/// The save-as and printer dialogs, answered at random, always inside the test's folder: a
/// new or existing report file, a folder or a path in a missing folder (both fail to save),
/// or cancelled; printing goes to a PDF file or is cancelled.
class MonkeyReportDialogs : public ReportDialogs
{
public:
    MonkeyReportDialogs(Monkey &monkey, QString folder)
        : m_monkey(monkey)
        , m_folder(std::move(folder))
    {
    }

    QString saveFileName(QWidget *) override
    {
        const QStringList choices = {
            QString(),
            m_folder + QStringLiteral("default.txt"),
            m_folder + QStringLiteral("raport.txt"),
            m_folder + QStringLiteral("raporty"),
            m_folder + QStringLiteral("nie ma/raport.txt"),
        };
        return chooseAtRandom(m_monkey, QStringLiteral("save-as dialog"), choices);
    }

    bool preparePrinter(QPrinter &printer, QWidget *) override
    {
        if (m_monkey.random().bounded(2) == 0) {
            m_monkey.note(QStringLiteral("printer dialog: cancelled"));
            return false;
        }
        m_monkey.note(QStringLiteral("printer dialog: PDF"));
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(m_folder + QStringLiteral("wydruk.pdf"));
        return true;
    }

private:
    Monkey &m_monkey;
    QString m_folder;
};

/// Answers the chart's save-as dialog at random: a new or existing picture, a folder or a path
/// in a missing folder (both fail to save), or cancelled.
class MonkeyChartFileDialog : public ChartFileDialog
{
public:
    MonkeyChartFileDialog(Monkey &monkey, QString folder)
        : m_monkey(monkey)
        , m_folder(std::move(folder))
    {
    }

    QString savePictureName(QWidget *) override
    {
        const QStringList choices = {
            QString(),
            m_folder + QStringLiteral("wykres.png"),
            m_folder + QStringLiteral("raporty"),
            m_folder + QStringLiteral("nie ma/wykres.png"),
        };
        return chooseAtRandom(m_monkey, QStringLiteral("chart save-as dialog"), choices);
    }

private:
    Monkey &m_monkey;
    QString m_folder;
};

/// Answers the colour measurement's open-file dialog at random: measurements in the format, a
/// saved report (no measurements), a folder, a missing file, or cancelled.
class MonkeyMeasurementFileDialog : public MeasurementFileDialog
{
public:
    MonkeyMeasurementFileDialog(Monkey &monkey, QString folder)
        : m_monkey(monkey)
        , m_folder(std::move(folder))
    {
    }

    QString openMeasurementsName(QWidget *) override
    {
        const QStringList choices = {
            QString(),
            m_folder + QStringLiteral("pomiary.txt"),
            m_folder + QStringLiteral("raport.txt"),
            m_folder + QStringLiteral("raporty"),
            m_folder + QStringLiteral("nie ma/pomiary.txt"),
        };
        return chooseAtRandom(m_monkey, QStringLiteral("measurements open dialog"), choices);
    }

private:
    Monkey &m_monkey;
    QString m_folder;
};

/// Answers the history's CSV export dialog at random, as the chart's.
class MonkeyHistoryFileDialog : public HistoryFileDialog
{
public:
    MonkeyHistoryFileDialog(Monkey &monkey, QString folder)
        : m_monkey(monkey)
        , m_folder(std::move(folder))
    {
    }

    QString saveCsvName(QWidget *) override
    {
        const QStringList choices = {
            QString(),
            m_folder + QStringLiteral("pomiary.csv"),
            m_folder + QStringLiteral("raporty"),
            m_folder + QStringLiteral("nie ma/pomiary.csv"),
        };
        return chooseAtRandom(m_monkey, QStringLiteral("history export dialog"), choices);
    }

private:
    Monkey &m_monkey;
    QString m_folder;
};

// Paper, cyan and the red overprint, measured, for the open-file dialog to offer.
const QByteArray measurements = "CGATS.17\nNUMBER_OF_FIELDS 7\nBEGIN_DATA_FORMAT\n"
                                "CMYK_C CMYK_M CMYK_Y CMYK_K LAB_L LAB_A LAB_B\nEND_DATA_FORMAT\n"
                                "NUMBER_OF_SETS 3\nBEGIN_DATA\n0 0 0 0 95,1 1,4 -5,9\n"
                                "100 0 0 0 55,8 -35,2 -51,9\n0 100 100 0 48,2 68,9 46,1\nEND_DATA\n";

// The offscreen platform says on every window raised or popup shown that it cannot do it.
QtMessageHandler testMessages = nullptr;

void withoutPlatformNotes(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (!text.startsWith(QLatin1String("This plugin does not support")))
        testMessages(type, context, text);
}

quint64 seedToUse()
{
    const QByteArray given = qgetenv("TISKAL_MONKEY_SEED");
    if (given == "random")
        return quint64(QDateTime::currentMSecsSinceEpoch());
    bool ok = false;
    const quint64 seed = given.toULongLong(&ok);
    return ok ? seed : defaultSeed;
}

int actionsToRun()
{
    bool ok = false;
    const int actions = qEnvironmentVariableIntValue("TISKAL_MONKEY_ACTIONS", &ok);
    return ok && actions >= 0 ? actions : defaultActions;
}

} // namespace

class tst_Monkey : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void randomActionsLeaveTheProgramWhole();

private:
    QTemporaryDir m_home;
};

void tst_Monkey::initTestCase()
{
    QVERIFY(m_home.isValid());
    testMessages = qInstallMessageHandler(withoutPlatformNotes);
    // Whatever the toolkit might keep for the user (recent files, caches) stays in the test's
    // folder as well.
    for (const char *variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
        qputenv(variable, QDir(m_home.path()).filePath(QString::fromLatin1(variable)).toLocal8Bit());
}

void tst_Monkey::randomActionsLeaveTheProgramWhole()
{
    const quint64 seed = seedToUse();
    const int actions = actionsToRun();
    qInfo("monkey: seed %llu, %d actions (replay with TISKAL_MONKEY_SEED=%llu)", seed, actions, seed);

    // As main() starts the program, with the settings folder in a temporary folder.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString settingsFolder = QDir(folder.path()).absolutePath() + u'/';
    QVERIFY(QDir(settingsFolder).mkpath(QStringLiteral("raporty")));
    QFile measurementFile(settingsFolder + QStringLiteral("pomiary.txt"));
    QVERIFY(measurementFile.open(QIODevice::WriteOnly));
    QCOMPARE(measurementFile.write(measurements), measurements.size());
    measurementFile.close();
    auto workspace = std::make_unique<Workspace>(settingsFolder, QLocale(QLocale::Polish, QLocale::Poland));
    registerCalculators(*workspace);
    auto palette = std::make_unique<frmtiskal>(*workspace);
    workspace->setWindowOwner(palette.get());
    palette->show();

    Monkey monkey(palette.get(), seed, actions);
    workspace->setDialogs(std::make_unique<MonkeyDialogs>(monkey));
    setReportDialogs(*workspace, std::make_unique<MonkeyReportDialogs>(monkey, settingsFolder));
    setChartFileDialog(*workspace, std::make_unique<MonkeyChartFileDialog>(monkey, settingsFolder));
    setHistoryFileDialog(*workspace, std::make_unique<MonkeyHistoryFileDialog>(monkey, settingsFolder));
    setMeasurementFileDialog(*workspace,
                             std::make_unique<MonkeyMeasurementFileDialog>(monkey, settingsFolder));

    monkey.run();
    QVERIFY2(monkey.failure().isEmpty(), qPrintable(monkey.failure() + u'\n' + monkey.recentActions()));
    QCOMPARE(monkey.actionsDone(), actions);

    // A long run reaches every calculator window; one that never showed up is one the monkey
    // cannot find its way to.
    if (actions >= 1000) {
        for (const char *name : {"frmglowne", "frmfarby", "frmformaty", "frmjedn", "frmpapiery", "frmInfo"})
            QVERIFY2(monkey.windowsSeen().contains(QString::fromLatin1(name)), name);
    }

    // The program ends as when the palette closes: all windows go with it.
    palette.reset();
    workspace.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TISKAL_TEST_CLASS(tst_Monkey)
#include "tst_monkey.moc"
