#include "tone/tonesettings.h"

#include "shell/filewriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QSettings>

namespace tiskal {

namespace {

const QString group = QStringLiteral("tony");
const QString murrayDaviesKey = QStringLiteral("murray-davies");
const QString yuleNielsenKey = QStringLiteral("yule-nielsen");

// Keys of the group: the formula (one of the two above), n, paper white and comparison.
const QString formulaKey = QStringLiteral("wzor");
const QString nKey = QStringLiteral("n");
const QString paperWhiteKey = QStringLiteral("papier");
const QString compareKey = QStringLiteral("porownuj");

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

std::optional<double> &targetOf(ToneTargets &targets, const TargetKey &key)
{
    return (targets.*(key.values))[key.patch];
}

std::optional<double> targetOf(const ToneTargets &targets, const TargetKey &key)
{
    return (targets.*(key.values))[key.patch];
}

bool isLimit(const TargetKey &key)
{
    return key.values == &ToneTargets::tolerance || key.values == &ToneTargets::spread;
}

bool validN(double n)
{
    return n >= smallestN && n <= largestN;
}

// Numbers in the file are written with a point and read back exactly: the shortest digits that
// give the same double, never with an exponent (which the strict number parse refuses).
QString fileNumber(std::optional<double> value)
{
    if (!value)
        return QString();
    return QLocale::c().toString(*value, 'f', QLocale::FloatingPointShortest);
}

std::optional<double> fileValue(const QSettings &ini, const QString &key)
{
    const QVariant value = ini.value(key);
    // A value with a comma reads as a list, which is no number either.
    if (value.typeId() != QMetaType::QString)
        return std::nullopt;
    return parseNumber(value.toString(), NumberFormat::c());
}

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

// The group header a line opens, if it is one ("[tony]" gives "tony").
std::optional<QByteArray> groupOf(QByteArrayView line)
{
    const QByteArray trimmed = line.toByteArray().trimmed();
    if (!trimmed.startsWith('['))
        return std::nullopt;
    const qsizetype end = trimmed.indexOf(']');
    return end < 0 ? trimmed.mid(1) : trimmed.mid(1, end - 1);
}

} // namespace

bool ToneTargets::complete() const
{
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
    options.n = n.value_or(defaultYuleN);
    options.paperWhite = paperWhite;
    return options;
}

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
    if (!QFile::exists(iniPath))
        return settings;
    QSettings ini(iniPath, QSettings::IniFormat);
    ini.beginGroup(group);
    const QString formula = ini.value(formulaKey).toString();
    if (formula == yuleNielsenKey)
        settings.formula = ToneFormula::YuleNielsen;
    if (const std::optional<double> n = fileValue(ini, nKey); n && validN(*n))
        settings.n = n;
    settings.paperWhite = fileBool(ini, paperWhiteKey).value_or(false);
    for (const TargetKey &key : targetKeys) {
        const std::optional<double> value = fileValue(ini, QString::fromLatin1(key.key));
        if (value && !(isLimit(key) && *value < 0))
            targetOf(settings.targets, key) = value;
    }
    settings.compare = fileBool(ini, compareKey).value_or(false) && settings.targets.complete();
    return settings;
}

QByteArray withToneSettings(QByteArrayView existing, const ToneSettings &settings)
{
    const QByteArray lineEnd =
        existing.contains("\r\n") ? QByteArrayLiteral("\r\n") : QByteArrayLiteral("\n");
    QByteArray section = '[' + group.toLatin1() + ']' + lineEnd;
    const auto entry = [&](const QString &key, const QString &value) {
        section += key.toLatin1() + '=' + value.toUtf8() + lineEnd;
    };
    entry(formulaKey, settings.formula == ToneFormula::YuleNielsen ? yuleNielsenKey : murrayDaviesKey);
    entry(nKey, fileNumber(settings.n));
    entry(paperWhiteKey, fileBool(settings.paperWhite));
    entry(compareKey, fileBool(settings.compare));
    for (const TargetKey &key : targetKeys)
        entry(QString::fromLatin1(key.key), fileNumber(targetOf(settings.targets, key)));

    // The other groups keep their lines byte for byte; [tony] takes the place of the first
    // such group, or comes last.
    QList<QByteArray> lines = existing.toByteArray().split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    QByteArray result;
    bool inTone = false;
    bool written = false;
    for (const QByteArray &line : lines) {
        if (const std::optional<QByteArray> name = groupOf(line)) {
            inTone = *name == group.toLatin1();
            if (inTone && !written) {
                result += section;
                written = true;
            }
        }
        if (!inTone)
            result += line + '\n';
    }
    if (!written) {
        if (!result.isEmpty() && !result.endsWith(lineEnd + lineEnd))
            result += lineEnd; // a blank line between groups, as QSettings writes them
        result += section;
    }
    return result;
}

std::optional<QString> writeToneSettings(const QString &iniPath, const ToneSettings &settings)
{
    QByteArray existing;
    QFile file(iniPath);
    if (file.exists()) {
        // Whatever else the file holds must survive; a file that cannot be read is not replaced.
        if (!file.open(QIODevice::ReadOnly))
            return file.errorString();
        existing = file.readAll();
        if (file.error() != QFileDevice::NoError)
            return file.errorString();
        file.close();
    }
    // The user's settings folder exists only from the first save on.
    QDir().mkpath(QFileInfo(iniPath).absolutePath());
    return writeFile(iniPath, withToneSettings(existing, settings));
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

    settings.n = parseNumber(texts.n, format);
    if (settings.n && !validN(*settings.n))
        settings.n.reset();
    if (texts.yuleNielsen && !settings.n)
        return QStringLiteral("Zła wartość współczynnika n");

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
    if (texts.compare && !targetsGood)
        return QStringLiteral("Zła wartość docelowa");
    if (texts.compare && !limitsGood)
        return QStringLiteral("Zła wartość tolerancji");
    return settings;
}

} // namespace tiskal
