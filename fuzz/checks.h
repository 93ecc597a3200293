#pragma once
// Properties the fuzz targets check, failing loudly (the fuzzer saves the input that failed).

#include "shell/numbers.h"

#include <QString>
#include <QStringView>

#include <optional>
#include <utility>

namespace tiskal::fuzz {

/// Prints what failed and aborts, which libFuzzer and the replay program report as a crash.
/// A property named in the environment variable TISKAL_FUZZ_IGNORE (names separated by "|")
/// is only printed, so that fuzzing can look past a known failure whose fix is pending.
void fail(const char *property, const QString &detail);

inline void check(bool holds, const char *property, const QString &detail = QString())
{
    if (!holds)
        fail(property, detail);
}

/// A text that is meant to show a number: not empty, no "nan" or "inf" in it, not "-".
bool showsValue(QStringView text);

/// An output that holds a number or "-": not empty and no "nan" or "inf" in it.
void checkShown(const QString &text, const char *what);

/// A price output: "-" or a number that is not negative.
void checkPrice(const QString &text, QStringView suffix, const NumberFormat &format, const char *what);

} // namespace tiskal::fuzz
