#pragma once
// The measurement history: every recorded measurement kept in the SQLite file "pomiary.sqlite"
// in the settings folder, read back for the history window, its trend chart and the CSV export.
//
// Windows hand a Measurement to record(); the history window reads pages of HistoryRow through
// rows(), a stored measurement through measurement(), and series through trend(). Every failure
// comes back as a HistoryMessage for the caller to show: the history never stops a calculator
// and never loses what the file held. The file is made by the first recorded measurement only;
// reading a history that does not exist finds nothing and makes nothing. A file that is not a
// readable Tiskal history (corrupt, another program's database, a newer version's) is never
// written to; a corrupt one may be moved aside on the user's word (moveAside()).
//
// Schema (PRAGMA user_version):
//   1  pomiar(id, rodzaj, zapisano, opis, data, maszyna, farba)
//      wartosc(pomiar, nazwa, tekst, liczba), one value per name and measurement
//   2  indexes for the history window's filters, each ending in zapisano so that a filtered
//      page comes straight from its index, newest first
// migrate() brings any earlier version up to the current one inside the transaction of the
// measurement being recorded.

#include "history/measurement.h"
#include "shell/numbers.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTimeZone>
#include <QVariant>

#include <optional>

namespace tiskal {

inline const QString historyFileName = QStringLiteral("pomiary.sqlite");

/// The rows the history window reads at a time, as the user scrolls.
inline constexpr int historyPageSize = 100;

/// A message for the user, decided here and shown by the window through the workspace's
/// message boxes.
struct HistoryMessage
{
    QString title;
    QString text;
    /// A Yes/No question: Yes moves the corrupt file aside (moveAside()) and starts a new
    /// history; No changes nothing.
    bool offersMoveAside = false;

    friend bool operator==(const HistoryMessage &, const HistoryMessage &) = default;
};

/// What the history file is now.
enum class HistoryFileState {
    Missing,     // no file: nothing recorded yet
    Empty,       // an SQLite file without any table (one being made); the first record fills it
    Readable,    // a Tiskal history of this or an earlier version
    Corrupt,     // not an SQLite database, or a damaged one
    Foreign,     // another program's database
    Newer,       // a history written by a newer Tiskal
    Unavailable, // cannot be opened or read now (no permission, locked)
};

/// The rows a history window shows: every bound given must hold.
struct HistoryFilter
{
    std::optional<MeasurementKind> kind;
    std::optional<QString> maszyna;
    std::optional<QString> farba;
    /// Recorded at or after `from` and before `until` (UTC).
    QDateTime from;
    QDateTime until;

    friend bool operator==(const HistoryFilter &, const HistoryFilter &) = default;
};

/// The bounds of the days `first` to `last` (both included) of `zone`, for HistoryFilter.
void setLocalDays(HistoryFilter &filter, QDate first, QDate last,
                  const QTimeZone &zone = QTimeZone::systemTimeZone());

/// The columns of the history table, in their order.
enum class HistoryColumn { Saved, Kind, Machine, Ink, Description, Summary };
inline constexpr int historyColumnCount = 6;

struct HistorySort
{
    HistoryColumn column = HistoryColumn::Saved;
    Qt::SortOrder order = Qt::DescendingOrder;
};

/// One row of the history table.
struct HistoryRow
{
    qint64 id = 0;
    QDateTime saved; // UTC
    MeasurementKind kind = MeasurementKind::Tone;
    QString maszyna;
    QString farba;
    QString opis;
    /// Tone: the four second-patch increases ("C +18 M +17 Y +15 K +20"); ink: the three
    /// trappings ("C+M 78,6 C+Y 80,1 M+Y 75,0"); colour: the count in tolerance.
    QString summary;
    /// The row's value in the sorted column; the next page starts after it.
    QVariant sortKey;
};

/// A point of a trend: a recorded number at its time.
struct TrendPoint
{
    QDateTime saved; // UTC
    double value = 0;

    friend bool operator==(const TrendPoint &, const TrendPoint &) = default;
};

class HistoryStore
{
public:
    /// The history in `folder` (ending with "/"); shown texts are read back with `format`.
    HistoryStore(const QString &folder, const NumberFormat &format);
    ~HistoryStore();
    HistoryStore(const HistoryStore &) = delete;
    HistoryStore &operator=(const HistoryStore &) = delete;

    QString path() const { return m_path; }
    /// The name of this history's database connection, unique in the process.
    QString connectionName() const { return m_connection; }

    HistoryFileState state();
    /// Why the history cannot be read, or nothing when it can (a missing file reads as empty).
    std::optional<HistoryMessage> readProblem();

    /// Records `measurement` in one transaction, at its time or, when that is invalid, now.
    /// Nothing when it is recorded; otherwise why not, the file left as it was.
    std::optional<HistoryMessage> record(const Measurement &measurement);

    /// Moves a corrupt file aside as "pomiary.sqlite.uszkodzony-<today>" (with its write-ahead
    /// log), so the next record starts a new history. Nothing when it was moved.
    std::optional<HistoryMessage> moveAside(QDate today = QDate::currentDate());

    // --- reading: a history that cannot be read reads as empty ---
    /// Up to `limit` rows in the order of `sort`, after the row `after` when given.
    QList<HistoryRow> rows(const HistoryFilter &filter, const HistorySort &sort,
                           const std::optional<HistoryRow> &after, int limit);
    /// A stored measurement with its values in their recorded order.
    std::optional<Measurement> measurement(qint64 id);
    /// Every measurement of the filter, in the order of `sort`.
    QList<Measurement> measurements(const HistoryFilter &filter, const HistorySort &sort);
    /// The machines and inks recorded, sorted, without the empty one.
    QStringList recordedMachines();
    QStringList recordedInks();
    /// The newest `limit` numbers recorded under `valueName` by measurements of `kind` in the
    /// filter, oldest first.
    QList<TrendPoint> trend(const HistoryFilter &filter, MeasurementKind kind, const QString &valueName,
                            int limit);

    /// Deletes the measurements in one transaction. Nothing when they are gone.
    std::optional<HistoryMessage> remove(const QList<qint64> &ids);

private:
    bool openConnection();
    void closeConnection();
    HistoryFileState inspect();
    std::optional<HistoryMessage> readableOrMessage(HistoryFileState state) const;
    bool readable();
    std::optional<HistoryMessage> recordInto(const Measurement &measurement);
    QStringList distinctValues(const QString &column);

    QString m_folder;
    QString m_path;
    NumberFormat m_format;
    QString m_connection;
    bool m_open = false;
};

// --- messages ---
/// "Brak pomiarów do zapamiętania"
HistoryMessage nothingToRecordMessage();
/// "Nie udało się zapisać pomiaru w historii"
HistoryMessage writeFailedMessage();

/// The recorded time as the history window shows it, in `zone`: "2024-05-17 14:03".
QString savedText(const QDateTime &saved, const QTimeZone &zone = QTimeZone::systemTimeZone());

} // namespace tiskal
