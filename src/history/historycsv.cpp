/*
 * Turns measurements into CSV bytes in two passes. The first gives each value name a column in the
 * order the names first appear. The second writes the head line, then one line per measurement
 * with each value in its name's column. Every field passes through field() for quoting. Numbers
 * are written with a decimal comma.
 */
#include "history/historycsv.h"

#include <QHash>
#include <QStringList>

namespace tiskal {

namespace {

const QByteArray byteOrderMark = QByteArrayLiteral("\xEF\xBB\xBF");
const QString lineEnd = QStringLiteral("\r\n");
const QChar separator = u';';
const NumberFormat decimalComma{QStringLiteral(","), QString()};

QString field(QString text)
{
    // A field is quoted only when it needs quoting: a;b becomes "a;b", and say "x" becomes "say
    // ""x""".
    if (!text.contains(separator) && !text.contains(u'"') && !text.contains(u'\n') && !text.contains(u'\r'))
        return text;
    text.replace(u'"', QStringLiteral("\"\""));
    return u'"' + text + u'"';
}

QString cell(const MeasuredValue &value)
{
    // -0 (a shown "-0%") is written as 0.
    return value.number ? plainNumber(*value.number + 0.0, decimalComma) : value.text;
}

} // namespace

QByteArray historyCsv(const QList<Measurement> &measurements, const QTimeZone &zone)
{
    QStringList names;
    QHash<QString, qsizetype> columns;
    for (const Measurement &measurement : measurements) {
        for (const MeasuredValue &value : measurement.values) {
            // A name met again in a later measurement keeps the column it was first given.
            if (!columns.contains(value.name)) {
                columns.insert(value.name, names.size());
                names << value.name;
            }
        }
    }

    QStringList head = {QStringLiteral("zapisano"), QStringLiteral("rodzaj"),  QStringLiteral("opis"),
                        QStringLiteral("data"),     QStringLiteral("maszyna"), QStringLiteral("farba")};
    const qsizetype fixed = head.size();
    QString text;
    const auto addLine = [&text](const QStringList &fields) {
        QStringList quoted;
        quoted.reserve(fields.size());
        for (const QString &each : fields)
            quoted << field(each);
        text += quoted.join(separator) + lineEnd;
    };
    addLine(head + names);
    for (const Measurement &measurement : measurements) {
        // The line starts as that many empty strings. With value columns C and K, a measurement
        // holding only K leaves column 6 empty and fills column 7.
        QStringList line(fixed + names.size());
        line[0] = measurement.saved.toTimeZone(zone).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        line[1] = kindCode(measurement.kind);
        line[2] = measurement.opis;
        line[3] = measurement.data;
        line[4] = measurement.maszyna;
        line[5] = measurement.farba;
        // If one measurement holds a name twice, the later value overwrites the earlier in the
        // same column.
        for (const MeasuredValue &value : measurement.values)
            line[fixed + columns.value(value.name)] = cell(value);
        addLine(line);
    }
    // The byte order mark is added to the encoded bytes, in front of the head line.
    return byteOrderMark + text.toUtf8();
}

} // namespace tiskal
