/*
 * Turns the six settings values and the two list texts into the bytes of their two files and back,
 * and reads and writes those files in a given folder. Encoding writes the numbers through
 * fileNumber and the lists as Windows-1250 text in quotes. Decoding splits the bytes with
 * readFields and checks each number with fileDouble, which falls back to nearLargestDouble. The
 * read functions give the defaults when a file is absent and otherwise hand its bytes to the
 * decoders. writeSettingsFiles makes the folder, takes the lock and hands both files to writeFiles
 * as one pair.
 */
#include "shell/settings.h"

#include "shell/cp1250.h"
#include "shell/filewriter.h"
#include "shell/numbers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QLockFile>

#include <algorithm>
#include <cmath>
#include <limits>

namespace tiskal {

Settings Settings::defaults()
{
    // The values follow the member order of Settings: pole1, pole2, vatPapier, vatNaswietl,
    // cenaSkanu, then jednCeny, so reordering the members reorders these values.
    return {40.0, 80.0, 22.0, 22.0, 3.5, qint16(1)};
}

ListTexts ListTexts::defaults()
{
    return {QStringLiteral("maszyna"), QStringLiteral("farba")};
}

namespace {

const QByteArray crlf("\r\n");

QByteArray fileNumber(double value)
{
    // The largest doubles have no plain number text, as their 15 digits lie just beyond the
    // range; the file holds those 15 digits, which reading takes as the largest double.
    const QString text = plainNumber(value, NumberFormat::c());
    // Only a finite value whose plain text is noValue gets the fixed text; a non-finite value
    // passes its noValue text through unchanged.
    if (text == noValue && std::isfinite(value))
        return value < 0 ? QByteArray("-1.79769313486232E+308") : QByteArray("1.79769313486232E+308");
    return text.toLatin1();
}

bool isLineBreak(char c)
{
    return c == '\r' || c == '\n';
}

// Comma-separated fields with quoted texts: a field that begins with a double quote runs to
// the next double quote (commas and line breaks included); any other field runs to the next
// comma or line break. Gives fewer than `count` fields when the data ends early.
QList<QByteArray> readFields(QByteArrayView data, int count)
{
    QList<QByteArray> fields;
    qsizetype pos = 0;
    const qsizetype size = data.size();
    auto skipSeparator = [&] {
        // Drops whatever is left before the next comma or line break, such as text after a closing
        // quote, then consumes one separator, with CR LF counting as one; so "1,,2" still yields
        // an empty middle field.
        while (pos < size && data[pos] != ',' && !isLineBreak(data[pos]))
            ++pos;
        if (pos < size && data[pos] == '\r' && pos + 1 < size && data[pos + 1] == '\n')
            ++pos;
        if (pos < size)
            ++pos;
    };
    while (fields.size() < count) {
        // Spaces and tabs are skipped only before a field. When nothing remains the loop stops, so
        // a comma at the very end of the data adds no empty field.
        while (pos < size && (data[pos] == ' ' || data[pos] == '\t'))
            ++pos;
        if (pos >= size)
            break;
        if (data[pos] == '"') {
            // An unclosed quote takes the rest of the data as the field; pos then lies one past
            // size, which the bound checks here and in skipSeparator tolerate.
            qsizetype end = data.indexOf('"', pos + 1);
            if (end < 0)
                end = size;
            fields.append(data.sliced(pos + 1, end - pos - 1).toByteArray());
            pos = end + 1;
        } else {
            const qsizetype start = pos;
            while (pos < size && data[pos] != ',' && !isLineBreak(data[pos]))
                ++pos;
            // Unquoted fields are trimmed, but quoted ones keep their inner spaces and line
            // breaks.
            fields.append(data.sliced(start, pos - start).toByteArray().trimmed());
        }
        skipSeparator();
    }
    return fields;
}

// Numbers are written with 15 significant digits, and the largest double written so reads
// 1.79769313486232E+308, a little beyond it. Such a number, from this program or an earlier
// one, is read as the largest double instead of failing the whole file at every start.
std::optional<double> nearLargestDouble(const QByteArray &field)
{
    const qsizetype e = std::max(field.indexOf('E'), field.indexOf('e'));
    if (e < 0)
        return std::nullopt;
    bool mantissaOk = false;
    bool exponentOk = false;
    const double mantissa = field.left(e).toDouble(&mantissaOk);
    const int exponent = field.mid(e + 1).toInt(&exponentOk);
    // The exponent window keeps the scaling below within double range and lets through only texts
    // near the top of that range.
    if (!mantissaOk || !exponentOk || exponent < 300 || exponent > 400)
        return std::nullopt;
    const double largestAt15Digits = 1.79769313486232;
    // Scales the mantissa to exponent 308 and compares it with the 15-digit text:
    // "1.79769313486232E+308" gives exactly 1.79769313486232 and is accepted,
    // "17.9769313486232E+307" gives the same, and "1.8E+308" gives 1.8 and is refused.
    if (std::fabs(mantissa * std::pow(10.0, exponent - 308)) > largestAt15Digits)
        return std::nullopt;
    // The sign comes from the mantissa, so "-1.79769313486232E+308" gives the lowest double.
    return std::copysign(std::numeric_limits<double>::max(), mantissa);
}

std::optional<double> fileDouble(const QByteArray &field)
{
    if (field.isEmpty())
        return std::nullopt;
    for (const char c : field) {
        if (!(std::isdigit(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == '+' || c == 'e' ||
              c == 'E'))
            return std::nullopt;
    }
    bool ok = false;
    const double value = field.toDouble(&ok);
    if (ok && std::isfinite(value))
        return value;
    return nearLargestDouble(field);
}

FileFailure tooFewFields(const QString &file)
{
    return {FileFailure::TooFewFields, QStringLiteral("za mało danych w pliku %1").arg(file)};
}

struct FileBytes
{
    QByteArray bytes;
    std::optional<FileFailure> failure;
};

FileBytes readWholeFile(const QString &path)
{
    QFile file(path);
    // A folder of that name exists but cannot be read as a settings file.
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) {
        const QString reason =
            QFileInfo(path).isDir() ? QStringLiteral("to jest folder") : file.errorString();
        return {{},
                FileFailure{FileFailure::CannotOpen, QStringLiteral("nie można otworzyć pliku %1 (%2)")
                                                         .arg(QFileInfo(path).fileName(), reason)}};
    }
    return {file.readAll(), std::nullopt};
}

std::optional<FileFailure> writeWholeFile(const QString &path, const QByteArray &bytes)
{
    // A set string from writeFile is its error text, wrapped together with the file name into a
    // CannotWrite failure.
    const std::optional<QString> error = writeFile(path, bytes);
    if (!error)
        return std::nullopt;
    return FileFailure{
        FileFailure::CannotWrite,
        QStringLiteral("nie można zapisać pliku %1 (%2)").arg(QFileInfo(path).fileName(), *error)};
}

} // namespace

QByteArray encodeNumbers(const Settings &s)
{
    QByteArray line;
    // The five doubles go in member order, each followed by a comma; jednCeny closes the line as
    // an integer with no fraction.
    for (const std::optional<double> &value : {s.pole1, s.pole2, s.vatPapier, s.vatNaswietl, s.cenaSkanu})
        line += fileNumber(value.value_or(0)) + ',';
    line += QByteArray::number(s.jednCeny.value_or(0));
    return line + crlf;
}

QByteArray encodeLists(const ListTexts &lists)
{
    // readFields has no escape, so a double quote inside a list would end its field early when
    // read back; line breaks need nothing, as a quoted field runs across them.
    return '"' + toCp1250(lists.machines) + "\",\"" + toCp1250(lists.inks) + '"' + crlf;
}

NumbersRead decodeNumbers(QByteArrayView bytes, Settings current)
{
    // Index i of the fields fills doubles[i]; the index one past the last double is jednCeny,
    // which gives six fields in all.
    const QList<std::optional<double> Settings::*> doubles = {&Settings::pole1, &Settings::pole2,
                                                              &Settings::vatPapier, &Settings::vatNaswietl,
                                                              &Settings::cenaSkanu};
    const int fieldCount = int(doubles.size()) + 1;
    const QList<QByteArray> fields = readFields(bytes, fieldCount);
    // Values are stored one at a time, so a failure keeps the values read before it.
    for (int i = 0; i < fieldCount; ++i) {
        // A missing field fails only after the present ones were stored: "40,80" sets pole1 and
        // pole2 and then reports too few fields.
        if (i >= fields.size())
            return {current, tooFewFields(numbersFileName)};
        const std::optional<double> value = fileDouble(fields.at(i));
        if (!value)
            return {current,
                    FileFailure{
                        FileFailure::NotANumber,
                        QStringLiteral("pole %1 pliku %2 nie jest liczbą").arg(i + 1).arg(numbersFileName)}};
        if (i < int(doubles.size())) {
            current.*doubles.at(i) = *value;
        } else {
            // The last field must be accepted by roundToInt16; otherwise the result is OutOfRange,
            // with the five doubles already stored in current.
            const std::optional<qint16> unit = roundToInt16(*value);
            if (!unit)
                return {current,
                        FileFailure{FileFailure::OutOfRange,
                                    QStringLiteral("pole %1 pliku %2 poza zakresem liczb całkowitych")
                                        .arg(i + 1)
                                        .arg(numbersFileName)}};
            current.jednCeny = *unit;
        }
    }
    // Fields after the sixth are never split out, since readFields stops at fieldCount.
    return {current, std::nullopt};
}

ListsRead decodeLists(QByteArrayView bytes)
{
    // Only the first two fields are taken; anything after them is ignored.
    const QList<QByteArray> fields = readFields(bytes, 2);
    if (fields.size() < 2)
        return {{}, tooFewFields(listsFileName)};
    return {{fromCp1250(fields.at(0)), fromCp1250(fields.at(1))}, std::nullopt};
}

NumbersRead readNumbersFile(const QString &folder, const Settings &current)
{
    const QString path = folder + numbersFileName;
    // A missing file gives the defaults rather than current, while a file that exists but cannot
    // be opened keeps current and reports the failure.
    if (!QFileInfo::exists(path))
        return {Settings::defaults(), std::nullopt};
    const FileBytes file = readWholeFile(path);
    if (file.failure)
        return {current, file.failure};
    return decodeNumbers(file.bytes, current);
}

ListsRead readListsFile(const QString &folder)
{
    const QString path = folder + listsFileName;
    if (!QFileInfo::exists(path))
        return {ListTexts::defaults(), std::nullopt};
    const FileBytes file = readWholeFile(path);
    if (file.failure)
        return {{}, file.failure};
    return decodeLists(file.bytes);
}

std::optional<FileFailure> writeNumbersFile(const QString &folder, const Settings &settings)
{
    return writeWholeFile(folder + numbersFileName, encodeNumbers(settings));
}

std::optional<FileFailure> writeListsFile(const QString &folder, const ListTexts &lists)
{
    return writeWholeFile(folder + listsFileName, encodeLists(lists));
}

std::optional<FileFailure> writeSettingsFiles(const QString &folder, const Settings &settings,
                                              const ListTexts &lists)
{
    // The lock lives in the folder, which the first save makes.
    QDir().mkpath(folder);
    // The lock is held until `lock` is destroyed at return, so both files are written under it.
    QLockFile lock(folder + settingsLockName);
    // tryLock waits up to settingsLockWaitMs. LockFailedError means another process holds the
    // lock; any other error means the lock file itself could not be made.
    if (!lock.tryLock(settingsLockWaitMs)) {
        const QString reason = lock.error() == QLockFile::LockFailedError
                                   ? QStringLiteral("zapisuje je inny program")
                                   : QStringLiteral("nie można utworzyć blokady %1").arg(settingsLockName);
        return FileFailure{FileFailure::CannotWrite, QStringLiteral("nie można zapisać plików %1 i %2 (%3)")
                                                         .arg(numbersFileName, listsFileName, reason)};
    }
    const std::optional<QString> error = writeFiles(
        {{folder + numbersFileName, encodeNumbers(settings)}, {folder + listsFileName, encodeLists(lists)}});
    if (!error)
        return std::nullopt;
    return FileFailure{
        FileFailure::CannotWrite,
        QStringLiteral("nie można zapisać plików %1 i %2 (%3)").arg(numbersFileName, listsFileName, *error)};
}

QStringList splitListText(QStringView text)
{
    QStringList entries;
    // One slot per CR plus one is exactly the number of entries added below.
    entries.reserve(text.count(u'\r') + 1);
    qsizetype start = 0;
    // Each search starts after the skipped character, so "A\r\rB" gives "A" and "B".
    for (qsizetype cr = text.indexOf(u'\r'); cr >= 0; cr = text.indexOf(u'\r', start)) {
        entries.append(text.sliced(start, cr - start).toString());
        // The character after a CR belongs to the line break, whatever it is.
        start = std::min(cr + 2, text.size());
    }
    // When the last CR is the final character, start equals the size and this adds an empty entry:
    // "A\r" gives "A" and "".
    entries.append(text.sliced(start).toString());
    return entries;
}

QString withTrailingSeparator(const QString &folder, QChar separator)
{
    // Only one trailing separator is checked for, and an empty folder becomes the separator alone.
    return folder.endsWith(separator) ? folder : folder + separator;
}

} // namespace tiskal
