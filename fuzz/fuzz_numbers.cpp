// Number parse, plain number text and every display pattern of the program.

#include "checks.h"
#include "fuzzinput.h"

#include "shell/numbers.h"

#include <array>
#include <cmath>

using namespace tiskal;
using namespace tiskal::fuzz;

namespace {

struct Pattern
{
    QStringView text;
    int decimals;       // the most decimals shown
    double scale;       // 100 for a bare "%"
    QStringView suffix; // literal text after the digits
};

const std::array<Pattern, 13> patterns = {{
    {u"0", 0, 1, u""},
    {u"0.0", 1, 1, u""},
    {u"0.00", 2, 1, u""},
    {u"0.0##", 3, 1, u""},
    {u"0.0###", 4, 1, u""},
    {u"0.0####", 5, 1, u""},
    {u"##0 KB", 0, 1, u" KB"},
    {u"###0.00 MB", 2, 1, u" MB"},
    {u"##,##0.00 zł", 2, 1, u" zł"},
    {u"0\\%", 0, 1, u"%"},
    {u"+0\\%;-0\\%", 0, 1, u"%"},
    {u"0.0\\%", 1, 1, u"%"},
    {u"0.0%", 1, 100, u"%"},
}};

// The largest magnitude whose 15 significant digits stay within the range of a double; the
// few doubles above it round past the largest double and show "-".
constexpr double largestShown = 1.79769313486231e308;

// The significant digits of a number text: its digits without leading and trailing zeros.
int significantDigits(QStringView text)
{
    QString digits;
    for (const QChar ch : text) {
        if (ch.isDigit())
            digits += ch;
    }
    while (digits.startsWith(u'0'))
        digits.remove(0, 1);
    while (digits.endsWith(u'0'))
        digits.chop(1);
    return int(digits.size());
}

// Plain number text reads back as the number it shows: exactly the same value when the typed
// text had at most 15 significant digits, the value rounded to 15 digits otherwise. Magnitudes
// from 1e15 up and below 1e-5 are written with an exponent, which is no typed number.
void checkPlainText(QStringView typed, double value, const NumberFormat &format)
{
    const QString plain = plainNumber(value, format);
    const double magnitude = std::fabs(value);
    if (plain == noValue) {
        check(magnitude > largestShown, "plain number text is \"-\" only beyond the largest double",
              QString::number(value, 'g', 17));
        return;
    }
    check(showsValue(plain), "plain number text shows a value", plain);
    if (magnitude != 0 && (magnitude >= 1e15 || magnitude < 1e-5)) {
        // Written with an exponent, the text still stands for a double.
        QString exponentText = plain;
        exponentText.replace(format.decimal, QStringLiteral("."));
        bool ok = false;
        const double back = exponentText.toDouble(&ok);
        check(ok && std::isfinite(back), "plain number text with an exponent stands for a double", plain);
        return;
    }
    const std::optional<double> back = parseNumber(plain, format);
    check(back.has_value(), "plain number text parses back", plain);
    if (!typed.isNull() && significantDigits(typed) <= 15)
        check(*back == value, "plain number text parses back to the same value",
              QStringLiteral("%1 -> %2").arg(typed.toString(), plain));
    else
        check(std::fabs(*back - value) <= 1e-14 * magnitude, "plain number text keeps 15 digits", plain);
    check(plainNumber(*back, format) == plain, "plain number text is stable", plain);
}

// A pattern's text reads back as the value rounded to the pattern's last decimal place.
void checkPatterns(double value, const NumberFormat &format)
{
    for (const Pattern &pattern : patterns) {
        const QString shown = formatPattern(value, pattern.text, format);
        const QString detail = QStringLiteral("%1 with \"%2\" gives \"%3\"")
                                   .arg(plainNumber(value, format), pattern.text.toString(), shown);
        const double scaled = value * pattern.scale;
        if (!std::isfinite(scaled)) {
            check(shown == noValue, "a value scaled beyond a double shows \"-\"", detail);
            continue;
        }
        if (shown == noValue) {
            check(std::fabs(scaled) > largestShown,
                  "a display pattern shows \"-\" only beyond the largest double", detail);
            continue;
        }
        check(showsValue(shown), "a display pattern shows a value", detail);
        QString number = shown;
        if (number.startsWith(u'+'))
            number.remove(0, 1);
        const std::optional<double> back = parseShown(number, pattern.suffix, format);
        check(back.has_value(), "a display pattern's text is a number", detail);
        const double halfUnit = 0.5 * std::pow(10.0, -pattern.decimals);
        check(std::fabs(*back - scaled) <= halfUnit * (1 + 1e-9) + std::fabs(scaled) * 1e-14,
              "a display pattern rounds at its last decimal place", detail);
        check(*back == 0 || (*back < 0) == (scaled < 0), "a display pattern keeps the sign", detail);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzInput in(data, size);
    const NumberFormat format = in.flag() ? NumberFormat::c() : NumberFormat::polish();
    const QString typed = in.text();
    const std::optional<double> value = parseNumber(typed, format);
    check(isNumber(typed, format) == value.has_value(), "the number test agrees with the parse", typed);
    if (value) {
        check(std::isfinite(*value), "a parsed number is finite", typed);
        checkPlainText(typed, *value, format);
        checkPatterns(*value, format);
    }
    // Results of computations are any doubles, not only typed ones.
    const double computed = in.rawDouble();
    if (std::isfinite(computed)) {
        checkPlainText(QStringView(), computed, format);
        checkPatterns(computed, format);
    } else {
        check(plainNumber(computed, format) == noValue, "no value is plain \"-\"");
        check(formatPattern(computed, u"0.00", format) == noValue, "no value is shown as \"-\"");
    }
    return 0;
}
