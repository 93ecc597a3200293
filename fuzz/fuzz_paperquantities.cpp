// The paper lot model under a run of focus changes, typed texts and format choices, as the
// paper window feeds it, with the price recomputed after every step as the window does.

#include "checks.h"
#include "fuzzinput.h"

#include "paper/paperprice.h"
#include "paper/paperquantities.h"

using namespace tiskal;
using namespace tiskal::fuzz;

namespace {

// Picks a field by casting one byte taken modulo paperFieldCount, so the fields drawn are those
// numbered 0 to paperFieldCount - 1.
PaperField fieldOf(FuzzInput &in)
{
    return static_cast<PaperField>(in.choice(paperFieldCount));
}

// Every field the reaction lists as written must show a number or "-". A written field other than
// the one just edited must not carry the tag "1", which the message reads as a field being edited.
void checkReaction(const PaperQuantities &model, const Reaction &reaction, std::optional<PaperField> edited)
{
    for (const PaperField field : reaction.written) {
        checkShown(model.text(field), "a written paper field shows a number or \"-\"");
        check(field == edited || model.tag(field) != QStringLiteral("1"),
              "a reaction never writes a field being edited", QString::number(int(field)));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzInput in(data, size);
    const NumberFormat format = NumberFormat::polish();
    PaperQuantities model(format);
    PriceInput price;
    price.cena = in.text();
    // The price inputs other than ilość and masa are drawn once here and stay fixed for the whole
    // run. The rate from anyFinite is always present, so VAT alone never blanks the price.
    price.unit = static_cast<PriceUnit>(in.choice(5));
    price.vat = in.flag();
    price.vatPapier = in.anyFinite();
    std::optional<PaperField> focused;

    // At most 32 steps, and the loop stops early once the bytes run out, so an empty input runs no
    // step.
    for (int step = 0; step < 32 && !in.empty(); ++step) {
        Reaction reaction;
        std::optional<PaperField> edited;
        switch (in.choice(6)) {
        case 0:
            // Focus leaves the old field before it enters the new one, as in a window. On the
            // first focus there is no old field, and no focusOut is sent.
            if (focused)
                model.focusOut(*focused);
            focused = fieldOf(in);
            model.focusIn(*focused);
            break;
        case 1:
        case 2:
            // && binds before ?:, so without a focused field no flag byte is read and a field is
            // drawn at once. This changes which bytes the following text gets.
            edited = focused && in.flag() ? *focused : fieldOf(in);
            reaction = model.setText(*edited, in.text());
            break;
        case 3: {
            const auto series = static_cast<FormatSeries>(in.choice(3));
            // The row is drawn from 0 through seriesRows inclusive.
            reaction = model.chooseFormat({series, in.choice(seriesRows + 1)});
            break;
        }
        case 4:
            reaction = model.setGrossA(in.flag());
            break;
        case 5:
            // Only the two options change here, and the default Reaction is what gets checked.
            model.setOnFormatChange(in.flag() ? OnFormatChange::Mass : OnFormatChange::Sheets);
            model.setOnLeavesChange(in.flag() ? OnLeavesChange::PaperParameters
                                              : OnLeavesChange::BlockThickness);
            break;
        }
        checkReaction(model, reaction, edited);
        // The model's current texts feed the price after every step, as the window recomputes it.
        price.ilość = model.text(PaperField::ilość);
        price.masa = model.text(PaperField::masa);
        checkPrice(obliczCene(price, format), u"", format, "a paper price is \"-\" or not negative");
    }
    return 0;
}
