/*
 * Keeps the measurement history in an SQLite file inside the settings folder, through one named Qt
 * SQL connection per store. Each public entry point first calls inspect, which sorts the file into
 * a state such as Missing, Empty, Readable, Corrupt, Foreign, Newer or Unavailable, and closes the
 * connection unless the file is Readable or Empty. record creates and migrates the file inside an
 * IMMEDIATE transaction and deletes a file it created itself if the write then fails. The reads
 * build their SQL from constant expressions plus bound filter values, and page by sort key and id
 * for the table model. moveAside renames a corrupt file, together with its log and journal, out of
 * the way.
 */
#include "history/historystore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>
#include <atomic>

namespace tiskal {

namespace {

// The number of entries in schemaSteps, and the user_version a finished file carries. A file's
// version counts the steps already applied, so a new file (0) runs both steps and a version-1 file
// runs only the indexes.
constexpr int currentVersion = 2;

// Two programs recording at once take turns: a writer waits this long for the other's
// transaction before it gives up.
const QString connectOptions = QStringLiteral("QSQLITE_BUSY_TIMEOUT=2000");
const QString driver = QStringLiteral("QSQLITE");
const QString caution = QStringLiteral("Uwaga");
// Goes between the file name and the date when a corrupt file is renamed.
const QString movedAsideMark = QStringLiteral(".uszkodzony-");

// The files SQLite keeps beside a database: the write-ahead log and the rollback journal carry
// committed or half-done changes and belong to the file; the shared-memory index is rebuilt.
const QStringList companionSuffixes = {QStringLiteral("-wal"), QStringLiteral("-journal")};
// Kept apart from the companions: it is deleted, never renamed along with the file.
const QString sharedMemorySuffix = QStringLiteral("-shm");

// SQLite's primary result codes that tell the cases apart.
constexpr int sqliteCorrupt = 11;
constexpr int sqliteNotADatabase = 26;

// Each version's statements; migrate() runs those after the file's version.
const std::array<QStringList, currentVersion> schemaSteps = {{
    {
        QStringLiteral("CREATE TABLE pomiar ("
                       "id INTEGER PRIMARY KEY AUTOINCREMENT,"
                       "rodzaj TEXT NOT NULL,"
                       "zapisano TEXT NOT NULL,"
                       "opis TEXT NOT NULL,"
                       "data TEXT NOT NULL,"
                       "maszyna TEXT NOT NULL,"
                       "farba TEXT NOT NULL)"),
        QStringLiteral("CREATE TABLE wartosc ("
                       "pomiar INTEGER NOT NULL REFERENCES pomiar (id) ON DELETE CASCADE,"
                       "nazwa TEXT NOT NULL,"
                       "tekst TEXT NOT NULL,"
                       "liczba REAL,"
                       "UNIQUE (pomiar, nazwa))"),
    },
    {
        QStringLiteral("CREATE INDEX pomiar_zapisano ON pomiar (zapisano)"),
        QStringLiteral("CREATE INDEX pomiar_rodzaj ON pomiar (rodzaj, zapisano)"),
        QStringLiteral("CREATE INDEX pomiar_maszyna ON pomiar (maszyna, zapisano)"),
        QStringLiteral("CREATE INDEX pomiar_farba ON pomiar (farba, zapisano)"),
    },
}};

int primaryCode(const QSqlError &error)
{
    bool ok = false;
    const int code = error.nativeErrorCode().toInt(&ok);
    // Extended result codes keep the primary code in the low byte, so for example 267 (11 + 256)
    // masks to 11. A native code that is empty or not a number gives -1, which matches neither
    // constant.
    return ok ? code & 0xff : -1;
}

// Only the two corruption codes mark the file Corrupt. Locking, permission or any other failure
// becomes Unavailable, which does not offer moving the file aside.
HistoryFileState failedState(const QSqlError &error)
{
    const int code = primaryCode(error);
    return code == sqliteCorrupt || code == sqliteNotADatabase ? HistoryFileState::Corrupt
                                                               : HistoryFileState::Unavailable;
}

// version is the file's user_version, or 0 when the query failed.
struct Inspection
{
    HistoryFileState state = HistoryFileState::Unavailable;
    int version = 0;
};

// What an open database holds: its version and whether its tables are this program's.
Inspection inspectDatabase(QSqlDatabase &db)
{
    // One statement, so the version and the tables come from the same state of the file even
    // while another program commits the history it has just begun (read one statement apart, a
    // version of 0 beside the new tables would look like another program's file). The version
    // comes on every row, and on a row of its own when the file holds nothing.
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("SELECT v.user_version, m.type, m.name "
                                   "FROM pragma_user_version AS v LEFT JOIN sqlite_master AS m")) ||
        !query.next())
        return {failedState(query.lastError()), 0};
    const int version = query.value(0).toInt();
    bool anything = false;
    QStringList tables;
    do {
        // In an empty file the LEFT JOIN yields a single row whose object columns are NULL; it
        // carries the version but counts as no object.
        if (query.isNull(1))
            continue;
        anything = true;
        if (query.value(1).toString() == u"table")
            tables << query.value(2).toString();
    } while (query.next());
    // Both tables must be present; any extra objects, such as the indexes, don't change the
    // outcome.
    const bool ours = tables.contains(u"pomiar") && tables.contains(u"wartosc");
    // The checks run in order. No objects at version 0 means a fresh file. Objects without both
    // tables, or our tables at version 0, make the file Foreign. Only after that does a high
    // version count as Newer, so another program's file with a large user_version still reads as
    // Foreign.
    if (!anything && version == 0)
        return {HistoryFileState::Empty, 0};
    if (!ours || version < 1)
        return {HistoryFileState::Foreign, version};
    if (version > currentVersion)
        return {HistoryFileState::Newer, version};
    return {HistoryFileState::Readable, version};
}

bool execAll(QSqlDatabase &db, const QStringList &statements)
{
    for (const QString &statement : statements) {
        QSqlQuery query(db);
        // Stops at the first failing statement; the caller's transaction then undoes the ones that
        // ran before it.
        if (!query.exec(statement))
            return false;
    }
    return true;
}

// Brings a file of `version` (0: a new one) up to the current schema. Runs inside the caller's
// transaction, so a failure leaves the file at its version.
bool migrate(QSqlDatabase &db, int version)
{
    // Entry i holds the statements that take a file from version i to i + 1; for example, a
    // version-1 file runs only schemaSteps[1].
    for (int step = version; step < currentVersion; ++step) {
        if (!execAll(db, schemaSteps[std::size_t(step)]))
            return false;
    }
    // PRAGMA takes no bound value; the version is this program's own constant.
    return execAll(db, {QStringLiteral("PRAGMA user_version = %1").arg(currentVersion)});
}

QString savedCode(const QDateTime &saved)
{
    // Fixed-width UTC text with milliseconds, so comparing the strings in SQL orders them like the
    // instants they name. The range filters and the zapisano sort depend on this.
    return saved.toUTC().toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss.zzz'Z'"));
}

QDateTime savedFromCode(const QString &code)
{
    // Reads what savedCode wrote; malformed text gives an invalid QDateTime.
    return QDateTime::fromString(code, Qt::ISODateWithMs).toUTC();
}

// A null QString would be bound as NULL; an empty text is stored as one.
QVariant textVariant(const QString &text)
{
    return text.isNull() ? QVariant(QStringLiteral("")) : QVariant(text);
}

QVariant numberVariant(std::optional<double> number)
{
    // A typed null double binds as SQL NULL in liczba when the text shows no number.
    return number ? QVariant(*number) : QVariant(QMetaType::fromType<double>());
}

std::optional<double> numberOf(const QVariant &value)
{
    if (value.isNull())
        return std::nullopt;
    return value.toDouble();
}

// --- the SQL of the history window's queries ---

// The names and codes below are this program's constants, never typed text; every value that
// comes from the user or a file is bound.

// The summary of a row, one expression for showing and for sorting.
struct SummaryPart
{
    const char *prefix;
    const char *name;
};

const std::array<SummaryPart, 4> toneSummary = {
    {{"C ", "lblC80pout"}, {" M ", "lblM80pout"}, {" Y ", "lblY80pout"}, {" K ", "lblK80pout"}}};
const std::array<SummaryPart, 3> inkSummary = {
    {{"C+M ", "lblprzCM"}, {" C+Y ", "lblprzCY"}, {" M+Y ", "lblprzMY"}}};
const char *const colourSummary = "lblzgodnosc";

// A correlated subquery that gives one stored value's text for the outer row p, or NULL when that
// measurement has no value of that name.
QString valueOf(const char *name)
{
    return QStringLiteral("(SELECT tekst FROM wartosc WHERE pomiar = p.id AND nazwa = '%1')")
        .arg(QLatin1StringView(name));
}

template<std::size_t N>
QString numbersWithoutPercent(const std::array<SummaryPart, N> &parts)
{
    QStringList pieces;
    // Each part becomes its prefix followed by the value with its percent signs removed, or '-'
    // when the value is missing. For example, tone values 50%, 48%, none and 52% read "C 50 M 48 Y
    // - K 52".
    for (const SummaryPart &part : parts)
        pieces << QStringLiteral("'%1' || ifnull(replace(%2, '%', ''), '-')")
                      .arg(QLatin1StringView(part.prefix), valueOf(part.name));
    return pieces.join(QStringLiteral(" || "));
}

QString summaryExpression()
{
    // Any kind other than the three listed gets an empty summary; the colour kind shows its
    // value's text, or empty.
    return QStringLiteral("CASE p.rodzaj WHEN '%1' THEN %2 WHEN '%3' THEN %4 WHEN '%5' THEN ifnull(%6, '') "
                          "ELSE '' END")
        .arg(kindCode(MeasurementKind::Tone), numbersWithoutPercent(toneSummary),
             kindCode(MeasurementKind::Ink), numbersWithoutPercent(inkSummary),
             kindCode(MeasurementKind::Colour), valueOf(colourSummary));
}

// Kinds sort as the table names them.
QString kindRankExpression()
{
    // A rank is a kind's position after sorting by caption (QString comparison, by code units), so
    // sorting on the rank follows the captions shown in the Kind column rather than the stored
    // codes. An unknown code gets rank kinds.size(), after every known kind.
    QList<MeasurementKind> kinds(measurementKinds.begin(), measurementKinds.end());
    std::sort(kinds.begin(), kinds.end(),
              [](MeasurementKind a, MeasurementKind b) { return kindCaption(a) < kindCaption(b); });
    QString expression = QStringLiteral("CASE p.rodzaj");
    for (qsizetype rank = 0; rank < kinds.size(); ++rank)
        expression += QStringLiteral(" WHEN '%1' THEN %2").arg(kindCode(kinds[rank])).arg(rank);
    return expression + QStringLiteral(" ELSE %1 END").arg(kinds.size());
}

QString sortExpression(HistoryColumn column)
{
    switch (column) {
    case HistoryColumn::Saved:
        return QStringLiteral("p.zapisano");
    case HistoryColumn::Kind:
        return kindRankExpression();
    case HistoryColumn::Machine:
        return QStringLiteral("p.maszyna");
    case HistoryColumn::Ink:
        return QStringLiteral("p.farba");
    case HistoryColumn::Description:
        return QStringLiteral("p.opis");
    case HistoryColumn::Summary:
        return summaryExpression();
    }
    // Reached only for a column number that matches no enumerator.
    return QStringLiteral("p.zapisano");
}

QString direction(Qt::SortOrder order)
{
    return order == Qt::AscendingOrder ? QStringLiteral("ASC") : QStringLiteral("DESC");
}

// The conditions of a filter with their values, in the order of their placeholders.
struct Conditions
{
    QStringList sql;
    QVariantList values;

    // Keeps each condition's text and its value at the same position, so bind adds the values in
    // placeholder order.
    void add(const QString &condition, const QVariant &value)
    {
        sql << condition;
        values << value;
    }
    QString where() const
    {
        // With no conditions this is a null string, and the statement reads plainly FROM pomiar p.
        return sql.isEmpty() ? QString() : QStringLiteral(" WHERE ") + sql.join(QStringLiteral(" AND "));
    }
    void bind(QSqlQuery &query) const
    {
        for (const QVariant &value : values)
            query.addBindValue(value);
    }
};

Conditions conditionsOf(const HistoryFilter &filter)
{
    Conditions conditions;
    if (filter.kind)
        conditions.add(QStringLiteral("p.rodzaj = ?"), kindCode(*filter.kind));
    if (filter.maszyna)
        conditions.add(QStringLiteral("p.maszyna = ?"), *filter.maszyna);
    if (filter.farba)
        conditions.add(QStringLiteral("p.farba = ?"), *filter.farba);
    // from is inclusive and until exclusive; both compare as savedCode text.
    if (filter.from.isValid())
        conditions.add(QStringLiteral("p.zapisano >= ?"), savedCode(filter.from));
    if (filter.until.isValid())
        conditions.add(QStringLiteral("p.zapisano < ?"), savedCode(filter.until));
    return conditions;
}

QString pathText(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

HistoryMessage cautionMessage(const QString &text, bool offersMoveAside = false)
{
    return HistoryMessage{caution, text, offersMoveAside};
}

} // namespace

// --- messages ---

HistoryMessage nothingToRecordMessage()
{
    return cautionMessage(QStringLiteral("Brak pomiarów do zapamiętania"));
}

HistoryMessage writeFailedMessage()
{
    return cautionMessage(QStringLiteral("Nie udało się zapisać pomiaru w historii"));
}

QString savedText(const QDateTime &saved, const QTimeZone &zone)
{
    return saved.toTimeZone(zone).toString(QStringLiteral("yyyy-MM-dd HH:mm"));
}

void setLocalDays(HistoryFilter &filter, QDate first, QDate last, const QTimeZone &zone)
{
    // Whole local days: from is midnight at the start of first, and until is the midnight after
    // last, which matches the exclusive until. For example, first = last gives one day, 24 hours
    // long, or 23 or 25 hours across a daylight-saving change. An invalid date leaves that bound
    // open.
    filter.from = first.isValid() ? QDateTime(first, QTime(0, 0), zone).toUTC() : QDateTime();
    filter.until = last.isValid() ? QDateTime(last.addDays(1), QTime(0, 0), zone).toUTC() : QDateTime();
}

// --- the store ---

HistoryStore::HistoryStore(const QString &folder, const NumberFormat &format)
    : m_folder(folder)
    , m_path(folder + historyFileName)
    , m_format(format)
{
    // The counter is shared by all stores and gives each its own connection name, so two stores
    // never replace each other's registered connection. It is atomic so stores built on different
    // threads still get distinct numbers.
    static std::atomic<int> connections = 0;
    m_connection = QStringLiteral("tiskal-historia-%1").arg(++connections);
}

HistoryStore::~HistoryStore()
{
    closeConnection();
}

bool HistoryStore::openConnection()
{
    if (m_open)
        return true;
    if (!QSqlDatabase::isDriverAvailable(driver))
        return false;
    {
        // The handle lives only in this block, so it is destroyed before removeDatabase, which Qt
        // warns about while a handle is still in use.
        QSqlDatabase db = QSqlDatabase::addDatabase(driver, m_connection);
        db.setDatabaseName(m_path);
        db.setConnectOptions(connectOptions);
        m_open = db.open();
        if (m_open) {
            QSqlQuery query(db);
            // SQLite enforces foreign keys only when each connection turns them on; remove relies
            // on this for ON DELETE CASCADE.
            query.exec(QStringLiteral("PRAGMA foreign_keys = ON"));
        }
    }
    if (!m_open)
        QSqlDatabase::removeDatabase(m_connection);
    return m_open;
}

void HistoryStore::closeConnection()
{
    if (!m_open)
        return;
    // The false argument fetches the handle without opening the database again.
    QSqlDatabase::database(m_connection, false).close();
    QSqlDatabase::removeDatabase(m_connection);
    m_open = false;
}

HistoryFileState HistoryStore::inspect()
{
    // A missing file is not opened, because opening would create it. Any connection still held to
    // a file deleted since then is dropped.
    if (!QFileInfo::exists(m_path)) {
        closeConnection();
        return HistoryFileState::Missing;
    }
    if (!openConnection())
        return HistoryFileState::Unavailable;
    HistoryFileState state = HistoryFileState::Unavailable;
    {
        QSqlDatabase db = QSqlDatabase::database(m_connection, false);
        state = inspectDatabase(db).state;
    }
    // A file this program will not read is not held open.
    if (state != HistoryFileState::Readable && state != HistoryFileState::Empty)
        closeConnection();
    return state;
}

HistoryFileState HistoryStore::state()
{
    return inspect();
}

std::optional<HistoryMessage> HistoryStore::readableOrMessage(HistoryFileState state) const
{
    const QString file = pathText(m_path);
    switch (state) {
    case HistoryFileState::Missing:
    case HistoryFileState::Empty:
    case HistoryFileState::Readable:
        return std::nullopt;
    case HistoryFileState::Corrupt:
        // This is the only state that offers a move. The name shown is the first one moveAside
        // tries for today; if that name is taken, moveAside adds -2, -3 and so on.
        return cautionMessage(
            QStringLiteral("Plik historii pomiarów %1 jest uszkodzony i nie da się go odczytać; "
                           "Tiskal niczego w nim nie zmieni.\n\n"
                           "Przenieść go jako %2 i zacząć nową historię?")
                .arg(file, QFileInfo(m_path).fileName() + movedAsideMark +
                               QDate::currentDate().toString(Qt::ISODate)),
            true);
    case HistoryFileState::Foreign:
        return cautionMessage(
            QStringLiteral("Plik %1 nie jest historią pomiarów programu Tiskal (to baza danych "
                           "innego programu); Tiskal niczego w nim nie zmieni.")
                .arg(file));
    case HistoryFileState::Newer:
        return cautionMessage(
            QStringLiteral("Plik historii pomiarów %1 zapisała nowsza wersja programu Tiskal; "
                           "ta wersja nie umie go odczytać i niczego w nim nie zmieni.")
                .arg(file));
    case HistoryFileState::Unavailable:
        return cautionMessage(
            QStringLiteral("Nie udało się odczytać historii pomiarów z pliku %1").arg(file));
    }
    return std::nullopt;
}

std::optional<HistoryMessage> HistoryStore::readProblem()
{
    return readableOrMessage(inspect());
}

bool HistoryStore::readable()
{
    return inspect() == HistoryFileState::Readable;
}

std::optional<HistoryMessage> HistoryStore::record(const Measurement &measurement)
{
    // Nothing entered: nothing is written and no file is created.
    if (!measurement.entered)
        return nothingToRecordMessage();
    const HistoryFileState before = inspect();
    switch (before) {
    case HistoryFileState::Corrupt:
    case HistoryFileState::Foreign:
    case HistoryFileState::Newer:
        // Files this program will not change get the same message as when reading them.
        return readableOrMessage(before);
    case HistoryFileState::Unavailable:
        return writeFailedMessage();
    case HistoryFileState::Missing:
        // The first measurement makes the file (and the settings folder, when the settings
        // have never been saved).
        if (!QDir().mkpath(m_folder) || !openConnection())
            return writeFailedMessage();
        break;
    case HistoryFileState::Empty:
    case HistoryFileState::Readable:
        break;
    }
    const std::optional<HistoryMessage> failure = recordInto(measurement);
    // The cleanup runs only when this call created the file and it still holds no table, so a file
    // another program has filled since then stays.
    if (failure && before == HistoryFileState::Missing && inspect() == HistoryFileState::Empty) {
        // The file this call began is left without a table: gone again, as it was.
        closeConnection();
        QFile::remove(m_path);
        // The shared-memory file is deleted as well, since nothing remains for it to index.
        for (const QString &suffix : companionSuffixes + QStringList{sharedMemorySuffix})
            QFile::remove(m_path + suffix);
    }
    return failure;
}

std::optional<HistoryMessage> HistoryStore::recordInto(const Measurement &measurement)
{
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    QSqlQuery query(db);
    // The write-ahead log lets the history window read while another program records; it is
    // a lasting property of the file, set once.
    if (query.exec(QStringLiteral("PRAGMA journal_mode")) && query.next() &&
        query.value(0).toString().compare(u"wal", Qt::CaseInsensitive) != 0)
        query.exec(QStringLiteral("PRAGMA journal_mode = WAL"));
    query.finish();

    // IMMEDIATE takes the write lock at once (waiting for another writer up to the busy
    // timeout), so the file cannot change between the version check and the insert.
    if (!query.exec(QStringLiteral("BEGIN IMMEDIATE")))
        return writeFailedMessage();
    // Rolls back, then hands the message on, so every exit after BEGIN releases the write lock.
    const auto fail = [&db](std::optional<HistoryMessage> message) {
        QSqlQuery rollback(db);
        rollback.exec(QStringLiteral("ROLLBACK"));
        return message;
    };

    // The file is inspected again under the lock, because another program may have created,
    // migrated or filled it since inspect().
    const Inspection inspection = inspectDatabase(db);
    switch (inspection.state) {
    case HistoryFileState::Empty:
    case HistoryFileState::Readable:
        // Empty is version 0, so migrate builds the tables and the indexes. A Readable file at
        // version 1 gets only the indexes.
        if (inspection.version < currentVersion && !migrate(db, inspection.version))
            return fail(writeFailedMessage());
        break;
    case HistoryFileState::Unavailable:
        return fail(writeFailedMessage());
    // Corrupt, Foreign or Newer: the matching message is returned, and nothing is written.
    default:
        return fail(readableOrMessage(inspection.state));
    }

    // A measurement with no save time is stamped with the current time in UTC.
    const QDateTime saved = measurement.saved.isValid() ? measurement.saved : QDateTime::currentDateTimeUtc();
    QSqlQuery insert(db);
    insert.prepare(QStringLiteral(
        "INSERT INTO pomiar (rodzaj, zapisano, opis, data, maszyna, farba) VALUES (?, ?, ?, ?, ?, ?)"));
    // textVariant turns any null string into empty text, because every column of pomiar is NOT
    // NULL.
    for (const QString &text : {kindCode(measurement.kind), savedCode(saved), measurement.opis,
                                measurement.data, measurement.maszyna, measurement.farba})
        insert.addBindValue(textVariant(text));
    if (!insert.exec())
        return fail(writeFailedMessage());
    // The new measurement's rowid, which each value row below refers to.
    const qint64 id = insert.lastInsertId().toLongLong();

    QSqlQuery value(db);
    value.prepare(QStringLiteral("INSERT INTO wartosc (pomiar, nazwa, tekst, liczba) VALUES (?, ?, ?, ?)"));
    // The values are bound by position and bound again on each pass. liczba holds the number the
    // text shows in m_format, or NULL when shownNumber finds none; trend reads only the non-null
    // ones.
    for (const MeasuredValue &each : measurement.values) {
        value.bindValue(0, id);
        value.bindValue(1, each.name);
        value.bindValue(2, textVariant(each.text));
        value.bindValue(3, numberVariant(shownNumber(each.text, m_format)));
        if (!value.exec())
            return fail(writeFailedMessage());
    }
    value.finish();
    QSqlQuery commit(db);
    if (!commit.exec(QStringLiteral("COMMIT")))
        return fail(writeFailedMessage());
    return std::nullopt;
}

std::optional<HistoryMessage> HistoryStore::moveAside(QDate today)
{
    // Only a file that inspect finds Corrupt is moved. In any other state the file stays where it
    // is and no message is returned.
    if (inspect() != HistoryFileState::Corrupt)
        return std::nullopt;
    closeConnection();
    const QString base = m_path + movedAsideMark + today.toString(Qt::ISODate);
    QString target = base;
    // A name counts as taken if the file or any of its companions exists, so a moved file never
    // lands beside another file's log.
    const auto taken = [](const QString &path) {
        if (QFileInfo::exists(path))
            return true;
        for (const QString &suffix : companionSuffixes) {
            if (QFileInfo::exists(path + suffix))
                return true;
        }
        return false;
    };
    // The bare base is tried first, then base-2, base-3 and so on; with base and base-2 both
    // taken, the loop settles on base-3.
    for (int n = 2; taken(target); ++n)
        target = base + QStringLiteral("-%1").arg(n);
    // The main file moves first. If that fails, nothing has moved and the message is returned.
    if (!QFile::rename(m_path, target))
        return cautionMessage(QStringLiteral("Nie udało się przenieść pliku %1").arg(pathText(m_path)));
    // The log and journal follow under the same suffixes, so SQLite pairs them with the moved
    // file; a failed rename here is not reported.
    for (const QString &suffix : companionSuffixes) {
        if (QFileInfo::exists(m_path + suffix))
            QFile::rename(m_path + suffix, target + suffix);
    }
    // The shared-memory index is rebuilt by SQLite, so it is deleted rather than moved.
    QFile::remove(m_path + sharedMemorySuffix);
    return std::nullopt;
}

// --- reading ---

QList<HistoryRow> HistoryStore::rows(const HistoryFilter &filter, const HistorySort &sort,
                                     const std::optional<HistoryRow> &after, int limit)
{
    QList<HistoryRow> rows;
    // readable() inspects the file again, so a file that went missing or changed between pages
    // gives no rows.
    if (!readable())
        return rows;
    const QString key = sortExpression(sort.column);
    const QString order = direction(sort.order);
    Conditions conditions = conditionsOf(filter);
    if (after) {
        // Keyset paging: the row-value comparison continues strictly after the last row's (sort
        // key, id), using > for ascending and < for descending to match ORDER BY key, id in one
        // direction. Ties in the key are split by id, so no row is skipped or repeated.
        conditions.sql << QStringLiteral("(%1, p.id) %2 (?, ?)")
                              .arg(key, sort.order == Qt::AscendingOrder ? QStringLiteral(">")
                                                                         : QStringLiteral("<"));
        conditions.values << after->sortKey << after->id;
    }
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    query.setForwardOnly(true);
    // The key is selected as column 7, so each row carries the value the next page compares
    // against.
    query.prepare(QStringLiteral("SELECT p.id, p.zapisano, p.rodzaj, p.maszyna, p.farba, p.opis, %1, %2 "
                                 "FROM pomiar p%3 ORDER BY %2 %4, p.id %4 LIMIT ?")
                      .arg(summaryExpression(), key, conditions.where(), order));
    conditions.bind(query);
    // LIMIT is the last placeholder, so its value is bound after the conditions and the cursor
    // values.
    query.addBindValue(limit);
    if (!query.exec())
        return rows;
    while (query.next()) {
        HistoryRow row;
        row.id = query.value(0).toLongLong();
        row.saved = savedFromCode(query.value(1).toString());
        // A kind code this program doesn't know is shown as Tone.
        row.kind = kindFromCode(query.value(2).toString()).value_or(MeasurementKind::Tone);
        row.maszyna = query.value(3).toString();
        row.farba = query.value(4).toString();
        row.opis = query.value(5).toString();
        row.summary = query.value(6).toString();
        row.sortKey = query.value(7);
        rows << row;
    }
    return rows;
}

std::optional<Measurement> HistoryStore::measurement(qint64 id)
{
    if (!readable())
        return std::nullopt;
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    QSqlQuery query(db);
    query.setForwardOnly(true);
    query.prepare(
        QStringLiteral("SELECT rodzaj, zapisano, opis, data, maszyna, farba FROM pomiar WHERE id = ?"));
    query.addBindValue(id);
    if (!query.exec() || !query.next())
        return std::nullopt;
    const std::optional<MeasurementKind> kind = kindFromCode(query.value(0).toString());
    // Unlike the table rows, an unknown kind yields no measurement at all.
    if (!kind)
        return std::nullopt;
    Measurement measurement;
    measurement.kind = *kind;
    measurement.saved = savedFromCode(query.value(1).toString());
    measurement.opis = query.value(2).toString();
    measurement.data = query.value(3).toString();
    measurement.maszyna = query.value(4).toString();
    measurement.farba = query.value(5).toString();
    measurement.entered = true;
    query.finish();

    // rowid follows insertion order, so the values come back in the order they were recorded.
    query.prepare(QStringLiteral("SELECT nazwa, tekst, liczba FROM wartosc WHERE pomiar = ? ORDER BY rowid"));
    query.addBindValue(id);
    if (!query.exec())
        return std::nullopt;
    while (query.next())
        measurement.values << MeasuredValue{query.value(0).toString(), query.value(1).toString(),
                                            numberOf(query.value(2))};
    return measurement;
}

QList<Measurement> HistoryStore::measurements(const HistoryFilter &filter, const HistorySort &sort)
{
    QList<Measurement> measurements;
    if (!readable())
        return measurements;
    const Conditions conditions = conditionsOf(filter);
    const QString order = direction(sort.order);
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    query.setForwardOnly(true);
    // A single joined pass: ordering by p.id right after the sort key keeps each measurement's
    // rows together, and w.rowid keeps its values in recorded order.
    query.prepare(QStringLiteral("SELECT p.id, p.rodzaj, p.zapisano, p.opis, p.data, p.maszyna, p.farba, "
                                 "w.nazwa, w.tekst, w.liczba "
                                 "FROM pomiar p LEFT JOIN wartosc w ON w.pomiar = p.id%1 "
                                 "ORDER BY %2 %3, p.id %3, w.rowid")
                      .arg(conditions.where(), sortExpression(sort.column), order));
    conditions.bind(query);
    if (!query.exec())
        return measurements;
    // -1 matches no stored id, so the first row always starts a new measurement.
    qint64 current = -1;
    while (query.next()) {
        const qint64 id = query.value(0).toLongLong();
        if (id != current) {
            current = id;
            Measurement measurement;
            measurement.kind = kindFromCode(query.value(1).toString()).value_or(MeasurementKind::Tone);
            measurement.saved = savedFromCode(query.value(2).toString());
            measurement.opis = query.value(3).toString();
            measurement.data = query.value(4).toString();
            measurement.maszyna = query.value(5).toString();
            measurement.farba = query.value(6).toString();
            measurement.entered = true;
            measurements << measurement;
        }
        // A measurement without values gives one row with NULL value columns; the measurement is
        // kept but gets no value.
        if (!query.value(7).isNull())
            measurements.last().values << MeasuredValue{query.value(7).toString(), query.value(8).toString(),
                                                        numberOf(query.value(9))};
    }
    return measurements;
}

QStringList HistoryStore::distinctValues(const QString &column)
{
    QStringList values;
    if (!readable())
        return values;
    // One index step per value (the indexes of the filters start with the column), so the
    // lists cost as much for a hundred thousand measurements as for a hundred.
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    query.setForwardOnly(true);
    // Each step takes the next larger value from the index, and the recursion ends when min()
    // returns NULL. Empty strings are left out: for example, '', 'A', 'A', 'B' give A and B.
    if (!query.exec(QStringLiteral("WITH RECURSIVE wartosci (v) AS ("
                                   "SELECT (SELECT min(%1) FROM pomiar WHERE %1 > '') "
                                   "UNION ALL "
                                   "SELECT (SELECT min(%1) FROM pomiar WHERE %1 > wartosci.v) FROM wartosci "
                                   "WHERE wartosci.v IS NOT NULL) "
                                   "SELECT v FROM wartosci WHERE v IS NOT NULL")
                        .arg(column)))
        return values;
    while (query.next())
        values << query.value(0).toString();
    return values;
}

QStringList HistoryStore::recordedMachines()
{
    return distinctValues(QStringLiteral("maszyna"));
}

QStringList HistoryStore::recordedInks()
{
    return distinctValues(QStringLiteral("farba"));
}

QList<TrendPoint> HistoryStore::trend(const HistoryFilter &filter, MeasurementKind kind,
                                      const QString &valueName, int limit)
{
    QList<TrendPoint> points;
    if (!readable())
        return points;
    HistoryFilter ofKind = filter;
    // A filter fixed to another kind can match nothing; otherwise the kind is set to the one asked
    // for.
    if (ofKind.kind && *ofKind.kind != kind)
        return points;
    ofKind.kind = kind;
    Conditions conditions = conditionsOf(ofKind);
    // Only values that carry a number become points.
    conditions.sql << QStringLiteral("w.liczba IS NOT NULL");
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT p.zapisano, w.liczba FROM pomiar p "
                                 "JOIN wartosc w ON w.pomiar = p.id AND w.nazwa = ?%1 "
                                 "ORDER BY p.zapisano DESC, p.id DESC LIMIT ?")
                      .arg(conditions.where()));
    // The name's placeholder comes before the WHERE placeholders in the SQL, so it is bound first.
    query.addBindValue(valueName);
    conditions.bind(query);
    query.addBindValue(limit);
    if (!query.exec())
        return points;
    // The newest points arrive first, and prepend reverses them; for example, with limit 3 and
    // five stored points, the three newest come out oldest first.
    while (query.next())
        points.prepend(TrendPoint{savedFromCode(query.value(0).toString()), query.value(1).toDouble()});
    return points;
}

std::optional<HistoryMessage> HistoryStore::remove(const QList<qint64> &ids)
{
    const HistoryFileState state = inspect();
    // Only a Readable file is changed. Missing or Empty gives no message, because there is nothing
    // to delete.
    if (state != HistoryFileState::Readable)
        return readableOrMessage(state);
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    const HistoryMessage failed = cautionMessage(QStringLiteral("Nie udało się usunąć pomiarów z historii"));
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("BEGIN IMMEDIATE")))
        return failed;
    // Their values go with them (ON DELETE CASCADE).
    query.prepare(QStringLiteral("DELETE FROM pomiar WHERE id = ?"));
    for (const qint64 id : ids) {
        query.bindValue(0, id);
        if (!query.exec()) {
            // A failing delete undoes every earlier delete in the same call.
            QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
            return failed;
        }
    }
    // A rollback after a failed commit releases the transaction if it is still open.
    if (!QSqlQuery(db).exec(QStringLiteral("COMMIT"))) {
        QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
        return failed;
    }
    return std::nullopt;
}

} // namespace tiskal
