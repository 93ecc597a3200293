/*
 * Reads the overs rule from the [naddatek] group of an INI file and turns two colour texts into
 * the proposal texts. readOversRule starts from the defaults and overwrites each field whose key
 * holds a non-negative number. zaproponuj then picks the per-plate sheets by the larger colour
 * count and adds a running percentage for each side.
 */
#include "job/oversrule.h"

#include "job/jobvalue.h"
#include "shell/inifile.h"

#include <QFile>
#include <QSettings>

#include <array>

namespace tiskal {

namespace {

const QString group = QStringLiteral("naddatek");

struct RuleKey
{
    const char *key;
    double OversRule::*value;
};

// Each key names the field it sets through a member pointer, so the read loop needs no branch per
// key.
const std::array<RuleKey, 7> ruleKeys = {{
    {"baza", &OversRule::baza},
    {"plyta1", &OversRule::plyta1},
    {"plyta23", &OversRule::plyta23},
    {"plyta4", &OversRule::plyta4},
    {"druk1", &OversRule::druk1},
    {"druk2", &OversRule::druk2},
    {"druk3", &OversRule::druk3},
}};

double perPlate(int colours, const OversRule &rule)
{
    if (colours >= 4)
        return rule.plyta4;
    if (colours >= 2)
        return rule.plyta23;
    return colours == 1 ? rule.plyta1 : 0;
}

double running(int colours, const OversRule &rule)
{
    if (colours >= 3)
        return rule.druk3;
    if (colours == 2)
        return rule.druk2;
    return colours == 1 ? rule.druk1 : 0;
}

} // namespace

OversRule readOversRule(const QString &iniPath)
{
    OversRule rule;
    if (!QFile::exists(iniPath))
        return rule;
    QSettings ini(iniPath, QSettings::IniFormat);
    ini.beginGroup(group);
    for (const RuleKey &key : ruleKeys) {
        const std::optional<double> number = iniNumberValue(ini, QString::fromLatin1(key.key));
        if (number && *number >= 0)
            rule.*(key.value) = *number;
    }
    return rule;
}

std::optional<OversProposal> zaproponuj(QStringView kolprzod, QStringView koltyl, const OversRule &rule,
                                        const NumberFormat &format)
{
    const JobValue front = readEntry(kolprzod, wholeRule(0, 8), format);
    const JobValue back = readEntry(koltyl, wholeRule(0, 8, true), format);
    if (!front.hasValue() || !back.hasValue())
        return std::nullopt;
    const int f = int(front.value());
    const int b = int(back.value());
    // With the defaults, front 4 and back 1: the larger count 4 gives 40 per plate, so 30 + 40 · 5
    // = 230 sheets; the running overs are 1.1 + 0.6 = 1.7 %.
    const double sheets = wholeSheets(rule.baza + perPlate(std::max(f, b), rule) * (f + b));
    const double percent = running(f, rule) + running(b, rule);
    return OversProposal{plainNumber(sheets, format), plainNumber(percent, format)};
}

} // namespace tiskal
