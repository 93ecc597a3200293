#pragma once
// Program-wide settings values and their two files in the program folder.
//
// "ustawts1.cfg" holds the six numbers on one comma-separated line; "ustawts2.cfg" holds the
// machine list text and the ink list text as two quoted fields whose line breaks stand in the
// file as they are. Both are Windows-1250 text ended by CR LF, and numbers are written with a
// point whatever the locale. The workspace reads the files when a window that shows settings is
// created; the settings window reads them when it is created and writes both on OK, as one pair
// through the program's file writer, so a failed write never leaves a settings file truncated
// nor the two files from different confirmations.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace tiskal {

inline const QString numbersFileName = QStringLiteral("ustawts1.cfg");
inline const QString listsFileName = QStringLiteral("ustawts2.cfg");

/// The six settings values. Each is unset until a settings file or the defaults gave it a value.
struct Settings
{
    std::optional<double> pole1;       // tone value of the first control patch, percent
    std::optional<double> pole2;       // tone value of the second control patch, percent
    std::optional<double> vatPapier;   // VAT rate for paper, percent
    std::optional<double> vatNaswietl; // VAT rate for imagesetting and scans, percent
    std::optional<double> cenaSkanu;   // scan price, złoty
    std::optional<qint16> jednCeny;    // 1: scan price per 1 Mb; any other value: per 1 cm²

    /// 40, 80, 22, 22, 3.5 and 1.
    static Settings defaults();

    friend bool operator==(const Settings &, const Settings &) = default;
};

/// The machine and ink lists, each as one text whose entries are separated by CR LF.
struct ListTexts
{
    QString machines;
    QString inks;

    /// "maszyna" and "farba", one entry each.
    static ListTexts defaults();

    friend bool operator==(const ListTexts &, const ListTexts &) = default;
};

/// What went wrong with a settings file: a number for "Błąd nr " messages and a description
/// for "Błąd łk " messages.
struct FileFailure
{
    enum Number {
        CannotOpen = 1,
        TooFewFields = 2,
        NotANumber = 3,
        OutOfRange = 4,
        CannotWrite = 5,
    };
    int number = 0;
    QString description;
};

struct NumbersRead
{
    Settings settings; // the values read before any failure; the others as they were
    std::optional<FileFailure> failure;
};

struct ListsRead
{
    ListTexts lists;
    std::optional<FileFailure> failure; // when set, `lists` is not to be used
};

/// The first file's bytes: "40,80,22,22,3.5,1" and CR LF for the defaults. Unset values are
/// written as 0.
QByteArray encodeNumbers(const Settings &settings);
/// The second file's bytes: both list texts in double quotes, a comma between, CR LF after.
QByteArray encodeLists(const ListTexts &lists);

/// Reads the six fields into `current`, in order, stopping at the first that fails.
NumbersRead decodeNumbers(QByteArrayView bytes, Settings current);
ListsRead decodeLists(QByteArrayView bytes);

/// Reads the first file of `folder` (which ends with a separator) into `current`; a missing
/// file gives the defaults.
NumbersRead readNumbersFile(const QString &folder, const Settings &current);
/// Reads the second file of `folder`; a missing file gives the default lists.
ListsRead readListsFile(const QString &folder);

std::optional<FileFailure> writeNumbersFile(const QString &folder, const Settings &settings);
std::optional<FileFailure> writeListsFile(const QString &folder, const ListTexts &lists);

/// The advisory lock that two copies of the program take around writing the settings files,
/// in the folder of the files, and how long one waits for the other.
inline const QString settingsLockName = QStringLiteral("ustawts.lock");
inline constexpr int settingsLockWaitMs = 2000;

/// Writes both settings files of `folder` as one pair: both are complete on disk before either
/// replaces its old file, and under the lock, so that two copies of the program confirming
/// their settings at once leave the numbers and the lists of the same one. When the lock
/// cannot be had in time, or either file cannot be written, neither file changes.
std::optional<FileFailure> writeSettingsFiles(const QString &folder, const Settings &settings,
                                              const ListTexts &lists);

/// The entries of a list text: a CR ends an entry and the one character after it is skipped,
/// whatever it is; the entry after the last CR is always added, even when empty. So "" gives
/// one empty entry and "A\r\nB\r\n" gives "A", "B" and "".
QStringList splitListText(QStringView text);

/// `folder` with exactly one trailing `separator` appended unless it already ends with one.
QString withTrailingSeparator(const QString &folder, QChar separator = u'/');

} // namespace tiskal
