#pragma once
// The unit converter: lengths in millimetres, centimetres, inches and Didot points (0.376 mm),
// and screen rulings in lines per centimetre, lines per inch and as the screen period in mm.
//
// The user edits one field; przelicz() reads that field's text and returns the texts of the
// other fields of its group, and for a length also the backgrounds of the four length fields.
// Each output is computed into one working value: a result that cannot be computed (no number,
// division by zero, overflow) leaves the working value as it stands, and the target receives
// that value all the same. A working value that never got a value is written as the empty text.

#include "shell/numbers.h"

#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

namespace tiskal {

/// The seven fields of the converter: the four lengths, then the ruling group.
enum class ConverterField { Mm, Cm, Cale, Punkty, Lcm, Lcal, Stala };

enum class Background { White, Red };

struct WrittenText
{
    ConverterField field;
    QString text;

    friend bool operator==(const WrittenText &, const WrittenText &) = default;
};

struct FieldBackground
{
    ConverterField field;
    Background background;

    friend bool operator==(const FieldBackground &, const FieldBackground &) = default;
};

struct Conversion
{
    QList<WrittenText> texts;           // the other fields of the edited field's group, in the order written
    QList<FieldBackground> backgrounds; // the four length fields after a length conversion; none for a ruling
};

/// The texts of the four length fields as they stand after a conversion.
struct LengthTexts
{
    QString mm;
    QString cm;
    QString cale;
    QString punkty;
};

/// Converts from the edited field's text into the other fields of its group.
Conversion przelicz(ConverterField edited, QStringView text, const NumberFormat &format);

/// The text of a length working value: "0.0###", or the empty text while it has no value.
QString formatuj(std::optional<double> working, const NumberFormat &format);

/// Red for a length text longer than 10 characters, white otherwise; for the centimetre,
/// millimetre, inch and point fields in this order.
QList<FieldBackground> sprawdzDlugosc(const LengthTexts &texts);

} // namespace tiskal
