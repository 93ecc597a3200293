/*
 * Keeps the texts of the lot's fields and recomputes the dependent ones when one of them changes.
 * A text change enters through setText, changed() passes it to the reaction of its field, and each
 * reaction computes with CheckedOperand from the current texts. Results are stored through
 * write(), which records the field in the Reaction and calls changed() again for it. The recursion
 * ends because the sheet, mass and thickness reactions run only for a field whose tag is "1", and
 * write() never stores into such a field. The grammage and format reactions run on every change.
 */
#include "paper/paperquantities.h"

#include <functional>
#include <utility>

namespace tiskal {

namespace {

const QString editingTag = QStringLiteral("1");
const QString idleTag = QStringLiteral("0");
// Sheet counts are shown with one decimal, every other result with up to five.
const QString sheetsPattern = QStringLiteral("0.0");
const QString quantityPattern = QStringLiteral("0.0####");

// The enum value indexes m_texts and m_tags, so the ten enumerators must stay in step with
// paperFieldCount.
constexpr std::size_t slot(PaperField field)
{
    return static_cast<std::size_t>(field);
}

// The two custom format sides never count as being edited: focus changes leave their tags empty,
// so editing() is false for them.
bool hasTag(PaperField field)
{
    return field != PaperField::włsz && field != PaperField::włws;
}

// Zero passes this test. A zero that is later divided by fails inside the step instead: with a
// thickness of 0 the chain starts, and g / 0 fails there.
bool negativeOrNoNumber(const CheckedOperand &value)
{
    return value.failed() || value.value() < 0;
}

} // namespace

// One write of a chain run by runSteps. stan is stored in m_stan before compute runs, and target
// receives the result. When compute fails, failureMarks are set to "-" and the chain stops.
struct PaperQuantities::Step
{
    int stan;
    std::function<CheckedOperand()> compute;
    PaperField target;
    QList<PaperField> failureMarks;
};

PaperQuantities::PaperQuantities(NumberFormat numbers)
    : m_numbers(std::move(numbers))
{
    // The grammage is left out of the tag loop below, so its tag stays empty until it first takes
    // the focus.
    textRef(PaperField::włsz) = QStringLiteral("210");
    textRef(PaperField::włws) = QStringLiteral("297");
    for (PaperField field : {PaperField::ilość, PaperField::masa, PaperField::grub, PaperField::gęst,
                             PaperField::wolum, PaperField::ilkart, PaperField::grubwkł})
        m_tags[slot(field)] = idleTag;
}

const QString &PaperQuantities::text(PaperField field) const
{
    return m_texts[slot(field)];
}

QString &PaperQuantities::textRef(PaperField field)
{
    return m_texts[slot(field)];
}

const QString &PaperQuantities::tag(PaperField field) const
{
    return m_tags[slot(field)];
}

CheckedOperand PaperQuantities::operand(PaperField field) const
{
    return parseNumber(text(field), m_numbers);
}

bool PaperQuantities::editing(PaperField field) const
{
    return tag(field) == editingTag;
}

void PaperQuantities::focusIn(PaperField field)
{
    if (hasTag(field))
        m_tags[slot(field)] = editingTag;
}

void PaperQuantities::focusOut(PaperField field)
{
    if (hasTag(field))
        m_tags[slot(field)] = idleTag;
}

Reaction PaperQuantities::setText(PaperField field, const QString &text)
{
    Reaction reaction;
    textRef(field) = text;
    changed(field, reaction);
    return reaction;
}

Reaction PaperQuantities::chooseFormat(SelectedFormat format)
{
    Reaction reaction;
    // An A or B row outside the series is ignored: the Reaction is empty and the selection is
    // kept. The custom format accepts any index.
    if (format.series != FormatSeries::Custom && (format.index < 0 || format.index >= seriesRows))
        return reaction;
    m_selected = format;
    formatReaction(reaction);
    return reaction;
}

Reaction PaperQuantities::setGrossA(bool gross)
{
    Reaction reaction;
    // The table is switched before formatReaction, so the mass or sheet count is recomputed with
    // the new sides of the selected row.
    m_sheets.setGrossA(gross);
    formatReaction(reaction);
    return reaction;
}

void PaperQuantities::changed(PaperField field, Reaction &reaction)
{
    switch (field) {
    case PaperField::gram:
        grammageReaction(reaction);
        break;
    case PaperField::ilość:
        // The price depends on the sheet count and the mass, so a change to either asks for a
        // reprice, even when another reaction wrote the field.
        reaction.reprice = true;
        sheetsReaction(reaction);
        break;
    case PaperField::masa:
        reaction.reprice = true;
        massReaction(reaction);
        break;
    case PaperField::grub:
    case PaperField::gęst:
    case PaperField::wolum:
    case PaperField::ilkart:
    case PaperField::grubwkł:
        thicknessGroupReaction(field, reaction);
        break;
    case PaperField::włsz:
    case PaperField::włws:
        // The custom sides matter only while the custom format is selected. With an A or B row
        // they are kept, but nothing is recomputed from them.
        if (m_selected.series == FormatSeries::Custom)
            formatReaction(reaction);
        break;
    }
}

void PaperQuantities::write(PaperField field, const QString &text, Reaction &reaction)
{
    // The field the user is editing keeps what is typed there. Any other field is written with
    // its flag at "0", so its own change event below recomputes at most the price.
    if (editing(field))
        return;
    textRef(field) = text;
    // The window copies texts back in the order of this list.
    reaction.written.append(field);
    changed(field, reaction);
}

std::pair<CheckedOperand, CheckedOperand> PaperQuantities::selectedSides() const
{
    switch (m_selected.series) {
    case FormatSeries::A: {
        const SheetFormat &row = m_sheets.formatA().at(m_selected.index);
        // The table sizes become doubles here, so the mass and sheet formulas treat table sides
        // and typed sides alike.
        return {double(row.shortSide), double(row.longSide)};
    }
    case FormatSeries::B: {
        const SheetFormat &row = m_sheets.formatB().at(m_selected.index);
        return {double(row.shortSide), double(row.longSide)};
    }
    case FormatSeries::Custom:
        return {operand(PaperField::włsz), operand(PaperField::włws)};
    }
    // Reached only with a series outside the enumeration. Both sides then fail, so the mass or
    // sheet count becomes "-".
    return {};
}

CheckedOperand PaperQuantities::massOfLot() const
{
    const auto [w, h] = selectedSides();
    // The sides are in mm, so each is divided by 1000 first. Example: A4 is 210 × 297 mm, so 0.21
    // × 0.297 = 0.06237 m² per sheet; with 1000 sheets at 80 g/m² that is 4989.6 g, and dividing
    // by 1000 gives 4.9896 kg.
    return w / 1000 * (h / 1000) * operand(PaperField::ilość) * operand(PaperField::gram) / 1000;
}

CheckedOperand PaperQuantities::sheetsOfLot() const
{
    const auto [w, h] = selectedSides();
    // The inverse of massOfLot. Example: 5 kg over 0.0049896 kg per A4 sheet at 80 g/m² gives
    // 1002.08…, shown with sheetsPattern as 1002.1. A grammage of 0 or an empty side makes the
    // divisor zero or failed, so the result is "-".
    return operand(PaperField::masa) / (w / 1000 * (h / 1000) * operand(PaperField::gram) / 1000);
}

void PaperQuantities::writeResult(PaperField field, const CheckedOperand &value, Reaction &reaction)
{
    const QString &pattern = field == PaperField::ilość ? sheetsPattern : quantityPattern;
    write(field, value.failed() ? noValue : formatPattern(value.value(), pattern, m_numbers), reaction);
}

void PaperQuantities::grammageReaction(Reaction &reaction)
{
    const CheckedOperand g = operand(PaperField::gram);
    // m_stan is 0 during the mass write and then names the density and volume steps. After this
    // reaction stan() reads 2, or 0 when the grammage is unusable.
    m_stan = 0;
    // An unusable grammage clears only the mass; the density and volume keep their previous texts.
    if (negativeOrNoNumber(g)) {
        write(PaperField::masa, noValue, reaction);
        return;
    }
    // Each step is attempted whatever became of the one before.
    writeResult(PaperField::masa, massOfLot(), reaction);
    m_stan = 1;
    // With grammage 80 and thickness 0.1 mm, the density is 80 / 0.1 / 1000 = 0.8 g/cm³ and the
    // volume is 0.1 / 80 × 1000 = 1.25 cm³/g. An empty thickness makes both "-", while the mass is
    // still written.
    writeResult(PaperField::gęst, g / operand(PaperField::grub) / 1000, reaction);
    m_stan = 2;
    writeResult(PaperField::wolum, operand(PaperField::grub) / g * 1000, reaction);
}

void PaperQuantities::sheetsReaction(Reaction &reaction)
{
    // Only a typed sheet count recomputes the mass. A count written by massReaction or
    // formatReaction stops here, which keeps the two from recomputing each other.
    if (!editing(PaperField::ilość))
        return;
    if (negativeOrNoNumber(operand(PaperField::ilość)))
        write(PaperField::masa, noValue, reaction);
    else
        writeResult(PaperField::masa, massOfLot(), reaction);
}

void PaperQuantities::massReaction(Reaction &reaction)
{
    // Only a typed mass recomputes the sheet count. A mass written by the sheet, grammage or
    // format reaction stops here.
    if (!editing(PaperField::masa))
        return;
    if (negativeOrNoNumber(operand(PaperField::masa)))
        write(PaperField::ilość, noValue, reaction);
    else
        writeResult(PaperField::ilość, sheetsOfLot(), reaction);
}

void PaperQuantities::formatReaction(Reaction &reaction)
{
    // Runs whichever field has the focus, but write() still leaves a field being edited untouched.
    if (m_onFormatChange == OnFormatChange::Mass)
        writeResult(PaperField::masa, massOfLot(), reaction);
    else
        writeResult(PaperField::ilość, sheetsOfLot(), reaction);
}

void PaperQuantities::thicknessGroupReaction(PaperField edited, Reaction &reaction)
{
    // Group fields written by a step stop here, so a result written by one chain does not start a
    // chain of its own.
    if (!editing(edited))
        return;
    // Operands are read when a step runs, so a step sees what the steps before it wrote.
    const auto g = [this] { return operand(PaperField::gram); };
    const auto t = [this] { return operand(PaperField::grub); };
    const auto d = [this] { return operand(PaperField::gęst); };
    const auto v = [this] { return operand(PaperField::wolum); };
    const auto k = [this] { return operand(PaperField::ilkart); };
    const auto T = [this] { return operand(PaperField::grubwkł); };
    using F = PaperField;
    switch (edited) {
    case F::grub:
        // Example: thickness 0.1 mm, grammage 80 and 100 leaves give a density of 0.8, a volume of
        // 1.25 and a block of 10 mm. A thickness of 0 fails the first step, and all three fields
        // get "-".
        runSteps(edited, {F::gęst, F::wolum, F::grubwkł},
                 {{0, [&] { return g() / t() / 1000; }, F::gęst, {F::gęst, F::wolum, F::grubwkł}},
                  {1, [&] { return t() / g() * 1000; }, F::wolum, {F::gęst, F::wolum, F::grubwkł}},
                  {2, [&] { return t() * k(); }, F::grubwkł, {F::grubwkł}}},
                 reaction);
        break;
    case F::gęst:
        // The volume is the reciprocal of the density alone. A density of 0 fails the first step
        // and marks the volume, thickness and block.
        runSteps(edited, {F::wolum, F::grub, F::grubwkł},
                 {{0, [&] { return 1 / d(); }, F::wolum, {F::wolum, F::grub, F::grubwkł}},
                  {1, [&] { return g() / d() / 1000; }, F::grub, {F::grub, F::grubwkł}},
                  {2, [&] { return g() / d() / 1000 * k(); }, F::grubwkł, {F::grubwkł}}},
                 reaction);
        break;
    case F::wolum:
        // The mirror of the density case. Example: a volume of 1.25 gives a density of 0.8 and, at
        // 80 g/m², a thickness of 0.1 mm.
        runSteps(edited, {F::gęst, F::grub, F::grubwkł},
                 {{0, [&] { return 1 / v(); }, F::gęst, {F::gęst, F::grub, F::grubwkł}},
                  {1, [&] { return v() * g() / 1000; }, F::grub, {F::grub, F::grubwkł}},
                  {2, [&] { return v() * g() / 1000 * k(); }, F::grubwkł, {F::grubwkł}}},
                 reaction);
        break;
    case F::ilkart:
        // The paper parameters are marked for a bad number of leaves whichever option is chosen.
        if (m_onLeavesChange == OnLeavesChange::PaperParameters) {
            // The volume uses the thickness as written by the first step.
            runSteps(edited, {F::grub, F::gęst, F::wolum},
                     {{0, [&] { return T() / k(); }, F::grub, {F::grub, F::gęst, F::wolum}},
                      {1, [&] { return g() / (T() / k()) / 1000; }, F::gęst, {F::gęst, F::wolum}},
                      {2, [&] { return t() / g() * 1000; }, F::wolum, {F::wolum}}},
                     reaction);
        } else {
            // The block thickness comes from the leaves and the current sheet thickness, under
            // stan 3. A failure here marks only the block.
            runSteps(edited, {F::grub, F::gęst, F::wolum},
                     {{3, [&] { return k() * t(); }, F::grubwkł, {F::grubwkł}}}, reaction);
        }
        break;
    case F::grubwkł:
        // Example: a block of 10 mm over 100 leaves gives a thickness of 0.1 mm, and at grammage
        // 80 a density of 80 / 0.1 / 1000 = 0.8 and a volume of 1.25. Zero leaves fail the first
        // step.
        runSteps(edited, {F::grub, F::gęst, F::wolum},
                 {{0, [&] { return T() / k(); }, F::grub, {F::grub, F::gęst, F::wolum}},
                  {1, [&] { return g() / (T() / k()) / 1000; }, F::gęst, {F::gęst, F::wolum}},
                  {2, [&] { return T() / k() / g() * 1000; }, F::wolum, {F::wolum}}},
                 reaction);
        break;
    default:
        break;
    }
}

// The Step list and the operand lambdas its compute functions reference live in the caller's
// frame. runSteps is called synchronously, so those references stay valid for the whole call.
void PaperQuantities::runSteps(PaperField edited, const QList<PaperField> &invalidMarks,
                               const QList<Step> &steps, Reaction &reaction)
{
    // mark goes through write(), so each "-" is recorded in the Reaction, and a field being edited
    // is skipped.
    const auto mark = [&](const QList<PaperField> &fields) {
        for (PaperField field : fields)
            write(field, noValue, reaction);
    };
    m_stan = 0;
    // An edited field that is not a number, or is negative, marks invalidMarks and runs no step.
    if (negativeOrNoNumber(operand(edited))) {
        mark(invalidMarks);
        return;
    }
    for (const Step &step : steps) {
        m_stan = step.stan;
        const CheckedOperand result = step.compute();
        // Unlike grammageReaction, a failed step ends the chain. Later steps do not run, and their
        // fields are covered by failureMarks.
        if (result.failed()) {
            mark(step.failureMarks);
            return;
        }
        writeResult(step.target, result, reaction);
    }
}

} // namespace tiskal
