// The job calculator on any entries of its three tabs, a VAT rate and a make-ready rule that may
// come from hand-edited settings files, and the same paper job again with more copies.

#include "checks.h"
#include "fuzzinput.h"

#include "job/binding.h"
#include "job/inkorder.h"
#include "job/oversrule.h"
#include "job/paperorder.h"

#include <QStringList>

#include <cmath>

using namespace tiskal;
using namespace tiskal::fuzz;

namespace {

// Shared by the helpers and the entry point, so each check reads numbers with the same separators
// as the calculator writes them.
const NumberFormat format = NumberFormat::polish();

// A result shows a number, "-" or nothing; never "nan" or "inf", never a negative number.
void checkResult(const QString &text, QStringView suffix, const char *what, const QString &detail)
{
    // An empty result or noValue counts as no value and passes; any other text must both show a
    // value and read back as a number.
    if (text.isEmpty() || text == noValue)
        return;
    check(showsValue(text), what, detail);
    // The shown text is read with its unit suffix, for example " zł" for prices; the leading-minus
    // test also rejects a negative zero that reads back as 0.
    const std::optional<double> shown = parseShown(text, suffix, format);
    check(shown && *shown >= 0 && !text.startsWith(u'-'), what, detail);
}

// A count of sheets: a whole number that is not negative, or no value.
std::optional<double> sheetCount(const QString &text, const char *what, const QString &detail)
{
    checkResult(text, u"", what, detail);
    const std::optional<double> count = parseShown(text, u"", format);
    if (count)
        check(*count == std::floor(*count), what, detail);
    // The read count is returned so that the caller can compare it with another run's, or nullopt
    // when nothing was read.
    return count;
}

// Counts of the shown results `later` holds at least as many as `earlier` wherever both show one.
void checkNotFewer(const std::optional<double> &earlier, const std::optional<double> &later, const char *what,
                   const QString &detail)
{
    // When either side shows no number nothing is compared, so a result cleared to "-" never fails
    // the ordering.
    if (earlier && later)
        check(*later >= *earlier, what, detail);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzInput in(data, size);

    PaperOrderInput paper;
    // The fuzz input is consumed in the order of these calls, so this order decides which bytes
    // feed which entry.
    for (QString *entry : {&paper.txtnaklad, &paper.txtarkegz, &paper.txtuzytki, &paper.txtszerark,
                           &paper.txtwysark, &paper.txtciecia, &paper.txtnarzad, &paper.txtprzebieg,
                           &paper.txtwykonczenie, &paper.txtgramatura, &paper.txtcena})
        *entry = in.text();
    paper.unit = static_cast<JobPriceUnit>(in.choice(3));
    paper.txtryza = in.text();
    paper.chkpelneryzy = in.flag();
    // The VAT rate may be absent, as it is when a settings file lacks it.
    paper.vatPapier = in.optionalSetting();

    const PaperOrderResult result = obliczPapier(paper, format);
    const QString detail =
        QStringList{paper.txtnaklad,   paper.txtarkegz,      paper.txtuzytki,  paper.txtnarzad,
                    paper.txtprzebieg, paper.txtwykonczenie, paper.txtciecia,  paper.txtryza,
                    result.lblnetto,   result.lblnaddatek,   result.lblbrutto, result.lblarkpapieru}
            .join(QStringLiteral(" | "));
    const char *whole = "sheet counts are whole and not negative";
    const std::optional<double> net = sheetCount(result.lblnetto, whole, detail);
    sheetCount(result.lblnaddatek, whole, detail);
    const std::optional<double> gross = sheetCount(result.lblbrutto, whole, detail);
    const std::optional<double> paperSheets = sheetCount(result.lblarkpapieru, whole, detail);
    // Overs are added on top of the net sheets, so where both show a number the gross count may
    // not be smaller.
    checkNotFewer(net, gross, "gross sheets are at least the net sheets", detail);
    checkResult(result.lblryz, u"", "reams are a number that is not negative", detail);
    checkResult(result.lblmasa, u"", "a mass is a number that is not negative", detail);
    checkResult(result.lblcenanetto, u" zł", "a net price is a number that is not negative", detail);
    checkResult(result.lblcenabrutto, u" zł", "a gross price is a number that is not negative", detail);
    // An explanation of the overs may appear only while the overs field shows a value.
    check(result.lblwyliczenie.isEmpty() || showsValue(result.lblnaddatek),
          "the overs are explained only beside overs that are shown", detail);

    // The same job with more copies.
    const std::uint8_t extra = in.byte();
    // The second run needs a readable copy count; with 500 copies and extra byte 3 it gets 504, or
    // 3501 when the flag asks for thousands.
    if (const std::optional<double> copies = parseNumber(paper.txtnaklad, format)) {
        // Only the copy count changes, so any drop in sheets comes from the larger run alone.
        PaperOrderInput more = paper;
        more.txtnaklad = plainNumber(*copies + 1 + extra * (in.flag() ? 1000 : 1), format);
        const PaperOrderResult moreResult = obliczPapier(more, format);
        const QString moreDetail =
            detail + QStringLiteral(" || ") + more.txtnaklad + QStringLiteral(" | ") +
            QStringList{moreResult.lblnetto, moreResult.lblbrutto, moreResult.lblarkpapieru}.join(
                QStringLiteral(" | "));
        const char *notFewer = "more copies never give fewer sheets";
        // Each count of the larger run must be whole itself and not below the first run's count
        // where both show numbers.
        checkNotFewer(net, sheetCount(moreResult.lblnetto, whole, moreDetail), notFewer, moreDetail);
        checkNotFewer(gross, sheetCount(moreResult.lblbrutto, whole, moreDetail), notFewer, moreDetail);
        checkNotFewer(paperSheets, sheetCount(moreResult.lblarkpapieru, whole, moreDetail), notFewer,
                      moreDetail);
    }

    InkOrderInput ink;
    for (QString *entry : {&ink.txtpokrprzod, &ink.txtpokrtyl, &ink.txtwydajnosc, &ink.txtnarzadfarby,
                           &ink.txtkolprzod, &ink.txtkoltyl})
        *entry = in.text();
    // The gross sheets are either the paper calculator's result or arbitrary text, so the ink
    // calculator sees both linked and unrelated input.
    ink.lblbrutto = in.flag() ? result.lblbrutto : in.text();
    // The ink run reuses the paper job's sheet size.
    ink.txtszerark = paper.txtszerark;
    ink.txtwysark = paper.txtwysark;
    const InkOrderResult inkResult = obliczFarbe(ink, format);
    for (const QString &text : {inkResult.lblfarbaprzod, inkResult.lblfarbatyl, inkResult.lblfarba})
        checkResult(text, u"", "ink is a number that is not negative", text);

    OversRule rule;
    for (double *value :
         {&rule.baza, &rule.plyta1, &rule.plyta23, &rule.plyta4, &rule.druk1, &rule.druk2, &rule.druk3}) {
        // A value left unflagged keeps the default from OversRule; a flagged one becomes any
        // finite magnitude, even an astronomic one.
        if (in.flag())
            *value = std::fabs(in.anyFinite());
    }
    // A proposal comes from the front and back colour texts under the fuzzed rule.
    if (const std::optional<OversProposal> proposal =
            zaproponuj(ink.txtkolprzod, ink.txtkoltyl, rule, format)) {
        const QString proposed = proposal->txtnarzad + QStringLiteral(" | ") + proposal->txtprzebieg;
        const std::optional<double> sheets = parseNumber(proposal->txtnarzad, format);
        const std::optional<double> percent = parseNumber(proposal->txtprzebieg, format);
        // A rule of astronomic values writes a number with an exponent, which the field then
        // refuses as it refuses any typed one.
        if (sheets)
            check(*sheets >= 0 && *sheets == std::floor(*sheets), "proposed make-ready is whole sheets",
                  proposed);
        // Running overs are a percentage, so only their sign is checked and a fraction may pass.
        if (percent)
            check(*percent >= 0, "proposed running overs are not negative", proposed);
    }

    BindingInput binding;
    for (QString *entry : {&binding.txtstron, &binding.txtgrubpap, &binding.txtszerbl, &binding.txtwysbl})
        *entry = in.text();
    binding.cover = in.flag() ? Cover::Hard : Cover::Soft;
    for (QString *entry : {&binding.txtdodatek, &binding.txtspadokl, &binding.txttektura, &binding.txtrowek,
                           &binding.txtzawiniecie, &binding.txtkrawedz})
        *entry = in.text();
    const BindingResult bound = obliczOprawe(binding, format);
    checkResult(bound.lblblok, u"", "a block is a number that is not negative", bound.lblblok);
    checkResult(bound.lblgrzbiet, u"", "a spine is a number that is not negative", bound.lblgrzbiet);
    // Each size is written as two sides joined by " × "; each side is checked on its own, and an
    // empty size splits into one empty part, which passes.
    for (const QString &size : {bound.lblokladka, bound.lbltektura}) {
        for (const QString &side : size.split(QStringLiteral(" × ")))
            checkResult(side, u"", "a cover or board side is a number that is not negative", size);
    }
    // Only a soft cover is required to leave the board size empty; a hard cover's board is checked
    // just like the other sides above.
    if (binding.cover == Cover::Soft)
        check(bound.lbltektura.isEmpty(), "a soft cover has no board", bound.lbltektura);
    return 0;
}
