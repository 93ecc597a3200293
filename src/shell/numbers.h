#pragma once
// Number entry and display rules shared by every calculator.
//
// Users type numbers as text with their locale's decimal separator. A computation reads each
// input text with parseNumber(), works in doubles, and writes each result back as text, either
// with a display pattern (formatPattern(), e.g. "0.0##" or "##,##0.00 zł") or as plain number
// text (plainNumber()). A result that has no value is written as noValue ("-"), and so is one
// whose text would not read back as a number. The separators
// are always passed in explicitly as a NumberFormat; the workspace derives the one in use from
// the system locale once, falling back to Polish when the system has no regional settings.

#include <QLocale>
#include <QString>
#include <QStringView>

#include <optional>

namespace tiskal {

/// The text of an output that has no value.
inline const QString noValue = QStringLiteral("-");

/// The decimal and group separators that user texts are read and written with.
struct NumberFormat
{
    QString decimal;
    QString group;

    /// Polish: decimal comma, no-break space between digit groups.
    static NumberFormat polish();
    /// Point and comma, independent of any locale (settings files use this).
    static NumberFormat c();
    static NumberFormat fromLocale(const QLocale &locale);

    friend bool operator==(const NumberFormat &, const NumberFormat &) = default;
};

/// The locale the program works in: the system's, or Polish when the system reports the
/// C/POSIX locale (no regional settings, as on most servers and containers).
QLocale userLocale(const QLocale &system);

/// Strict parse of a typed number: an optional sign, digits and at most one decimal
/// separator, at least one digit ("5," and ",5" are numbers). Empty text, blanks, letters,
/// group separators, exponents, a second separator or a value beyond the range of a double
/// give no number.
std::optional<double> parseNumber(QStringView text, const NumberFormat &format);

/// The number test: yes exactly when parseNumber() would succeed.
inline bool isNumber(QStringView text, const NumberFormat &format)
{
    return parseNumber(text, format).has_value();
}

/// A computed value, or no value when the computation overflowed or divided by zero (the
/// result is not finite); such a result shows noValue.
std::optional<double> finiteValue(double value);

/// Rounds to the nearest whole number, halves to the even neighbour (2.5 gives 2, 3.5 gives 4).
/// No value when the result does not fit the integer type or the input is not finite.
std::optional<qint16> roundToInt16(double value);
std::optional<qint32> roundToInt32(double value);

/// The whole part towards minus infinity (2.7 gives 2, -2.3 gives -3).
double wholePart(double value);

/// Decimal text with at most 15 significant digits, no digit grouping and no trailing zeros
/// (40, 3,5, 0,25). Magnitudes from 1e15 up, or below 1e-5, are written with an exponent
/// ("1E+20"), as such values cannot be shown usefully with plain digits. A value that is not
/// finite, or whose 15 digits round past the largest double (1.7976931348623157e308 would read
/// 1,79769313486232E+308), gives noValue.
QString plainNumber(double value, const NumberFormat &format);

/// Formats a number with a display pattern made of "0" (always shown digit), "#" (digit shown
/// when significant), "." (decimal separator), "," between digit places (groups of three),
/// literal text (" KB", " zł", "\%" or quoted), a bare "%" (scales by 100) and up to three
/// sections separated by ";" (non-negative; negative shown without its sign; zero).
/// The value is rounded as its decimal text with 15 significant digits, halves away from zero,
/// so 2,675 with "0.00" gives 2,68. A value that is not finite, or that (scaled by 100 for a
/// bare "%") rounds past the largest double at 15 digits, gives noValue: its text would not read
/// back as a number.
QString formatPattern(double value, QStringView pattern, const NumberFormat &format);

/// The number a text written with a pattern shows, read back: a literal suffix and the digit
/// groups taken off, then parseNumber() ("1 234,50 zł" with " zł" gives 1234.5). No value when
/// the text does not end with the suffix or what is left is no number (noValue included).
std::optional<double> parseShown(QString text, QStringView suffix, const NumberFormat &format);

} // namespace tiskal
