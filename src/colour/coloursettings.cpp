/*
 * Loads, stores and converts the colour settings kept in the INI group "barwa". readColourSettings
 * maps the stored text back into a ColourSettings through the two key tables, and
 * writeColourSettings hands colourEntries' list to writeIniGroup. The tables formulaKeys and
 * toleranceKeys are shared by reading, writing and colourSettingsInForce, so their strings and
 * order must agree for all three. colourDialogTexts and readColourDialog turn the tolerances into
 * the dialog's texts and back, and parseColourNumber is the number reader behind both.
 */
#include "colour/coloursettings.h"

#include "shell/inifile.h"

#include <QFile>
#include <QList>
#include <QSettings>

namespace tiskal {

namespace {

const QString group = QStringLiteral("barwa");

const QString formulaKey = QStringLiteral("wzor");
const QString referenceKey = QStringLiteral("wzorzec");

struct FormulaKey
{
    DeltaEFormula formula;
    const char *value;
};
// Reading scans this table for an equal text, so a stored formula not listed here leaves the
// default DE00.
constexpr std::array<FormulaKey, 3> formulaKeys = {{
    {DeltaEFormula::DE00, "de00"},
    {DeltaEFormula::DE94, "de94"},
    {DeltaEFormula::DE76, "de76"},
}};

const QString fogra51Key = QStringLiteral("fogra51");
const QString sheetKey = QStringLiteral("arkusz");

// Keys of the four tolerances, with the value each stands for.
struct ToleranceKey
{
    const char *key;
    std::optional<double> ColourTolerances::*value;
};
// colourSettingsInForce picks entries by index 0 to 3 as paper, chromatic, black and overprint, so
// reordering this table changes which value a recorded key carries.
constexpr std::array<ToleranceKey, 4> toleranceKeys = {{
    {"tolpapier", &ColourTolerances::paper},
    {"tolcmy", &ColourTolerances::chromatic},
    {"tolk", &ColourTolerances::black},
    {"tolrgb", &ColourTolerances::overprint},
}};

// The keys of a sheet value: "arkusz_L_3".
QString sheetKeyOf(char channel, std::size_t patch)
{
    return QStringLiteral("arkusz_%1_%2").arg(QLatin1Char(channel)).arg(patch);
}

const QString tolerancePattern = QStringLiteral("0.0##");

QString formulaValue(DeltaEFormula formula)
{
    for (const FormulaKey &key : formulaKeys)
        if (key.formula == formula)
            return QString::fromLatin1(key.value);
    // A formula missing from the table is written as an empty value, which reads back as the
    // default.
    return QString();
}

QString referenceValue(ColourReference reference)
{
    return reference == ColourReference::Sheet ? sheetKey : fogra51Key;
}

QList<IniEntry> colourEntries(const ColourSettings &settings)
{
    QList<IniEntry> entries;
    entries.append({formulaKey, formulaValue(settings.formula)});
    for (const ToleranceKey &key : toleranceKeys)
        entries.append({QString::fromLatin1(key.key), iniNumber(settings.tolerances.*(key.value))});
    entries.append({referenceKey, referenceValue(settings.reference)});
    // Every patch writes all three keys; a patch without values passes an empty optional for each
    // of L, a and b.
    for (std::size_t patch = 0; patch < patchCount; ++patch) {
        const std::optional<Lab> &lab = settings.sheet[patch];
        entries.append({sheetKeyOf('L', patch), iniNumber(lab ? std::optional(lab->L) : std::nullopt)});
        entries.append({sheetKeyOf('a', patch), iniNumber(lab ? std::optional(lab->a) : std::nullopt)});
        entries.append({sheetKeyOf('b', patch), iniNumber(lab ? std::optional(lab->b) : std::nullopt)});
    }
    return entries;
}

} // namespace

// Overprint leaves the switch and returns overprint, as does any kind not listed.
std::optional<double> ColourTolerances::of(PatchKind kind) const
{
    switch (kind) {
    case PatchKind::Paper:
        return paper;
    case PatchKind::Chromatic:
        return chromatic;
    case PatchKind::Black:
        return black;
    case PatchKind::Overprint:
        break;
    }
    return overprint;
}

// With the approved sheet as reference, patches without stored values stay without an aim;
// otherwise each patch takes its fogra51() value.
PerPatch<std::optional<Lab>> ColourSettings::aims() const
{
    if (reference == ColourReference::Sheet)
        return sheet;
    PerPatch<std::optional<Lab>> aims;
    for (std::size_t patch = 0; patch < patchCount; ++patch)
        aims[patch] = fogra51()[patch];
    return aims;
}

ColourSettings readColourSettings(const QString &iniPath)
{
    ColourSettings settings;
    // A missing file gives every default without opening the file.
    if (!QFile::exists(iniPath))
        return settings;
    QSettings ini(iniPath, QSettings::IniFormat);
    ini.beginGroup(group);
    const QString formula = ini.value(formulaKey).toString();
    for (const FormulaKey &key : formulaKeys)
        if (formula == QLatin1String(key.value))
            settings.formula = key.formula;
    for (const ToleranceKey &key : toleranceKeys) {
        const QString name = QString::fromLatin1(key.key);
        // An absent key keeps the default tolerance. A key present but empty clears it, so that
        // kind gets no verdict. An unreadable or negative number also keeps the default: "tolk="
        // gives black no value, while "tolk=-1" leaves black at 5.0.
        if (!ini.contains(name))
            continue;
        if (ini.value(name).toString().isEmpty()) {
            (settings.tolerances.*(key.value)).reset();
        } else if (const std::optional<double> value = iniNumberValue(ini, name); value && *value >= 0) {
            settings.tolerances.*(key.value) = value;
        }
    }
    // Any text but the sheet key, including none, keeps Fogra51.
    if (ini.value(referenceKey).toString() == sheetKey)
        settings.reference = ColourReference::Sheet;
    for (std::size_t patch = 0; patch < patchCount; ++patch) {
        const std::optional<double> L = iniNumberValue(ini, sheetKeyOf('L', patch));
        const std::optional<double> a = iniNumberValue(ini, sheetKeyOf('a', patch));
        const std::optional<double> b = iniNumberValue(ini, sheetKeyOf('b', patch));
        // A patch is stored only when all three values read and labInRange accepts them; a patch
        // holding only L keeps no values.
        if (L && a && b && labInRange({*L, *a, *b}))
            settings.sheet[patch] = Lab{*L, *a, *b};
    }
    return settings;
}

std::optional<QString> writeColourSettings(const QString &iniPath, const ColourSettings &settings)
{
    // The result is writeIniGroup's: a failure description, or nothing on success.
    return writeIniGroup(iniPath, group, colourEntries(settings));
}

ColourDialogTexts colourDialogTexts(const ColourSettings &settings, const NumberFormat &format)
{
    const auto text = [&](const std::optional<double> &value) {
        return value ? formatPattern(*value, tolerancePattern, format) : QString();
    };
    ColourDialogTexts texts;
    texts.formula = settings.formula;
    texts.paper = text(settings.tolerances.paper);
    texts.chromatic = text(settings.tolerances.chromatic);
    texts.black = text(settings.tolerances.black);
    texts.overprint = text(settings.tolerances.overprint);
    return texts;
}

QList<std::pair<QString, QString>> colourSettingsInForce(const ColourSettings &settings,
                                                         const NumberFormat &format)
{
    // Builds names such as "barwa/wzor".
    const auto key = [](const QString &name) { return group + u'/' + name; };
    const ColourDialogTexts tolerances = colourDialogTexts(settings, format);
    // The approved sheet's values are left out of this list.
    return {
        {key(formulaKey), formulaValue(settings.formula)},
        {key(QString::fromLatin1(toleranceKeys[0].key)), tolerances.paper},
        {key(QString::fromLatin1(toleranceKeys[1].key)), tolerances.chromatic},
        {key(QString::fromLatin1(toleranceKeys[2].key)), tolerances.black},
        {key(QString::fromLatin1(toleranceKeys[3].key)), tolerances.overprint},
        {key(referenceKey), referenceValue(settings.reference)},
    };
}

// `settings` is taken by value, so a refusal leaves the caller's copy untouched; the reference and
// sheet pass through unchanged.
std::variant<ColourSettings, QString> readColourDialog(const ColourDialogTexts &texts,
                                                       ColourSettings settings, const NumberFormat &format)
{
    const std::array<std::pair<const QString *, std::optional<double> ColourTolerances::*>, 4> boxes = {{
        {&texts.paper, &ColourTolerances::paper},
        {&texts.chromatic, &ColourTolerances::chromatic},
        {&texts.black, &ColourTolerances::black},
        {&texts.overprint, &ColourTolerances::overprint},
    }};
    for (const auto &[text, tolerance] : boxes) {
        std::optional<double> value;
        // An empty box clears that tolerance. The first bad box returns the message at once, and
        // the formula is set only once all four have passed.
        if (!text->isEmpty()) {
            value = parseColourNumber(*text, format);
            if (!value || *value < 0)
                return QStringLiteral("Zła wartość tolerancji");
        }
        settings.tolerances.*tolerance = value;
    }
    settings.formula = texts.formula;
    return settings;
}

std::optional<double> parseColourNumber(QStringView text, const NumberFormat &format)
{
    // The format's own decimal separator is tried first; when that fails, a comma and then a point
    // are tried, each keeping the format's group separator.
    if (const std::optional<double> value = parseNumber(text, format))
        return value;
    for (const QString &decimal : {QStringLiteral(","), QStringLiteral(".")}) {
        if (const std::optional<double> value = parseNumber(text, NumberFormat{decimal, format.group}))
            return value;
    }
    return std::nullopt;
}

QString formulaName(DeltaEFormula formula)
{
    switch (formula) {
    case DeltaEFormula::DE94:
        return QStringLiteral("dE94");
    case DeltaEFormula::DE76:
        return QStringLiteral("dE76");
    case DeltaEFormula::DE00:
        // DE00 leaves the switch and gets "dE00", as does any formula not listed.
        break;
    }
    return QStringLiteral("dE00");
}

} // namespace tiskal
