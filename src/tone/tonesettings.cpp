/*
 * Maps the tone settings to and from the [tony] group of an INI file and to and from the texts of
 * the settings dialog. toneEntries turns ToneSettings into key and value pairs, which
 * withToneSettings and writeToneSettings hand to the shell's INI helpers. readToneSettings reads
 * the same keys back and keeps the default for anything missing or invalid. targetKeys ties each
 * of the eight target keys to a member and a patch, so reading and writing walk one table.
 * readToneDialog checks the texts in a fixed order and returns the first message or the settings.
 */
#include "tone/tonesettings.h"

#include "shell/inifile.h"

#include <QFile>
#include <QList>
#include <QSettings>

namespace tiskal {

namespace {

const QString group = QStringLiteral("tony");
// These two texts are the values written under the formula key, not keys of their own.
const QString murrayDaviesKey = QStringLiteral("murray-davies");
const QString yuleNielsenKey = QStringLiteral("yule-nielsen");

// Keys of the group: the formula (one of the two above), n, paper white and comparison.
const QString formulaKey = QStringLiteral("wzor");
const QString nKey = QStringLiteral("n");
const QString paperWhiteKey = QStringLiteral("papier");
const QString compareKey = QStringLiteral("porownuj");

// n is valid from 1 to 10 inclusive, both in the file and in the dialog.
constexpr double smallestN = 1;
constexpr double largestN = 10;

// Keys of the eight targets and limits, with the value each stands for.
struct TargetKey
{
    const char *key;
    std::array<std::optional<double>, 2> ToneTargets::*values;
    std::size_t patch;
};

const std::array<TargetKey, 8> targetKeys = {{
    {"cel1cmy", &ToneTargets::cmy, 0},
    {"cel2cmy", &ToneTargets::cmy, 1},
    {"cel1k", &ToneTargets::black, 0},
    {"cel2k", &ToneTargets::black, 1},
    {"tol1", &ToneTargets::tolerance, 0},
    {"tol2", &ToneTargets::tolerance, 1},
    {"rozrzut1", &ToneTargets::spread, 0},
    {"rozrzut2", &ToneTargets::spread, 1},
}};

// The mutable overload is for reading the file into settings; the const one returns a copy, for
// writing.
std::optional<double> &targetOf(ToneTargets &targets, const TargetKey &key)
{
    return (targets.*(key.values))[key.patch];
}

std::optional<double> targetOf(const ToneTargets &targets, const TargetKey &key)
{
    return (targets.*(key.values))[key.patch];
}

// Tolerances and spread limits must not be negative; targets may be.
bool isLimit(const TargetKey &key)
{
    return key.values == &ToneTargets::tolerance || key.values == &ToneTargets::spread;
}

bool validN(double n)
{
    return n >= smallestN && n <= largestN;
}

// Only the exact, case-sensitive texts "true" and "false" count. Any other text, or a missing key,
// gives nullopt, which the callers turn into false.
std::optional<bool> fileBool(const QSettings &ini, const QString &key)
{
    const QString value = ini.value(key).toString();
    if (value == u"true")
        return true;
    if (value == u"false")
        return false;
    return std::nullopt;
}

QString fileBool(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

// n is written even while Murray-Davies is chosen, so a value typed once survives a change of
// formula.
QList<IniEntry> toneEntries(const ToneSettings &settings)
{
    QList<IniEntry> entries = {
        {formulaKey, settings.formula == ToneFormula::YuleNielsen ? yuleNielsenKey : murrayDaviesKey},
        {nKey, iniNumber(settings.n)},
        {paperWhiteKey, fileBool(settings.paperWhite)},
        {compareKey, fileBool(settings.compare)},
    };
    for (const TargetKey &key : targetKeys)
        entries.append({QString::fromLatin1(key.key), iniNumber(targetOf(settings.targets, key))});
    return entries;
}

} // namespace

bool ToneTargets::complete() const
{
    // The eight values are checked as four arrays of two, through pointers to the arrays.
    for (const auto *values : {&cmy, &black, &tolerance, &spread}) {
        for (const std::optional<double> &value : *values)
            if (!value)
                return false;
    }
    return true;
}

ToneOptions ToneSettings::options() const
{
    ToneOptions options;
    options.formula = formula;
    // An unset n falls back to defaultYuleN.
    options.n = n.value_or(defaultYuleN);
    options.paperWhite = paperWhite;
    return options;
}

// Comparison and targets are never included. E.g. Murray-Davies gives just two pairs, "tony/wzor"
// and "tony/papier".
QList<std::pair<QString, QString>> toneSettingsInForce(const ToneSettings &settings,
                                                       const NumberFormat &format)
{
    const auto key = [](const QString &name) { return group + u'/' + name; };
    const bool yuleNielsen = settings.formula == ToneFormula::YuleNielsen;
    QList<std::pair<QString, QString>> values = {
        {key(formulaKey), yuleNielsen ? yuleNielsenKey : murrayDaviesKey}};
    // n counts only with Yule-Nielsen.
    if (yuleNielsen)
        values.append({key(nKey), plainNumber(settings.options().n, format)});
    values.append({key(paperWhiteKey), fileBool(settings.paperWhite)});
    return values;
}

ToneSettings readToneSettings(const QString &iniPath)
{
    ToneSettings settings;
    // A missing file returns the defaults, and no QSettings is opened.
    if (!QFile::exists(iniPath))
        return settings;
    QSettings ini(iniPath, QSettings::IniFormat);
    ini.beginGroup(group);
    const QString formula = ini.value(formulaKey).toString();
    // Any other formula text, a missing key included, leaves Murray-Davies.
    if (formula == yuleNielsenKey)
        settings.formula = ToneFormula::YuleNielsen;
    // An n out of range, e.g. 12, is ignored and settings.n keeps defaultYuleN.
    if (const std::optional<double> n = iniNumberValue(ini, nKey); n && validN(*n))
        settings.n = n;
    settings.paperWhite = fileBool(ini, paperWhiteKey).value_or(false);
    for (const TargetKey &key : targetKeys) {
        const std::optional<double> value = iniNumberValue(ini, QString::fromLatin1(key.key));
        // A negative limit is dropped and stays empty; a negative target is kept.
        if (value && !(isLimit(key) && *value < 0))
            targetOf(settings.targets, key) = value;
    }
    // Comparison needs both the file's "true" and all eight values, which keeps
    // ToneSettings::compare true only with complete targets.
    settings.compare = fileBool(ini, compareKey).value_or(false) && settings.targets.complete();
    return settings;
}

QByteArray withToneSettings(QByteArrayView existing, const ToneSettings &settings)
{
    return withIniGroup(existing, group, toneEntries(settings));
}

std::optional<QString> writeToneSettings(const QString &iniPath, const ToneSettings &settings)
{
    return writeIniGroup(iniPath, group, toneEntries(settings));
}

ToneDialogTexts toneDialogTexts(const ToneSettings &settings, const NumberFormat &format)
{
    const auto text = [&](std::optional<double> value) {
        return value ? plainNumber(*value, format) : QString();
    };
    const auto texts = [&](const std::array<std::optional<double>, 2> &values) {
        return std::array<QString, 2>{text(values[0]), text(values[1])};
    };
    ToneDialogTexts dialog;
    dialog.yuleNielsen = settings.formula == ToneFormula::YuleNielsen;
    dialog.n = text(settings.n);
    dialog.paperWhite = settings.paperWhite;
    dialog.compare = settings.compare;
    dialog.cmy = texts(settings.targets.cmy);
    dialog.black = texts(settings.targets.black);
    dialog.tolerance = texts(settings.targets.tolerance);
    dialog.spread = texts(settings.targets.spread);
    return dialog;
}

std::variant<ToneSettings, QString> readToneDialog(const ToneDialogTexts &texts, const NumberFormat &format)
{
    ToneSettings settings;
    settings.formula = texts.yuleNielsen ? ToneFormula::YuleNielsen : ToneFormula::MurrayDavies;
    settings.paperWhite = texts.paperWhite;
    settings.compare = texts.compare;

    // n is parsed and range-checked whatever the formula, but an empty n is an error only with
    // Yule-Nielsen.
    settings.n = parseNumber(texts.n, format);
    if (settings.n && !validN(*settings.n))
        settings.n.reset();
    if (texts.yuleNielsen && !settings.n)
        return QStringLiteral("Zła wartość współczynnika n");

    // Fills both patches of one pair. It reports whether both parsed; with `limit`, a negative
    // value counts as not parsed.
    const auto read = [&](const std::array<QString, 2> &from, std::array<std::optional<double>, 2> &to,
                          bool limit) {
        bool allGood = true;
        for (std::size_t patch = 0; patch < from.size(); ++patch) {
            to[patch] = parseNumber(from[patch], format);
            if (to[patch] && limit && *to[patch] < 0)
                to[patch].reset();
            allGood = allGood && to[patch].has_value();
        }
        return allGood;
    };
    // Every box is read, also after a bad one: without comparison what parses is kept.
    const bool cmyGood = read(texts.cmy, settings.targets.cmy, false);
    const bool blackGood = read(texts.black, settings.targets.black, false);
    const bool toleranceGood = read(texts.tolerance, settings.targets.tolerance, true);
    const bool spreadGood = read(texts.spread, settings.targets.spread, true);
    const bool targetsGood = cmyGood && blackGood;
    const bool limitsGood = toleranceGood && spreadGood;
    // Targets are reported before limits. When comparison passes both checks all eight values are
    // set, so the returned compare flag never stands with incomplete targets.
    if (texts.compare && !targetsGood)
        return QStringLiteral("Zła wartość docelowa");
    if (texts.compare && !limitsGood)
        return QStringLiteral("Zła wartość tolerancji");
    return settings;
}

} // namespace tiskal
