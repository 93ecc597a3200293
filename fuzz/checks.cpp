/*
 * Backs the fuzz properties: fail prints the property and aborts unless the property is listed as
 * ignored, and the text checks refuse empty output, "nan" and "inf" and, for prices, negative
 * values.
 */
#include "checks.h"

#include <QStringList>

#include <cstdio>
#include <cstdlib>

namespace tiskal::fuzz {

void fail(const char *property, const QString &detail)
{
    // The ignore list is read once, on the first failure, and kept for the rest of the process.
    static const QStringList ignored =
        QString::fromLocal8Bit(qgetenv("TISKAL_FUZZ_IGNORE")).split(u'|', Qt::SkipEmptyParts);
    if (ignored.contains(QString::fromUtf8(property)))
        return;
    std::fprintf(stderr, "Property failed: %s\n  %s\n", property, qUtf8Printable(detail));
    std::fflush(stderr);
    std::abort();
}

bool showsValue(QStringView text)
{
    // The search is for substrings in any case, so "NaN", "Infinity" and any text holding those
    // letters fail.
    return !text.isEmpty() && text != noValue && !text.contains(u"nan", Qt::CaseInsensitive) &&
           !text.contains(u"inf", Qt::CaseInsensitive);
}

void checkShown(const QString &text, const char *what)
{
    check(text == noValue || showsValue(text), what, QStringLiteral("shows \"%1\"").arg(text));
}

void checkPrice(const QString &text, QStringView suffix, const NumberFormat &format, const char *what)
{
    checkShown(text, what);
    if (text == noValue)
        return;
    const std::optional<double> price = parseShown(text, suffix, format);
    check(price.has_value(), what, QStringLiteral("\"%1\" is no price").arg(text));
    // Both the sign and the parsed value are checked: "-0,00" fails on its leading minus even
    // though it parses as 0.
    check(!text.startsWith(u'-') && *price >= 0, what, QStringLiteral("negative price \"%1\"").arg(text));
}

} // namespace tiskal::fuzz
