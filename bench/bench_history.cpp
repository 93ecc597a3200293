// How the measurement history scales with the number of recorded measurements. Two histories
// are made: 100 measurements of the last days (one every 48 minutes, the newest just now), and
// the same 100 with 99 900 older ones before them, recorded at the same pace before the 90 days
// that the history window shows at first (about nine years). Both windows thus show the same
// rows; what differs is the size of the file. On each, the steps of the history window are
// timed as the window does them: opening (the file checked, the machine and ink lists, the
// first page of the last 90 days, the chart of a series), changing a filter (a kind, a machine,
// a machine and an ink, back to all: the first page and the chart each time) and the chart data
// alone; then recording one more measurement is timed against recording the first one into an
// empty folder. A last line shows every date of the large history, where the window's work is
// bounded by its page of rows and the chart's newest points, not by the history. The window's
// steps are timed in processor time (the file is in the system's cache, and other programs on
// the machine would blur a clock), the recordings on the clock (they wait for the disk). The
// figures printed are ratios; the times beside them depend on the machine and only explain them.

#include "bench.h"
#include "history/historystore.h"
#include "history/historytrend.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <cstdio>

using namespace tiskal;

namespace {

constexpr qint64 pace = 48 * 60; // seconds between two measurements
const NumberFormat comma = NumberFormat::polish();
const QStringList machines = {"Heidelberg", "Roland", "KBA", "Komori", "Planeta"};
const QStringList inks = {"Huber", "Siegwerk", "Hartmann", "Coates", "SunChemical"};

QString percent(int value)
{
    return (value >= 0 ? QStringLiteral("+") : QString()) + QString::number(value) + u'%';
}

// A measurement of the kind its number gives, with the values its window records.
Measurement measurementNumber(int i, const QDateTime &saved)
{
    Measurement measurement;
    measurement.kind = measurementKinds[std::size_t(i % 3)];
    measurement.saved = saved;
    measurement.opis = QStringLiteral("zlecenie %1").arg(i);
    measurement.data = saved.date().toString(QStringLiteral("dd.MM.yyyy"));
    measurement.maszyna = machines[i % machines.size()];
    measurement.farba = inks[(i / 7) % inks.size()];
    const int wobble = i % 9 - 4;
    switch (measurement.kind) {
    case MeasurementKind::Tone:
        for (const QString colour : {"C", "M", "Y", "K"}) {
            measurement.add("txt" + colour + "40in", "0,5" + QString::number(i % 10), true);
            measurement.add("txt" + colour + "80in", "1,0" + QString::number(i % 10), true);
            measurement.add("txt" + colour + "100in", "1,45", true);
            measurement.add("lbl" + colour + "40out", percent(55 + wobble));
            measurement.add("lbl" + colour + "80out", percent(95 + wobble));
            measurement.add("lbl" + colour + "40pout", percent(15 + wobble));
            measurement.add("lbl" + colour + "80pout", percent(15 + wobble));
            measurement.add("lbl" + colour + "kon", percent(30 + wobble));
        }
        measurement.add("tony/wzor", "murray-davies");
        break;
    case MeasurementKind::Ink:
        for (const QString field : {"lblCM", "lblCY", "lblMY", "lblMM", "lblYY", "lbl1M", "lbl2Y", "lbl3Y"})
            measurement.add(field, "1,2" + QString::number(i % 10), true);
        for (const QString pair : {"CM", "CY", "MY"}) {
            measurement.add("lblprz" + pair, QStringLiteral("%1,%2%").arg(78 + wobble).arg(i % 10));
            measurement.add("lblper" + pair, QStringLiteral("%1,%2%").arg(90 + wobble).arg(i % 10));
        }
        measurement.add("cmbkoldr", "CMY");
        break;
    case MeasurementKind::Colour:
        for (int row = 0; row < 8; ++row) {
            measurement.add(QStringLiteral("txtL_%1").arg(row), QStringLiteral("5%1,2").arg(row), true);
            measurement.add(QStringLiteral("lbldE_%1").arg(row), QStringLiteral("%1,%2").arg(i % 5).arg(row));
        }
        measurement.add("lblzgodnosc", "w tolerancji: 4 z 5");
        measurement.add("barwa/wzor", "de00");
        break;
    }
    return measurement;
}

constexpr int recent = 100;

// Records `count` measurements at the steady pace: the last `recent` of them up to a minute ago,
// the others before the last 91 days. The file is synced only at the end: the benchmark makes
// the history, it does not time it.
void fill(const QString &folder, int count, const QDateTime &now)
{
    HistoryStore store(folder, comma);
    const QDateTime newest = now.addSecs(-60);
    const QDateTime older = now.addDays(-91);
    for (int i = 0; i < count; ++i) {
        const int age = count - 1 - i; // 0 for the newest
        const QDateTime saved =
            age < recent ? newest.addSecs(-pace * age) : older.addSecs(-pace * (age - recent));
        if (const auto problem = store.record(measurementNumber(i, saved)))
            qFatal("cannot record: %s", qPrintable(problem->text));
        if (i == 0)
            QSqlQuery(QSqlDatabase::database(store.connectionName(), false))
                .exec(QStringLiteral("PRAGMA synchronous = OFF"));
    }
}

HistoryFilter lastDays(const QDateTime &now)
{
    HistoryFilter filter;
    const QDate today = now.toLocalTime().date();
    setLocalDays(filter, today.addDays(-89), today);
    return filter;
}

// What the window does for a filter: the first page of the table and the chart of a series.
void showFilter(HistoryStore &store, const HistoryFilter &filter, const TrendSeries &series)
{
    const QList<HistoryRow> page = store.rows(filter, HistorySort{}, std::nullopt, historyPageSize);
    const QList<TrendPoint> points = store.trend(filter, series.kind, series.valueName, trendPointLimit);
    const TrendChartData data = trendChartData(points, std::nullopt, filter.from, filter.until);
    if (page.isEmpty() && data.points.size() > 1)
        qFatal("a chart without rows");
}

struct Run
{
    int rows = 0;
    int points = 0;
    double opening = 0;   // milliseconds
    double filtering = 0; // milliseconds
    double chart = 0;     // milliseconds
    double recording = 0; // milliseconds
    double everyDate = 0; // milliseconds
    int everyDateRows = 0;
    int everyDatePoints = 0;
};

double milliseconds(const std::function<void()> &run, int rounds = 9)
{
    return medianCpuNanoseconds(run, 1, rounds) / 1e6;
}

double millisecondsOnTheClock(const std::function<void()> &run, int rounds = 9)
{
    return medianNanoseconds(run, 1, rounds) / 1e6;
}

Run timeHistory(int count, const QDateTime &now)
{
    QTemporaryDir dir;
    const QString folder = dir.path() + u'/';
    fill(folder, count, now);
    const HistoryFilter days = lastDays(now);
    const TrendSeries series = trendSeries(MeasurementKind::Tone).at(1);

    Run run;
    {
        HistoryStore store(folder, comma);
        run.rows = int(store.rows(days, HistorySort{}, std::nullopt, historyPageSize).size());
        run.points = int(store.trend(days, series.kind, series.valueName, trendPointLimit).size());
    }
    run.opening = milliseconds([&] {
        HistoryStore store(folder, comma);
        if (store.readProblem())
            qFatal("the history cannot be read");
        (void)store.recordedMachines();
        (void)store.recordedInks();
        showFilter(store, days, series);
    });

    HistoryStore store(folder, comma);
    QList<HistoryFilter> filters;
    HistoryFilter filter = days;
    filter.kind = MeasurementKind::Tone;
    filters << filter;
    filter.kind.reset();
    filter.maszyna = machines[1];
    filters << filter;
    filter.farba = inks[2];
    filters << filter << days;
    run.filtering = milliseconds([&] {
        for (const HistoryFilter &each : filters)
            showFilter(store, each, series);
    });
    run.chart = milliseconds([&] {
        const QList<TrendPoint> points = store.trend(days, series.kind, series.valueName, trendPointLimit);
        (void)trendChartData(points, std::nullopt, days.from, days.until);
    });
    const HistoryFilter everyDate;
    run.everyDate = milliseconds([&] { showFilter(store, everyDate, series); });
    run.everyDateRows = int(store.rows(everyDate, HistorySort{}, std::nullopt, historyPageSize).size());
    run.everyDatePoints = int(store.trend(everyDate, series.kind, series.valueName, trendPointLimit).size());
    int next = count;
    run.recording = millisecondsOnTheClock([&] {
        if (store.record(measurementNumber(next, now.addSecs(next))))
            qFatal("cannot record");
        ++next;
    });
    return run;
}

double firstRecording(const QDateTime &now)
{
    return millisecondsOnTheClock([&] {
        QTemporaryDir dir;
        HistoryStore store(dir.path() + u'/', comma);
        if (store.record(measurementNumber(0, now)))
            qFatal("cannot record");
    });
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const int small = recent;
    const int large = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 100000;
    const Run few = timeHistory(small, now);
    const Run many = timeHistory(large, now);
    const double first = firstRecording(now);

    std::printf("The measurement history with %d and with %d measurements\n\n", small, large);
    std::printf("%-36s %12s %12s %8s\n", "", "small", "large", "ratio");
    std::printf("%-36s %12d %12d\n", "rows of the first page (90 days)", few.rows, many.rows);
    std::printf("%-36s %12d %12d\n", "points of the chart (90 days)", few.points, many.points);
    const auto line = [](const char *what, double a, double b) {
        std::printf("%-36s %9.2f ms %9.2f ms %8.2f\n", what, a, b, b / a);
    };
    line("opening the window", few.opening, many.opening);
    line("changing a filter (four times)", few.filtering, many.filtering);
    line("the chart data", few.chart, many.chart);
    std::printf("\n");
    line("recording one, against the first one", first, many.recording);
    std::printf("\nEach ratio should stay below 3.\n\n");
    std::printf("Every date (%d rows, %d points):\n", many.everyDateRows, many.everyDatePoints);
    line("the first page and the chart", few.everyDate, many.everyDate);
    std::printf("\nThe window reads %d rows at a time and draws at most the newest %d points of a series.\n",
                historyPageSize, trendPointLimit);
    return 0;
}
