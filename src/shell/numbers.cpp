#include "shell/numbers.h"

#include <QByteArray>
#include <QList>

#include <cmath>
#include <cstdio>
#include <limits>

namespace tiskal {

NumberFormat NumberFormat::polish()
{
    return {QStringLiteral(","), QString(QChar(0x00A0))};
}

NumberFormat NumberFormat::c()
{
    return {QStringLiteral("."), QStringLiteral(",")};
}

NumberFormat NumberFormat::fromLocale(const QLocale &locale)
{
    return {locale.decimalPoint(), locale.groupSeparator()};
}

QLocale userLocale(const QLocale &system)
{
    if (system.language() == QLocale::C)
        return QLocale(QLocale::Polish, QLocale::Poland);
    return system;
}

std::optional<double> parseNumber(QStringView text, const NumberFormat &format)
{
    QByteArray ascii;
    ascii.reserve(text.size() + 1);
    qsizetype i = 0;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) {
        if (text[i] == u'-')
            ascii.append('-');
        ++i;
    }
    bool seenSeparator = false;
    int digits = 0;
    while (i < text.size()) {
        const QChar ch = text[i];
        if (ch >= u'0' && ch <= u'9') {
            ascii.append(char(ch.unicode()));
            ++digits;
            ++i;
        } else if (!seenSeparator && !format.decimal.isEmpty() && text.mid(i).startsWith(format.decimal)) {
            seenSeparator = true;
            ascii.append('.');
            i += format.decimal.size();
        } else {
            return std::nullopt;
        }
    }
    if (digits == 0)
        return std::nullopt;
    bool ok = false;
    const double value = ascii.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<double> finiteValue(double value)
{
    return std::isfinite(value) ? std::optional<double>(value) : std::nullopt;
}

template<typename Int>
static std::optional<Int> roundHalfEven(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    // nearbyint rounds in the current rounding mode, which is round-half-to-even by default.
    const double rounded = std::nearbyint(value);
    if (rounded < double(std::numeric_limits<Int>::min()) ||
        rounded > double(std::numeric_limits<Int>::max()))
        return std::nullopt;
    return Int(rounded);
}

std::optional<qint16> roundToInt16(double value)
{
    return roundHalfEven<qint16>(value);
}

std::optional<qint32> roundToInt32(double value)
{
    return roundHalfEven<qint32>(value);
}

double wholePart(double value)
{
    return std::floor(value);
}

namespace {

// A non-negative decimal number as written with 15 significant digits: the value is
// 0.d1d2d3... × 10^point, i.e. `point` digits stand before the decimal separator (a negative
// `point` means leading zeros after the separator).
struct Decimal
{
    QByteArray digits; // '0'..'9', most significant first, no leading zero unless the value is 0
    int point = 1;
};

// Every number the program shows is written from these digits. No value when they lie beyond
// the largest double: rounded to 15 digits, 1.7976931348623157e308 becomes 1.79769313486232e308,
// and a text showing that would not read back as a number. Such a value shows noValue, like a
// value that is not finite.
std::optional<Decimal> decimalOf(double magnitude)
{
    if (magnitude == 0)
        return Decimal{QByteArray("0"), 1};
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.14e", magnitude);
    const QByteArray text(buffer);
    const qsizetype e = text.indexOf('e');
    Decimal d;
    d.digits = text.left(e);
    d.digits.remove(1, 1); // the '.' after the first digit
    d.point = text.mid(e + 1).toInt() + 1;
    // Only a value of 309 whole digits can round past the largest double.
    if (d.point >= 309) {
        bool ok = false;
        const double shown = text.toDouble(&ok);
        if (!ok || !std::isfinite(shown))
            return std::nullopt;
    }
    return d;
}

// Rounds to `decimals` places after the separator, halves away from zero, and returns the
// whole part's digits (at least "0") and exactly `decimals` fraction digits.
std::pair<QByteArray, QByteArray> roundDecimal(const Decimal &d, int decimals)
{
    const int keep = d.point + decimals; // digits of d.digits that stay
    QByteArray kept;
    bool roundUp = false;
    if (keep <= 0) {
        roundUp = keep == 0 && d.digits.at(0) >= '5';
    } else if (keep >= d.digits.size()) {
        kept = d.digits + QByteArray(keep - d.digits.size(), '0');
    } else {
        kept = d.digits.left(keep);
        roundUp = d.digits.at(keep) >= '5';
    }
    // `kept` now holds the digits from the leading one down to the last shown decimal place;
    // left-pad it so it covers at least every fraction place and one whole digit.
    const int width = std::max(decimals + 1, int(kept.size()));
    kept.prepend(QByteArray(width - kept.size(), '0'));
    if (roundUp) {
        qsizetype i = kept.size() - 1;
        while (i >= 0 && kept[i] == '9')
            kept[i--] = '0';
        if (i < 0)
            kept.prepend('1');
        else
            kept[i] = char(kept[i] + 1);
    }
    QByteArray whole = kept.left(kept.size() - decimals);
    while (whole.size() > 1 && whole.at(0) == '0')
        whole.remove(0, 1);
    return {whole, kept.right(decimals)};
}

QString grouped(const QByteArray &whole, const QString &separator)
{
    QString out;
    const qsizetype n = whole.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0)
            out += separator;
        out += QChar(whole.at(i));
    }
    return out;
}

struct Section
{
    QString prefix;
    QString suffix;
    int minWhole = 0;
    int minDecimals = 0;
    int maxDecimals = 0;
    bool grouping = false;
    bool percent = false;
};

Section parseSection(QStringView text)
{
    Section s;
    bool inDigits = false;
    bool afterDigits = false;
    bool inFraction = false;
    auto literal = [&](QStringView piece) {
        if (inDigits || afterDigits) {
            afterDigits = true;
            inDigits = false;
            s.suffix += piece;
        } else {
            s.prefix += piece;
        }
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text[i];
        if (ch == u'\\' && i + 1 < text.size()) {
            literal(text.mid(++i, 1));
        } else if (ch == u'"') {
            const qsizetype end = text.indexOf(u'"', i + 1);
            const qsizetype stop = end < 0 ? text.size() : end;
            literal(text.mid(i + 1, stop - i - 1));
            i = stop;
        } else if (ch == u'%') {
            s.percent = true;
            literal(u"%");
        } else if (!afterDigits && (ch == u'0' || ch == u'#')) {
            inDigits = true;
            if (inFraction) {
                ++s.maxDecimals;
                if (ch == u'0')
                    s.minDecimals = s.maxDecimals;
            } else if (ch == u'0') {
                ++s.minWhole;
            }
        } else if (!afterDigits && ch == u'.' && !inFraction) {
            inDigits = true;
            inFraction = true;
        } else if (inDigits && ch == u',' && !inFraction) {
            s.grouping = true;
        } else {
            literal(text.mid(i, 1));
        }
    }
    return s;
}

// Splits a pattern at the section separators ";" that are neither escaped nor quoted.
QList<QStringView> sectionsOf(QStringView pattern)
{
    QList<QStringView> sections;
    qsizetype start = 0;
    bool quoted = false;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar ch = pattern[i];
        if (ch == u'\\') {
            ++i;
        } else if (ch == u'"') {
            quoted = !quoted;
        } else if (ch == u';' && !quoted) {
            sections.append(pattern.mid(start, i - start));
            start = i + 1;
        }
    }
    sections.append(pattern.mid(start));
    return sections;
}

} // namespace

QString plainNumber(double value, const NumberFormat &format)
{
    if (!std::isfinite(value))
        return noValue;
    const QString sign = value < 0 ? QStringLiteral("-") : QString();
    const std::optional<Decimal> shown = decimalOf(std::fabs(value));
    if (!shown)
        return noValue;
    Decimal d = *shown;
    while (d.digits.size() > 1 && d.digits.endsWith('0'))
        d.digits.chop(1);
    if (d.digits == "0")
        return QStringLiteral("0");
    const int n = int(d.digits.size());
    if (d.point > 15 || d.point < -4) {
        QString mantissa = QChar(d.digits.at(0));
        if (n > 1)
            mantissa += format.decimal + QString::fromLatin1(d.digits.mid(1));
        const int exponent = d.point - 1;
        return sign + mantissa + (exponent < 0 ? QStringLiteral("E-") : QStringLiteral("E+")) +
               QStringLiteral("%1").arg(std::abs(exponent), 2, 10, QChar(u'0'));
    }
    if (d.point <= 0)
        return sign + QStringLiteral("0") + format.decimal + QString(-d.point, u'0') +
               QString::fromLatin1(d.digits);
    if (d.point >= n)
        return sign + QString::fromLatin1(d.digits) + QString(d.point - n, u'0');
    return sign + QString::fromLatin1(d.digits.left(d.point)) + format.decimal +
           QString::fromLatin1(d.digits.mid(d.point));
}

QString formatPattern(double value, QStringView pattern, const NumberFormat &format)
{
    if (!std::isfinite(value))
        return noValue;
    const QList<QStringView> sections = sectionsOf(pattern);
    const bool negative = value < 0;
    QStringView chosen = sections.at(0);
    bool showSign = negative;
    if (negative && sections.size() >= 2 && !sections.at(1).isEmpty()) {
        chosen = sections.at(1);
        showSign = false;
    } else if (value == 0 && sections.size() >= 3 && !sections.at(2).isEmpty()) {
        chosen = sections.at(2);
    }
    const Section s = parseSection(chosen);
    double magnitude = std::fabs(value);
    if (s.percent)
        magnitude *= 100;
    const std::optional<Decimal> digits = std::isfinite(magnitude) ? decimalOf(magnitude) : std::nullopt;
    if (!digits)
        return noValue;

    auto [whole, fraction] = roundDecimal(*digits, s.maxDecimals);
    while (fraction.size() > s.minDecimals && fraction.endsWith('0'))
        fraction.chop(1);
    if (whole == "0" && s.minWhole == 0)
        whole.clear();
    else if (whole.size() < s.minWhole)
        whole.prepend(QByteArray(s.minWhole - whole.size(), '0'));

    QString number = s.grouping ? grouped(whole, format.group) : QString::fromLatin1(whole);
    if (!fraction.isEmpty())
        number += format.decimal + QString::fromLatin1(fraction);
    return (showSign ? QStringLiteral("-") : QString()) + s.prefix + number + s.suffix;
}

std::optional<double> parseShown(QString text, QStringView suffix, const NumberFormat &format)
{
    if (!text.endsWith(suffix))
        return std::nullopt;
    text.chop(suffix.size());
    if (!format.group.isEmpty())
        text.remove(format.group);
    return parseNumber(text, format);
}

} // namespace tiskal
