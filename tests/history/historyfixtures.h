#pragma once
// Measurements for the history tests, and a look into a history file past the store.

#include "history/measurement.h"

#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QTimeZone>
#include <QVariant>

#include <array>
#include <utility>

namespace tiskal::test {

// Noon is the default hour, so a date-only call stays inside the same calendar day in zones a few
// hours from UTC: utc(2024, 3, 1) is 12:00 UTC, which is 13:00 in Warsaw.
inline QDateTime utc(int year, int month, int day, int hour = 12, int minute = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute), QTimeZone::utc());
}

/// A measurement with its job fields and no value yet.
inline Measurement jobMeasurement(MeasurementKind kind, const QString &opis, const QDateTime &saved,
                                  const QString &maszyna, const QString &farba)
{
    Measurement measurement;
    measurement.kind = kind;
    measurement.saved = saved;
    measurement.opis = opis;
    measurement.maszyna = maszyna;
    measurement.farba = farba;
    return measurement;
}

/// A tone measurement with the given second-patch increases (C, M, Y, K) as shown.
inline Measurement toneMeasurement(const QString &opis, const QDateTime &saved,
                                   const std::array<QString, 4> &increases = {"+18%", "+17%", "+15%", "+20%"})
{
    // Every tone measurement is on Heidelberg with Huber ink unless a test changes it, and the
    // filter, sort and list tests count on this.
    Measurement measurement = jobMeasurement(MeasurementKind::Tone, opis, saved, "Heidelberg", "Huber");
    measurement.data = QStringLiteral("17.05.2024");
    measurement.add(QStringLiteral("Label5"), QStringLiteral("40%"));
    measurement.add(QStringLiteral("txtC100in"), QStringLiteral("1,45"), true);
    const std::array<QString, 4> letters = {"C", "M", "Y", "K"};
    // Makes the four labels lblC80pout to lblK80pout, each taking the increase at the same index.
    // With the default list, lblC80pout is "+18%" and lblK80pout is "+20%", and the summary tests
    // read them back in this C, M, Y, K order.
    for (std::size_t colour = 0; colour < 4; ++colour)
        measurement.add(QStringLiteral("lbl") + letters[colour] + QStringLiteral("80pout"),
                        increases[colour]);
    measurement.add(QStringLiteral("lblCkon"), QStringLiteral("33%"));
    measurement.add(QStringLiteral("tony/wzor"), QStringLiteral("murray-davies"));
    return measurement;
}

inline Measurement inkMeasurement(const QString &opis, const QDateTime &saved)
{
    // Ink parameters are on Heidelberg with Siegwerk ink. The last value, "-", is a text that
    // shows no number.
    Measurement measurement = jobMeasurement(MeasurementKind::Ink, opis, saved, "Heidelberg", "Siegwerk");
    measurement.add(QStringLiteral("cmbkoldr"), QStringLiteral("CMY"));
    measurement.add(QStringLiteral("lblMM"), QStringLiteral("1,40"), true);
    measurement.add(QStringLiteral("lbl1M"), QStringLiteral("1,6"), true);
    measurement.add(QStringLiteral("lblprzCM"), QStringLiteral("78,6%"));
    measurement.add(QStringLiteral("lblprzCY"), QStringLiteral("80,1%"));
    measurement.add(QStringLiteral("lblprzMY"), QStringLiteral("-"));
    return measurement;
}

inline Measurement colourMeasurement(const QString &opis, const QDateTime &saved)
{
    // The colour measurement is on Roland with Huber ink. lblcel_1 holds three numbers in one
    // text, and lblzgodnosc is the text the tests expect as this kind's summary.
    Measurement measurement = jobMeasurement(MeasurementKind::Colour, opis, saved, "Roland", "Huber");
    measurement.add(QStringLiteral("cbowzorzec"), QStringLiteral("ISO 12647-2 PC1 (FOGRA51)"));
    measurement.add(QStringLiteral("txtL_1"), QStringLiteral("56,1"), true);
    measurement.add(QStringLiteral("lblcel_1"), QStringLiteral("56,1  -34,9  -52,5"));
    measurement.add(QStringLiteral("lbldE_1"), QStringLiteral("3,5"));
    measurement.add(QStringLiteral("lblzgodnosc"), QStringLiteral("w tolerancji: 4 z 5"));
    measurement.add(QStringLiteral("barwa/wzor"), QStringLiteral("de00"));
    return measurement;
}

/// A connection of its own to a database file, closed with the object.
class RawDatabase
{
public:
    // Each instance takes the next number from counter, so the first is "test-raw-1" and two
    // RawDatabase objects on one file never share a connection name.
    explicit RawDatabase(const QString &path)
        : m_name(QStringLiteral("test-raw-%1").arg(++counter()))
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        db.setDatabaseName(path);
        db.open();
    }
    ~RawDatabase()
    {
        // The handle from database() is a temporary that is gone by the end of this statement, so
        // no copy of the connection is alive when removeDatabase drops it, which Qt would
        // otherwise warn about.
        QSqlDatabase::database(m_name, false).close();
        QSqlDatabase::removeDatabase(m_name);
    }
    RawDatabase(const RawDatabase &) = delete;
    RawDatabase &operator=(const RawDatabase &) = delete;

    // Passing false returns the named connection without opening it again if it was closed.
    QSqlDatabase db() const { return QSqlDatabase::database(m_name, false); }
    bool exec(const QString &statement) const
    {
        QSqlQuery query(db());
        return query.exec(statement);
    }
    // Gives the first column of the first row, or an invalid QVariant when the statement fails or
    // yields no row; toInt() on that gives 0.
    QVariant value(const QString &statement) const
    {
        QSqlQuery query(db());
        if (!query.exec(statement) || !query.next())
            return QVariant();
        return query.value(0);
    }

private:
    // A function-local static shared by every RawDatabase in the process, so names keep growing
    // for the whole test run.
    static int &counter()
    {
        static int count = 0;
        return count;
    }
    QString m_name;
};

} // namespace tiskal::test
