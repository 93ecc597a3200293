/*
 * Tests HistoryStore against real SQLite files, in a fresh temporary folder for each test. It
 * covers recording and reading back, filters, sorting with keyset paging, summaries, machine and
 * ink lists, trends, deletion, migration of a first-version file, and refusal to touch files that
 * are not a usable history. Failures are made from outside the store, by capping the page count,
 * taking permissions away or holding a write lock through RawDatabase. Two recorder processes
 * started together check that concurrent writers lose no row, including when both create the same
 * new file.
 */
#include "historyfixtures.h"

#include "history/historystore.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace tiskal;
using namespace tiskal::test;

// Lets QTest data columns and QFETCH carry these two types.
Q_DECLARE_METATYPE(tiskal::Measurement)
Q_DECLARE_METATYPE(tiskal::HistoryFilter)

namespace {

// The Polish format, with a decimal comma, used for every store and for asStored.
const NumberFormat comma = NumberFormat::polish();
// A default HistorySort; the tests rely on it listing the newest measurement first.
const HistorySort newestFirst;

QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    // A missing file reads as "(missing)", so a comparison against the earlier contents fails if
    // the file has gone.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

QStringList descriptions(const QList<HistoryRow> &rows)
{
    QStringList texts;
    for (const HistoryRow &row : rows)
        texts << row.opis;
    return texts;
}

// An empty filter, which selects every row.
HistoryFilter everything()
{
    return HistoryFilter{};
}

// The same measurement with what the history adds when it reads it back: the numbers the texts
// show.
Measurement asStored(Measurement measurement)
{
    for (MeasuredValue &value : measurement.values)
        value.number = shownNumber(value.text, comma);
    return measurement;
}

// Drops root's power over file permissions for a scope, so that a read-only file is read-only
// for this test too.
class AsOrdinaryUser
{
public:
    // Acts only when running as root. m_dropped records whether seteuid worked, so the destructor
    // restores root only after a real switch.
    AsOrdinaryUser()
    {
        if (::geteuid() == 0)
            m_dropped = ::seteuid(65534) == 0;
    }
    ~AsOrdinaryUser()
    {
        // Going back to 0 works because only the effective id was changed. The result is ignored
        // because a destructor has no way to report it.
        if (m_dropped)
            (void)::seteuid(0);
    }

private:
    bool m_dropped = false;
};

} // namespace

class tst_HistoryStore : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void aMeasurementComesBackAsRecorded_data();
    void aMeasurementComesBackAsRecorded();
    void typedTextIsStoredAsTyped();
    void nothingRecordedMakesNoFile();
    void aMeasurementWithoutEntriesIsNotRecorded();
    void filtersChooseTheRows_data();
    void filtersChooseTheRows();
    void everyColumnSortsAndPagesTheSame_data();
    void everyColumnSortsAndPagesTheSame();
    void summariesShowTheMainFigures_data();
    void summariesShowTheMainFigures();
    void theListsHoldWhatWasRecorded();
    void aTrendHoldsTheNewestNumbersOldestFirst();
    void deletedMeasurementsGoWithTheirValues();
    void aFirstVersionFileIsReadAndMigrated();
    void aFailedWriteKeepsEveryEarlierRow_data();
    void aFailedWriteKeepsEveryEarlierRow();
    void aFolderThatCannotBeWrittenGetsNoFile();
    void aFileThatIsNoHistoryIsNeverWritten_data();
    void aFileThatIsNoHistoryIsNeverWritten();
    void aCorruptFileIsMovedAsideOnlyWhenAsked();
    void twoProgramsRecordingAtOnceKeepEveryRow();
    void twoProgramsBeginningAHistoryAtOnceBothRecord();

private:
    // folder() ends in a slash, so file() is just folder() plus historyFileName.
    QString folder() const { return m_dir->path() + u'/'; }
    // Starts two recorder programs at once, machines "A" and "B", each recording `each`
    // measurements into the history in `history`, and checks that both recorded them all.
    void recordAtOnce(const QString &history, int each);
    QString file() const { return folder() + historyFileName; }
    // Replaced in init before every test function and data row; replacing it removes the previous
    // folder with its files.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void tst_HistoryStore::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void tst_HistoryStore::aMeasurementComesBackAsRecorded_data()
{
    QTest::addColumn<Measurement>("measurement");
    QTest::newRow("tone values with job fields, results and settings")
        << toneMeasurement("zlecenie 12", utc(2024, 5, 17, 14, 3));
    QTest::newRow("ink parameters with the print order") << inkMeasurement("zlecenie 13", utc(2024, 5, 18));
    QTest::newRow("a colour measurement with its reference") << colourMeasurement("OK", utc(2024, 5, 19));
}

void tst_HistoryStore::aMeasurementComesBackAsRecorded()
{
    QFETCH(Measurement, measurement);
    HistoryStore store(folder(), comma);
    // std::nullopt from record means no message, that is, the measurement was stored.
    QCOMPARE(store.record(measurement), std::nullopt);

    // No cursor and a limit of 10 give the first page, which here holds the single row.
    const QList<HistoryRow> rows = store.rows(everything(), newestFirst, std::nullopt, 10);
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows.first().kind, measurement.kind);
    QCOMPARE(rows.first().saved, measurement.saved);
    // The whole measurement read by id must equal the recorded one with its numbers parsed, so
    // every value's name, text and number must survive the round trip.
    QCOMPARE(store.measurement(rows.first().id), asStored(measurement));
    // Texts that show no number keep none.
    QCOMPARE(asStored(measurement).values.last().number, std::nullopt);
}

void tst_HistoryStore::typedTextIsStoredAsTyped()
{
    // SQL and quoting text goes into the description, the machine and an entered value, and the
    // store must keep it as plain data.
    const QString hostile = QStringLiteral("'; drop table pomiar; --");
    Measurement measurement = toneMeasurement(hostile, utc(2024, 5, 17));
    measurement.maszyna = QStringLiteral("Roland \"700\"; ") + hostile;
    measurement.add(QStringLiteral("txtK40in"), hostile, true);
    HistoryStore store(folder(), comma);
    QCOMPARE(store.record(measurement), std::nullopt);
    // A second, ordinary measurement, so a filter that matched every row would show two rows.
    QCOMPARE(store.record(toneMeasurement("drugi", utc(2024, 5, 18))), std::nullopt);

    HistoryFilter machine;
    machine.maszyna = measurement.maszyna;
    const QList<HistoryRow> rows = store.rows(machine, newestFirst, std::nullopt, 10);
    // Filtering by the hostile machine name must find exactly the first measurement.
    QCOMPARE(descriptions(rows), QStringList{hostile});
    QCOMPARE(store.measurement(rows.first().id), asStored(measurement));
    QCOMPARE(store.rows(everything(), newestFirst, std::nullopt, 10).size(), 2);
}

void tst_HistoryStore::nothingRecordedMakesNoFile()
{
    HistoryStore store(folder(), comma);
    // Opening a store on an empty folder creates nothing: the state is Missing and there is no
    // read problem.
    QCOMPARE(store.state(), HistoryFileState::Missing);
    QCOMPARE(store.readProblem(), std::nullopt);
    QCOMPARE(store.rows(everything(), newestFirst, std::nullopt, 10).size(), 0);
    QCOMPARE(store.measurement(1), std::nullopt);
    QCOMPARE(store.measurements(everything(), newestFirst).size(), 0);
    QCOMPARE(store.recordedMachines(), QStringList());
    QCOMPARE(store.trend(everything(), MeasurementKind::Tone, "lblC80pout", 10).size(), 0);
    // Removing and moving aside with no file are not errors.
    QCOMPARE(store.remove({1}), std::nullopt);
    QCOMPARE(store.moveAside(), std::nullopt);
    // Hidden entries are listed too, so no file of any kind may appear.
    QCOMPARE(QDir(folder()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

void tst_HistoryStore::aMeasurementWithoutEntriesIsNotRecorded()
{
    Measurement results = toneMeasurement("same wyniki", utc(2024, 5, 17));
    // Marks the measurement as holding results only. record must refuse it with
    // nothingToRecordMessage.
    results.entered = false;
    HistoryStore store(folder(), comma);
    const std::optional<HistoryMessage> message = store.record(results);
    QCOMPARE(message, nothingToRecordMessage());
    QCOMPARE(message->title, QStringLiteral("Uwaga"));
    QCOMPARE(message->text, QStringLiteral("Brak pomiarów do zapamiętania"));
    // The refused record must not have created the file.
    QCOMPARE(QDir(folder()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

void tst_HistoryStore::filtersChooseTheRows_data()
{
    QTest::addColumn<HistoryFilter>("filter");
    QTest::addColumn<QStringList>("expected");

    const QTimeZone warsaw("Europe/Warsaw");
    // Builds a filter for whole local days, from first to last in the zone given, through
    // setLocalDays.
    const auto days = [](QDate first, QDate last, const QTimeZone &zone) {
        HistoryFilter filter;
        setLocalDays(filter, first, last, zone);
        return filter;
    };
    HistoryFilter tone;
    tone.kind = MeasurementKind::Tone;
    HistoryFilter heidelberg;
    heidelberg.maszyna = QStringLiteral("Heidelberg");
    HistoryFilter heidelbergHuber = heidelberg;
    heidelbergHuber.farba = QStringLiteral("Huber");
    HistoryFilter toneHeidelbergHuber = heidelbergHuber;
    toneHeidelbergHuber.kind = MeasurementKind::Tone;
    HistoryFilter colourInMarch = days(QDate(2024, 3, 1), QDate(2024, 3, 31), warsaw);
    colourInMarch.kind = MeasurementKind::Colour;

    // With the four measurements recorded below, newest first is c1 (31 March 22:30 UTC), t2 (5
    // March), i1 (3 March), then t1 (1 March).
    QTest::newRow("no filter: all, newest first") << everything() << QStringList{"c1", "t2", "i1", "t1"};
    QTest::newRow("one kind") << tone << QStringList{"t2", "t1"};
    // Only t2 is on Roland, so the other three remain.
    QTest::newRow("one machine") << heidelberg << QStringList{"c1", "i1", "t1"};
    // i1 has Siegwerk ink, so it drops out.
    QTest::newRow("machine and ink") << heidelbergHuber << QStringList{"c1", "t1"};
    QTest::newRow("kind, machine and ink") << toneHeidelbergHuber << QStringList{"t1"};
    QTest::newRow("days include both ends")
        << days(QDate(2024, 3, 1), QDate(2024, 3, 3), warsaw) << QStringList{"i1", "t1"};
    // Warsaw is two hours ahead of UTC on 31 March 2024, so c1 at 22:30 UTC falls at 00:30 on 1
    // April there.
    QTest::newRow("a late evening in UTC is the next day in Warsaw")
        << days(QDate(2024, 4, 1), QDate(2024, 4, 1), warsaw) << QStringList{"c1"};
    QTest::newRow("and still the day before in UTC")
        << days(QDate(2024, 3, 31), QDate(2024, 3, 31), QTimeZone::utc()) << QStringList{"c1"};
    // c1 is the only colour measurement, and in Warsaw it falls on 1 April, outside March.
    QTest::newRow("a kind and days that share nothing") << colourInMarch << QStringList{};
    QTest::newRow("a machine never recorded") << [] {
        HistoryFilter filter;
        filter.maszyna = QStringLiteral("KBA");
        return filter;
    }() << QStringList{};
}

void tst_HistoryStore::filtersChooseTheRows()
{
    QFETCH(HistoryFilter, filter);
    QFETCH(QStringList, expected);
    HistoryStore store(folder(), comma);
    Measurement t2 = toneMeasurement("t2", utc(2024, 3, 5));
    t2.maszyna = QStringLiteral("Roland");
    // Moved from the colour builder's Roland to Heidelberg, so c1 matches the machine and ink
    // filters.
    Measurement c1 = colourMeasurement("c1", utc(2024, 3, 31, 22, 30));
    c1.maszyna = QStringLiteral("Heidelberg");
    for (const Measurement &each :
         {toneMeasurement("t1", utc(2024, 3, 1, 10)), inkMeasurement("i1", utc(2024, 3, 3)), t2, c1})
        QCOMPARE(store.record(each), std::nullopt);

    // A limit of 100 is above the four rows, so one page holds them all.
    QCOMPARE(descriptions(store.rows(filter, newestFirst, std::nullopt, 100)), expected);
    // measurements(), which reads whole records, must pick the same rows as rows().
    QCOMPARE(store.measurements(filter, newestFirst).size(), expected.size());
}

void tst_HistoryStore::everyColumnSortsAndPagesTheSame_data()
{
    QTest::addColumn<HistoryColumn>("column");
    QTest::addColumn<Qt::SortOrder>("order");
    QTest::addColumn<QString>("first");

    // Ties (same machine, same kind) fall back to the order of recording.
    QTest::newRow("time, newest first") << HistoryColumn::Saved << Qt::DescendingOrder << "c";
    QTest::newRow("time, oldest first") << HistoryColumn::Saved << Qt::AscendingOrder << "a";
    QTest::newRow("kind as named: parametry farb first") << HistoryColumn::Kind << Qt::AscendingOrder << "b";
    // Recording order is a, b, e, d, c. a, e and d are tones on Heidelberg, b is ink with
    // Siegwerk, d has Siegwerk and C +5, and c is colour on Roland. In descending order, tied rows
    // come out newest-recorded first, so d leads the tones and the Siegwerk rows.
    QTest::newRow("kind as named, backwards") << HistoryColumn::Kind << Qt::DescendingOrder << "d";
    QTest::newRow("machine") << HistoryColumn::Machine << Qt::AscendingOrder << "a";
    QTest::newRow("ink, backwards") << HistoryColumn::Ink << Qt::DescendingOrder << "d";
    QTest::newRow("description") << HistoryColumn::Description << Qt::AscendingOrder << "a";
    // Summaries compare as text, so "+18" sorts before "+5". a, the first recorded of the two
    // equal summaries of a and e, leads.
    QTest::newRow("summary as shown: \"C +18\" before \"C +5\"")
        << HistoryColumn::Summary << Qt::AscendingOrder << "a";
    // The colour summary begins with a lowercase "w", which sorts after the tone and ink
    // summaries, which begin with "C".
    QTest::newRow("summary as shown, backwards") << HistoryColumn::Summary << Qt::DescendingOrder << "c";
}

void tst_HistoryStore::everyColumnSortsAndPagesTheSame()
{
    QFETCH(HistoryColumn, column);
    QFETCH(Qt::SortOrder, order);
    QFETCH(QString, first);
    HistoryStore store(folder(), comma);
    // d differs from the other tones in its C increase and its ink, so it separates the summary
    // and ink sorts.
    Measurement d = toneMeasurement("d", utc(2024, 3, 4), {"+5%", "+17%", "+15%", "+20%"});
    d.farba = QStringLiteral("Siegwerk");
    for (const Measurement &each :
         {toneMeasurement("a", utc(2024, 3, 1)), inkMeasurement("b", utc(2024, 3, 2)),
          toneMeasurement("e", utc(2024, 3, 6)), d, colourMeasurement("c", utc(2024, 3, 7))})
        QCOMPARE(store.record(each), std::nullopt);

    const HistorySort sort{column, order};
    // The whole list from one call is the reference that paging and export must match.
    const QList<HistoryRow> whole = store.rows(everything(), sort, std::nullopt, 100);
    QCOMPARE(whole.size(), 5);
    QCOMPARE(whole.first().opis, first);
    QList<HistoryRow> paged;
    // Keyset paging: each call after the first passes the last row of the previous page as the
    // cursor.
    for (std::optional<HistoryRow> last;;) {
        const QList<HistoryRow> page = store.rows(everything(), sort, last, 2);
        paged << page;
        // With five rows and pages of two, the pages hold 2, 2 and 1 rows, and the short page ends
        // the loop. With an even count, an empty last page would end it.
        if (page.size() < 2)
            break;
        last = page.last();
    }
    QCOMPARE(descriptions(paged), descriptions(whole));
    QStringList exported;
    // Export must follow the same sort, ties included.
    for (const Measurement &each : store.measurements(everything(), sort))
        exported << each.opis;
    QCOMPARE(exported, descriptions(whole));
}

void tst_HistoryStore::summariesShowTheMainFigures_data()
{
    QTest::addColumn<Measurement>("measurement");
    QTest::addColumn<QString>("summary");

    QTest::newRow("tone: the four second-patch increases")
        << toneMeasurement("t", utc(2024, 1, 1)) << "C +18 M +17 Y +15 K +20";
    QTest::newRow("tone: an increase without a value")
        << toneMeasurement("t", utc(2024, 1, 1), {"+18%", "-", "-3%", "+0%"}) << "C +18 M - Y -3 K +0";
    // An empty K text must show as "-", the same as a value without a number.
    Measurement noBlack = toneMeasurement("t", utc(2024, 1, 1), {"+18%", "+17%", "+15%", ""});
    QTest::newRow("tone: a label not recorded") << noBlack << "C +18 M +17 Y +15 K -";
    QTest::newRow("ink: the three trappings")
        << inkMeasurement("i", utc(2024, 1, 1)) << "C+M 78,6 C+Y 80,1 M+Y -";
    QTest::newRow("colour: the count in tolerance")
        << colourMeasurement("c", utc(2024, 1, 1)) << "w tolerancji: 4 z 5";
    Measurement noCount = colourMeasurement("c", utc(2024, 1, 1));
    // Without lblzgodnosc, a colour summary is empty, not "-".
    noCount.values.removeIf([](const MeasuredValue &value) { return value.name == u"lblzgodnosc"; });
    QTest::newRow("colour: no count, no summary") << noCount << "";
}

void tst_HistoryStore::summariesShowTheMainFigures()
{
    QFETCH(Measurement, measurement);
    QFETCH(QString, summary);
    HistoryStore store(folder(), comma);
    QCOMPARE(store.record(measurement), std::nullopt);
    // Newest first with a limit of 1 gives the only row; if none came back, value(0) would give an
    // empty row and so an empty summary.
    QCOMPARE(store.rows(everything(), newestFirst, std::nullopt, 1).value(0).summary, summary);
}

void tst_HistoryStore::theListsHoldWhatWasRecorded()
{
    HistoryStore store(folder(), comma);
    Measurement anonymous = toneMeasurement("bez maszyny", utc(2024, 1, 4));
    // Empty machine and ink names must be left out of the lists.
    anonymous.maszyna.clear();
    anonymous.farba.clear();
    for (const Measurement &each :
         {toneMeasurement("a", utc(2024, 1, 1)), inkMeasurement("b", utc(2024, 1, 2)),
          colourMeasurement("c", utc(2024, 1, 3)), anonymous})
        QCOMPARE(store.record(each), std::nullopt);
    // Each name appears once, in alphabetical order: Heidelberg from a and b, Roland from c; Huber
    // from a and c, Siegwerk from b.
    QCOMPARE(store.recordedMachines(), (QStringList{"Heidelberg", "Roland"}));
    QCOMPARE(store.recordedInks(), (QStringList{"Huber", "Siegwerk"}));
}

void tst_HistoryStore::aTrendHoldsTheNewestNumbersOldestFirst()
{
    HistoryStore store(folder(), comma);
    // Day N gets a C increase of +(10+N)%, so days 1 to 5 show 11 to 15, while K is always "-".
    for (int day = 1; day <= 5; ++day)
        QCOMPARE(store.record(toneMeasurement(QString::number(day), utc(2024, 1, day),
                                              {QStringLiteral("+%1%").arg(10 + day), "+17%", "+15%", "-"})),
                 std::nullopt);
    QCOMPARE(store.record(inkMeasurement("ink", utc(2024, 1, 6))), std::nullopt);

    // A limit of 3 keeps the newest three, days 3 to 5, returned oldest first as 13, 14 and 15.
    const QList<TrendPoint> newest = store.trend(everything(), MeasurementKind::Tone, "lblC80pout", 3);
    QCOMPARE(newest,
             (QList<TrendPoint>{{utc(2024, 1, 3), 13}, {utc(2024, 1, 4), 14}, {utc(2024, 1, 5), 15}}));
    // "-" is no number and makes no point; another kind's filter gives none.
    QCOMPARE(store.trend(everything(), MeasurementKind::Tone, "lblK80pout", 10).size(), 0);
    HistoryFilter ink;
    ink.kind = MeasurementKind::Ink;
    // A filter for ink rows leaves no tone rows to draw from.
    QCOMPARE(store.trend(ink, MeasurementKind::Tone, "lblC80pout", 10).size(), 0);
    // The ink text "78,6%" gives the point 78.6.
    QCOMPARE(store.trend(everything(), MeasurementKind::Ink, "lblprzCM", 10),
             (QList<TrendPoint>{{utc(2024, 1, 6), 78.6}}));
}

void tst_HistoryStore::deletedMeasurementsGoWithTheirValues()
{
    HistoryStore store(folder(), comma);
    for (const Measurement &each :
         {toneMeasurement("a", utc(2024, 1, 1)), inkMeasurement("b", utc(2024, 1, 2)),
          colourMeasurement("c", utc(2024, 1, 3))})
        QCOMPARE(store.record(each), std::nullopt);
    const QList<HistoryRow> rows = store.rows(everything(), newestFirst, std::nullopt, 10);
    // Rows are newest first (c, b, a), so indices 0 and 2 remove c and a.
    QCOMPARE(store.remove({rows[0].id, rows[2].id}), std::nullopt);

    QCOMPARE(descriptions(store.rows(everything(), newestFirst, std::nullopt, 10)), QStringList{"b"});
    QCOMPARE(store.measurement(rows[0].id), std::nullopt);
    const RawDatabase raw(file());
    // Counting wartosc directly shows that the removed measurements' values went too: only b's six
    // remain.
    QCOMPARE(raw.value("SELECT count(*) FROM wartosc").toInt(), inkMeasurement("b", {}).values.size());
}

void tst_HistoryStore::aFirstVersionFileIsReadAndMigrated()
{
    // The copy is a first-version history. Owner read and write are set so the store can write it
    // whatever permissions the source had.
    QVERIFY(QFile::copy(QFINDTESTDATA("data/pomiary-v1.sqlite"), file()));
    QVERIFY(QFile::setPermissions(file(), QFile::ReadOwner | QFile::WriteOwner));
    {
        HistoryStore store(folder(), comma);
        // Reading changes nothing, the version included.
        QCOMPARE(descriptions(store.rows(everything(), newestFirst, std::nullopt, 10)),
                 (QStringList{"zlecenie 1182", "zlecenie 1181"}));
        QCOMPARE(store.recordedMachines(), (QStringList{"Heidelberg", "Roland"}));
        // A second connection, opened while the store holds its own, still reads user_version 1
        // after the reads above.
        QCOMPARE(RawDatabase(file()).value("PRAGMA user_version").toInt(), 1);

        // This first record is what migrates the file.
        QCOMPARE(store.record(toneMeasurement("nowy", utc(2024, 5, 17))), std::nullopt);
        QCOMPARE(descriptions(store.rows(everything(), newestFirst, std::nullopt, 10)),
                 (QStringList{"nowy", "zlecenie 1182", "zlecenie 1181"}));
        const std::optional<Measurement> old = store.measurement(1);
        QVERIFY(old);
        QCOMPARE(old->text(u"lblC80pout"), QStringLiteral("+18%"));
        // A first-version "-" must come back with no number.
        QCOMPARE(old->values.last(), (MeasuredValue{"lblK80pout", "-", std::nullopt}));
        QCOMPARE(store.rows(everything(), newestFirst, std::nullopt, 10).last().summary,
                 QStringLiteral("C +18 M +17 Y +15 K -"));
    }
    const RawDatabase raw(file());
    // Once the store is closed, the file must report version 2, four indexes with names starting
    // with pomiar_, and the WAL journal mode.
    QCOMPARE(raw.value("PRAGMA user_version").toInt(), 2);
    QCOMPARE(
        raw.value("SELECT count(*) FROM sqlite_master WHERE type = 'index' AND name LIKE 'pomiar_%'").toInt(),
        4);
    QCOMPARE(raw.value("PRAGMA journal_mode").toString(), QStringLiteral("wal"));
}

void tst_HistoryStore::aFailedWriteKeepsEveryEarlierRow_data()
{
    QTest::addColumn<QString>("failure");
    QTest::newRow("the database is full") << "full";
    QTest::newRow("the file and its folder are read-only") << "read-only";
    QTest::newRow("another program holds the write lock past the timeout") << "locked";
}

void tst_HistoryStore::aFailedWriteKeepsEveryEarlierRow()
{
    QFETCH(QString, failure);
    const QStringList earlier = {"b", "a"};
    {
        HistoryStore store(folder(), comma);
        QCOMPARE(store.record(toneMeasurement("a", utc(2024, 1, 1))), std::nullopt);
        QCOMPARE(store.record(inkMeasurement("b", utc(2024, 1, 2))), std::nullopt);
    }
    Measurement big = colourMeasurement("c", utc(2024, 1, 3));
    // Two hundred extra values of 400 characters each, 80,000 characters in all, so writing c
    // needs new database pages.
    for (int i = 0; i < 200; ++i)
        big.add(QStringLiteral("txtL_%1").arg(i + 10), QString(400, u'7'), true);

    std::optional<HistoryMessage> message;
    if (failure == u"full") {
        HistoryStore store(folder(), comma);
        QCOMPARE(store.state(), HistoryFileState::Readable);
        // Reaches the store's own connection by name, so the cap applies to that connection.
        QSqlDatabase db = QSqlDatabase::database(store.connectionName(), false);
        QSqlQuery query(db);
        QVERIFY(query.exec("PRAGMA page_count") && query.next());
        // Capping max_page_count at the current page count leaves no room to grow, so inserting
        // big fails as a full database.
        QVERIFY(query.exec(QStringLiteral("PRAGMA max_page_count = %1").arg(query.value(0).toInt())));
        message = store.record(big);
        QCOMPARE(descriptions(store.rows(everything(), newestFirst, std::nullopt, 10)), earlier);
    } else if (failure == u"read-only") {
        // Group and other read and search bits let the user that AsOrdinaryUser switches to reach
        // and read the file, while write is granted to no one.
        QVERIFY(QFile::setPermissions(file(), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        QVERIFY(QFile::setPermissions(m_dir->path(), QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup |
                                                         QFile::ExeGroup | QFile::ReadOther |
                                                         QFile::ExeOther));
        {
            const AsOrdinaryUser user;
            HistoryStore store(folder(), comma);
            message = store.record(big);
        }
        // Write permission on the folder comes back, so the temporary folder can be cleaned up and
        // the steps below can write the file.
        QVERIFY(QFile::setPermissions(m_dir->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    } else {
        const RawDatabase other(file());
        // BEGIN IMMEDIATE takes the write lock at once and keeps it while record runs, so the
        // store's write waits past its timeout and fails.
        QVERIFY(other.exec("BEGIN IMMEDIATE"));
        HistoryStore store(folder(), comma);
        message = store.record(big);
        // Releases the lock only after record has returned.
        QVERIFY(other.exec("ROLLBACK"));
    }
    QCOMPARE(message, writeFailedMessage());
    QCOMPARE(message->text, QStringLiteral("Nie udało się zapisać pomiaru w historii"));
    QCOMPARE(message->title, QStringLiteral("Uwaga"));

    // The read-only case left the file without write permission; for the other cases this changes
    // nothing.
    QVERIFY(QFile::setPermissions(file(), QFile::ReadOwner | QFile::WriteOwner));
    HistoryStore store(folder(), comma);
    QCOMPARE(descriptions(store.rows(everything(), newestFirst, std::nullopt, 10)), earlier);
    // The value count must equal a's eight plus b's six, so no value of the failed c remained.
    QCOMPARE(RawDatabase(file()).value("SELECT count(*) FROM wartosc").toInt(),
             toneMeasurement("a", {}).values.size() + inkMeasurement("b", {}).values.size());
    // Once the cause is gone, recording works again.
    QCOMPARE(store.record(toneMeasurement("d", utc(2024, 1, 4))), std::nullopt);
}

void tst_HistoryStore::aFolderThatCannotBeWrittenGetsNoFile()
{
    // A subfolder with read and search but no write for anyone, so the store cannot create its
    // file there.
    const QString readOnly = folder() + QStringLiteral("tylko-do-odczytu/");
    QVERIFY(QDir().mkdir(readOnly));
    QVERIFY(QFile::setPermissions(readOnly,
                                  QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther));
    // Others get read and search on the temporary folder, so the switched user can reach the
    // subfolder inside it.
    QVERIFY(QFile::setPermissions(m_dir->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                     QFile::ReadOther | QFile::ExeOther));
    std::optional<HistoryMessage> message;
    {
        const AsOrdinaryUser user;
        HistoryStore store(readOnly, comma);
        message = store.record(toneMeasurement("a", utc(2024, 1, 1)));
    }
    QCOMPARE(message, writeFailedMessage());
    // The failed attempt must leave no file in the folder, hidden ones included.
    QCOMPARE(QDir(readOnly).entryList(QDir::Files | QDir::Hidden), QStringList());
}

void tst_HistoryStore::aFileThatIsNoHistoryIsNeverWritten_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("saying");

    QTest::newRow("plain text") << "text" << int(HistoryFileState::Corrupt) << "jest uszkodzony";
    QTest::newRow("an SQLite header over garbage")
        << "header" << int(HistoryFileState::Corrupt) << "jest uszkodzony";
    QTest::newRow("another program's database")
        << "foreign" << int(HistoryFileState::Foreign) << "nie jest historią pomiarów programu Tiskal";
    QTest::newRow("a history of a newer version")
        << "newer" << int(HistoryFileState::Newer) << "zapisała nowsza wersja programu Tiskal";
}

void tst_HistoryStore::aFileThatIsNoHistoryIsNeverWritten()
{
    QFETCH(QString, kind);
    QFETCH(int, state);
    QFETCH(QString, saying);
    if (kind == u"text" || kind == u"header") {
        QFile garbage(file());
        QVERIFY(garbage.open(QIODevice::WriteOnly));
        // A 16-byte SQLite header string and 4080 bytes of filler: 4096 bytes that start like a
        // database but are not one.
        if (kind == u"header")
            garbage.write(QByteArray("SQLite format 3\0", 16) + QByteArray(4080, '\x5a'));
        else
            garbage.write("opis;data;maszyna\nzlecenie;17.05.2024;Roland\n");
    } else {
        const RawDatabase other(file());
        if (kind == u"foreign") {
            // A valid SQLite database with a table of its own and none of the history's tables.
            QVERIFY(other.exec("CREATE TABLE klienci (nazwa TEXT)"));
        } else {
            HistoryStore store(folder(), comma);
            QCOMPARE(store.record(toneMeasurement("z przyszłości", utc(2030, 1, 1))), std::nullopt);
            // A real history whose version is then raised to 99, which the store must report as
            // Newer.
            QVERIFY(other.exec("PRAGMA user_version = 99"));
        }
    }
    // A snapshot of the file before the store opens it, to show later that nothing wrote to it.
    const QByteArray before = bytesOf(file());

    HistoryStore store(folder(), comma);
    // Compared as int because the data column holds the state as an int.
    QCOMPARE(int(store.state()), state);
    const std::optional<HistoryMessage> problem = store.readProblem();
    QVERIFY(problem);
    QCOMPARE(problem->title, QStringLiteral("Uwaga"));
    // The message names the file with the platform's separators.
    QVERIFY2(problem->text.contains(QDir::toNativeSeparators(file())), qPrintable(problem->text));
    QVERIFY2(problem->text.contains(saying), qPrintable(problem->text));
    // Only a corrupt file offers to be moved aside; for a foreign or newer database this is not
    // offered.
    QCOMPARE(problem->offersMoveAside, state == int(HistoryFileState::Corrupt));

    // Writes and removals give back the same read problem.
    QCOMPARE(store.record(toneMeasurement("nowy", utc(2024, 5, 17))), problem);
    QCOMPARE(store.remove({1}), problem);
    QCOMPARE(store.rows(everything(), newestFirst, std::nullopt, 10).size(), 0);
    QCOMPARE(store.recordedMachines(), QStringList());
    // moveAside on a foreign or newer file returns no message, and the checks below show that it
    // moved nothing. The corrupt case is skipped here, because there moveAside would move the
    // file.
    if (state != int(HistoryFileState::Corrupt))
        QCOMPARE(store.moveAside(), std::nullopt);
    QCOMPARE(bytesOf(file()), before);
    // No moved-aside copy appeared either.
    QCOMPARE(QDir(folder()).entryList(QDir::Files).filter(QStringLiteral("uszkodzony")), QStringList());
}

void tst_HistoryStore::aCorruptFileIsMovedAsideOnlyWhenAsked()
{
    const QByteArray garbage = "to nie jest baza danych";
    // A file already moved aside on 17 May 2024 under the plain dated name.
    const QString movedToday = file() + ".uszkodzony-2024-05-17";
    for (const QString &path : {file(), movedToday}) {
        QFile corrupt(path);
        QVERIFY(corrupt.open(QIODevice::WriteOnly));
        corrupt.write(garbage);
    }
    HistoryStore store(folder(), comma);
    // The problem text mentions the name that a moved-aside file gets.
    QVERIFY(store.readProblem()->text.contains("pomiary.sqlite.uszkodzony-"));

    // A file moved aside earlier the same day keeps its name.
    QCOMPARE(store.moveAside(QDate(2024, 5, 17)), std::nullopt);
    // The dated name is taken, so the move adds "-2", and both moved files keep the garbage bytes.
    QCOMPARE(bytesOf(file() + ".uszkodzony-2024-05-17-2"), garbage);
    QCOMPARE(bytesOf(movedToday), garbage);
    // After the move the history counts as missing, and the next record starts a new file.
    QCOMPARE(store.state(), HistoryFileState::Missing);
    QCOMPARE(store.record(toneMeasurement("nowy", utc(2024, 5, 17))), std::nullopt);
    QCOMPARE(descriptions(store.rows(everything(), newestFirst, std::nullopt, 10)), QStringList{"nowy"});
}

void tst_HistoryStore::recordAtOnce(const QString &history, int each)
{
    QList<QProcess *> programs;
    for (const QString &tag : {QStringLiteral("A"), QStringLiteral("B")}) {
        // Parented to the test object. Both programs are started before either is waited on, so
        // they run at the same time.
        auto *program = new QProcess(this);
        // Forwarded channels put the recorder's error text, printed when a record fails, into the
        // test output.
        program->setProcessChannelMode(QProcess::ForwardedChannels);
        // HISTORY_RECORDER holds the recorder program's path; the program gets the folder, the
        // count and the machine tag.
        program->start(QStringLiteral(HISTORY_RECORDER), {history, QString::number(each), tag});
        programs << program;
    }
    for (QProcess *program : programs) {
        // Each recorder has a minute to finish, exit normally and report 0, which it does only
        // when every record succeeded.
        QVERIFY(program->waitForFinished(60000));
        QCOMPARE(program->exitStatus(), QProcess::NormalExit);
        QCOMPARE(program->exitCode(), 0);
    }
    // Reached only when every check passed, because a failing check returns from this helper
    // earlier.
    qDeleteAll(programs);
}

void tst_HistoryStore::twoProgramsRecordingAtOnceKeepEveryRow()
{
    constexpr int each = 40;
    recordAtOnce(folder(), each);
    // A failed check in recordAtOnce returns only from that helper, so the test has to stop here
    // itself.
    if (QTest::currentTestFailed())
        return;
    HistoryStore store(folder(), comma);
    const QList<HistoryRow> rows = store.rows(everything(), newestFirst, std::nullopt, 1000);
    // Each recorder records under its own machine tag, so 40 rows per tag and 80 in all show that
    // no row was lost or doubled.
    QCOMPARE(rows.size(), 2 * each);
    for (const QString &tag : {QStringLiteral("A"), QStringLiteral("B")}) {
        HistoryFilter machine;
        machine.maszyna = tag;
        QCOMPARE(store.rows(machine, newestFirst, std::nullopt, 1000).size(), each);
    }
}

// Two programs whose first measurements make the same new file: neither may take the other's
// half-read new history for another program's database. The moment is narrow, so many new
// histories are begun, each by two programs at once.
void tst_HistoryStore::twoProgramsBeginningAHistoryAtOnceBothRecord()
{
    constexpr int histories = 40;
    constexpr int each = 40;
    for (int round = 0; round < histories; ++round) {
        // A new subfolder each round, so both recorders begin with no history and race to create
        // the same file.
        const QString history = folder() + QStringLiteral("historia-%1/").arg(round);
        recordAtOnce(history, each);
        if (QTest::currentTestFailed())
            return;
        HistoryStore store(history, comma);
        // Both recorders' 40 rows must be in each new history.
        QCOMPARE(store.rows(everything(), newestFirst, std::nullopt, 1000).size(), 2 * each);
    }
}

TISKAL_TEST_CLASS_GUILESS(tst_HistoryStore)
#include "tst_historystore.moc"
