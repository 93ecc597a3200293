/*
 * Turns the entry texts of the paper tab into the result texts of a paper order. Each entry is
 * read by its rule into a JobValue, and JobValue::from combines them step by step: net sheets,
 * then overs, gross sheets, paper sheets after cuts and optional full reams, reams and mass. The
 * net price follows in the chosen unit, and the gross price adds the paper VAT.
 */
#include "job/paperorder.h"

#include "job/jobvalue.h"

#include <cmath>

namespace tiskal {

namespace {

const QString reamPattern = QStringLiteral("#,##0.0");
const QString priceSuffix = QStringLiteral(" zł");

constexpr double squareMillimetresPerSquareMetre = 1e6;
constexpr double gramsPerKilogram = 1000;
constexpr double kilogramsPerTonne = 1000;
constexpr double sheetsPerPriceUnit = 1000;

// Kilogram and tonne prices multiply the mass, and the thousand-sheet price multiplies the paper
// sheets; 56 kg at 4 zł/kg, or at 4000 zł/t, gives 224 zł. A unit outside the three cases gives a
// bad value.
JobValue netPrice(JobPriceUnit unit, const JobValue &cena, const JobValue &paperSheets, const JobValue &mass)
{
    switch (unit) {
    case JobPriceUnit::Kilogram:
        return JobValue::from([](double c, double m) { return c * m; }, cena, mass);
    case JobPriceUnit::ThousandSheets:
        return JobValue::from([](double c, double a) { return c * a / sheetsPerPriceUnit; }, cena,
                              paperSheets);
    case JobPriceUnit::Tonne:
        return JobValue::from([](double c, double m) { return c * m / kilogramsPerTonne; }, cena, mass);
    }
    return JobValue::bad();
}

// The net price as its label shows it, rounded to whole grosze: the VAT is added to that.
JobValue shownPrice(const QString &text, const JobValue &price, const NumberFormat &format)
{
    // A price without a value is passed on as it is, so the label is parsed only for a real price;
    // a label that does not parse back gives a bad value.
    if (!price.hasValue())
        return price;
    const std::optional<double> shown = parseShown(text, priceSuffix, format);
    return shown ? JobValue(*shown) : JobValue::bad();
}

} // namespace

QStringList jobPriceUnitCaptions()
{
    return {QStringLiteral("zł/kg"), QStringLiteral("zł/1000 ark."), QStringLiteral("zł/t")};
}

PaperOrderResult obliczPapier(const PaperOrderInput &input, const NumberFormat &format)
{
    const auto entry = [&](const QString &text, const EntryRule &rule) {
        return readEntry(text, rule, format);
    };
    const JobValue copies = entry(input.txtnaklad, wholeRule(1));
    const JobValue forms = entry(input.txtarkegz, wholeRule(1));
    const JobValue pieces = entry(input.txtuzytki, wholeRule(1));
    const JobValue width = entry(input.txtszerark, positiveRule());
    const JobValue height = entry(input.txtwysark, positiveRule());
    const JobValue cuts = entry(input.txtciecia, wholeRule(1));
    const JobValue makeReady = entry(input.txtnarzad, wholeRule(0, std::nullopt, true));
    const JobValue runningPercent = entry(input.txtprzebieg, nonNegativeRule(true));
    const JobValue finishingPercent = entry(input.txtwykonczenie, nonNegativeRule(true));
    const JobValue grammage = entry(input.txtgramatura, positiveRule());
    const JobValue cena = entry(input.txtcena, nonNegativeRule());
    const JobValue ream = entry(input.txtryza, wholeRule(1));

    // The counts of sheets are whole numbers of copies, forms and pieces: their quotients are
    // exact or at least 1 / u from a whole number, so the plain ceiling counts them.
    const JobValue net = JobValue::from([](double N, double s, double u) { return std::ceil(N * s / u); },
                                        copies, forms, pieces);
    const JobValue percent =
        JobValue::from([](double p, double w) { return p + w; }, runningPercent, finishingPercent);
    const JobValue percentSheets =
        JobValue::from([](double n, double p) { return wholeSheets(n * p / 100); }, net, percent);
    // Example: 1000 copies, 2 forms and 4 pieces give 500 net sheets. Make-ready 100 and 1.5 + 0.5
    // % give 10 percentage sheets, so the overs are 2 · 100 + 10 = 210 and the gross is 710.
    const JobValue overs = JobValue::from([](double s, double m, double q) { return s * m + q; }, forms,
                                          makeReady, percentSheets);
    const JobValue gross = JobValue::from([](double n, double o) { return n + o; }, net, overs);
    // Each paper sheet is cut into `cuts` press sheets, so 710 gross with 2 cuts needs ceil(355) =
    // 355 paper sheets; full reams of 500 then raise this to 500.
    JobValue paperSheets = JobValue::from([](double b, double c) { return std::ceil(b / c); }, gross, cuts);
    if (input.chkpelneryzy)
        paperSheets =
            JobValue::from([](double a, double r) { return std::ceil(a / r) * r; }, paperSheets, ream);
    const JobValue reams = JobValue::from([](double a, double r) { return a / r; }, paperSheets, ream);
    // The area of a paper sheet is the press sheet's width × height in mm times the cuts, in
    // square metres: 500 sheets of 700 × 1000 mm with 2 cuts at 80 g/m² weigh 500 · 1.4 · 80 /
    // 1000 = 56 kg.
    const JobValue mass = JobValue::from(
        [](double a, double w, double h, double c, double g) {
            return a * (w * h * c / squareMillimetresPerSquareMetre) * g / gramsPerKilogram;
        },
        paperSheets, width, height, cuts, grammage);

    PaperOrderResult result;
    result.lblnetto = shownValue(net, wholePattern, format);
    result.lblnaddatek = shownValue(overs, wholePattern, format);
    result.lblbrutto = shownValue(gross, wholePattern, format);
    result.lblarkpapieru = shownValue(paperSheets, wholePattern, format);
    // Under full reams the paper sheets are a whole multiple of the ream, so reams show as whole
    // numbers; otherwise they show with one decimal.
    result.lblryz = shownValue(reams, input.chkpelneryzy ? wholePattern : reamPattern, format);
    result.lblmasa = shownValue(mass, massPattern, format);

    const JobValue netValue = netPrice(input.unit, cena, paperSheets, mass);
    result.lblcenanetto = shownValue(netValue, jobPricePattern, format);
    const JobValue vat = input.vatPapier ? JobValue(*input.vatPapier) : JobValue::bad();
    // VAT is added as a percentage of the net price: 224 zł at 8 % gives 241.92 zł. A result below
    // zero fails the check.
    const JobValue grossValue = JobValue::from([](double q, double v) { return q + q * (v / 100); },
                                               shownPrice(result.lblcenanetto, netValue, format), vat)
                                    .checked([](double price) { return price >= 0; });
    result.lblcenabrutto = shownValue(grossValue, jobPricePattern, format);

    // The explanation stands only beside overs that are shown, and every figure in it shows.
    if (overs.hasValue() && result.lblnaddatek != noValue) {
        const auto whole = [&](const JobValue &figure) {
            return formatPattern(figure.value(), wholePattern, format);
        };
        const QStringList figures = {whole(forms), whole(makeReady), plainNumber(percent.value(), format),
                                     whole(net), whole(percentSheets)};
        if (!figures.contains(noValue))
            result.lblwyliczenie = QStringLiteral("naddatek = %1 × %2 + %3 % z %4 (%5)")
                                       .arg(figures[0], figures[1], figures[2], figures[3], figures[4]);
    }
    return result;
}

// Without a paper VAT the number is left out, giving "cena brutto (VAT %):".
QString grossPriceCaption(std::optional<double> vatPapier, const NumberFormat &format)
{
    return QStringLiteral("cena brutto (VAT %1%):")
        .arg(vatPapier ? plainNumber(*vatPapier, format) : QString());
}

} // namespace tiskal
