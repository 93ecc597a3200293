/*
 * Maps each measurement kind to the code the history file stores and the caption the history
 * window shows, and builds and reads a measurement's list of values. kindCode() and kindCaption()
 * index one table by the enum's value, and kindFromCode() searches the same table.
 */
#include "history/measurement.h"

namespace tiskal {

namespace {

struct KindNames
{
    MeasurementKind kind;
    const char16_t *code;
    const char16_t *caption;
};

constexpr std::array<KindNames, 3> kindNames = {{
    {MeasurementKind::Tone, u"tony", u"wartości tonalne"},
    {MeasurementKind::Ink, u"farby", u"parametry farb"},
    {MeasurementKind::Colour, u"barwa", u"pomiar barwy"},
}};

const KindNames &namesOf(MeasurementKind kind)
{
    // Indexes by the enum's underlying value, so the table rows must stay in the enum's order
    // Tone, Ink, Colour.
    return kindNames[static_cast<std::size_t>(kind)];
}

} // namespace

QString kindCode(MeasurementKind kind)
{
    return QString::fromUtf16(namesOf(kind).code);
}

std::optional<MeasurementKind> kindFromCode(QStringView code)
{
    for (const KindNames &names : kindNames) {
        if (code == QStringView(names.code))
            return names.kind;
    }
    // A code that matches no row gives no kind.
    return std::nullopt;
}

QString kindCaption(MeasurementKind kind)
{
    return QString::fromUtf16(namesOf(kind).caption);
}

void Measurement::add(const QString &name, const QString &text, bool entry)
{
    if (text.isEmpty())
        return;
    values.append(MeasuredValue{name, text, std::nullopt});
    // Once any typed value is added the flag stays set, and later values added without `entry`
    // never clear it.
    entered = entered || entry;
}

QString Measurement::text(QStringView name) const
{
    for (const MeasuredValue &value : values) {
        // When a name repeats, the first value with that name is returned.
        if (value.name == name)
            return value.text;
    }
    return QString();
}

std::optional<double> shownNumber(const QString &text, const NumberFormat &format)
{
    const QStringView percent = u"%";
    // A percent sign is passed as the suffix only when it ends the text, so "78,6%" is read with
    // "%" and "3,5" with no suffix.
    return parseShown(text, text.endsWith(percent) ? percent : QStringView(), format);
}

} // namespace tiskal
