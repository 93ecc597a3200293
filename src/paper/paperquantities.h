#pragma once
// The paper lot: grammage, sheet format, sheet count, mass, thickness of a sheet, apparent
// density, volume, number of leaves and block thickness, linked so that editing one field
// recomputes the fields that follow from it.
//
// PaperQuantities mirrors the window's text fields, their editing flags (`Tag`: "1" while the
// field has the focus), the selected sheet format and the two option groups. The window passes
// every focus change and every text change to it; the returned Reaction names the fields the
// model wrote (the window copies their texts back) and whether the price (paperprice.h) must be
// recomputed. Each field is read with the number rules at the moment a step needs it; a step
// that fails writes "-" into the fields it stands for. A reaction never writes a field being
// edited, and a field it writes only reprices, so recomputations never feed back into each other.

#include "formats/sheetformats.h"
#include "paper/checkedoperand.h"
#include "shell/numbers.h"

#include <QList>
#include <QString>

#include <array>
#include <utility>

namespace tiskal {

/// The text fields of the lot, named after their controls.
enum class PaperField {
    gram,    // grammage, g/m²
    ilość,   // number of sheets
    masa,    // mass, kg
    grub,    // thickness of one sheet, mm
    gęst,    // apparent density, g/cm³
    wolum,   // volume, cm³/g
    ilkart,  // number of leaves
    grubwkł, // thickness of the block, mm
    włsz,    // custom format, first side, mm
    włws,    // custom format, second side, mm
};

inline constexpr int paperFieldCount = 10;

enum class FormatSeries { A, B, Custom };

struct SelectedFormat
{
    FormatSeries series = FormatSeries::A;
    int index = 4; // row of the series; unused for the custom format

    friend bool operator==(const SelectedFormat &, const SelectedFormat &) = default;
};

/// What a change of format computes ("masę papieru" or "ilość arkuszy").
enum class OnFormatChange { Mass, Sheets };
/// What a change of the number of leaves computes ("parametry papieru" or "grubość wkładu").
enum class OnLeavesChange { PaperParameters, BlockThickness };

struct Reaction
{
    QList<PaperField> written; // in the order written
    bool reprice = false;      // the sheet count or the mass changed
};

class PaperQuantities
{
public:
    /// Empty fields, the custom format 210 × 297, A4 of the net A series, flags "0".
    explicit PaperQuantities(NumberFormat numbers);

    const QString &text(PaperField field) const;
    /// "1" while the field has the focus, "0" otherwise; the grammage's starts empty and the
    /// custom format fields have none.
    const QString &tag(PaperField field) const;
    /// The step of the recomputation that ran last.
    int stan() const { return m_stan; }

    SelectedFormat selected() const { return m_selected; }
    const SheetSeries &sheets() const { return m_sheets; }
    OnFormatChange onFormatChange() const { return m_onFormatChange; }
    void setOnFormatChange(OnFormatChange target) { m_onFormatChange = target; }
    OnLeavesChange onLeavesChange() const { return m_onLeavesChange; }
    void setOnLeavesChange(OnLeavesChange target) { m_onLeavesChange = target; }

    void focusIn(PaperField field);
    void focusOut(PaperField field);

    /// The text of a field changed: runs the field's reaction.
    Reaction setText(PaperField field, const QString &text);
    /// A format option was clicked (also the one already selected).
    Reaction chooseFormat(SelectedFormat format);
    /// "szereg A brutto" changed: loads the matching A table, then recomputes with the
    /// selected format.
    Reaction setGrossA(bool gross);

private:
    struct Step;

    QString &textRef(PaperField field);
    CheckedOperand operand(PaperField field) const;
    bool editing(PaperField field) const;

    /// The two sides of the selected format in mm; for the custom format as typed.
    std::pair<CheckedOperand, CheckedOperand> selectedSides() const;
    CheckedOperand massOfLot() const;
    CheckedOperand sheetsOfLot() const;

    void changed(PaperField field, Reaction &reaction);
    void write(PaperField field, const QString &text, Reaction &reaction);
    /// The value with the field's pattern, or "-" when it failed.
    void writeResult(PaperField field, const CheckedOperand &value, Reaction &reaction);

    void grammageReaction(Reaction &reaction);
    void sheetsReaction(Reaction &reaction);
    void massReaction(Reaction &reaction);
    void formatReaction(Reaction &reaction);
    void thicknessGroupReaction(PaperField edited, Reaction &reaction);
    void runSteps(PaperField edited, const QList<PaperField> &invalidMarks, const QList<Step> &steps,
                  Reaction &reaction);

    NumberFormat m_numbers;
    std::array<QString, paperFieldCount> m_texts;
    std::array<QString, paperFieldCount> m_tags;
    int m_stan = 0;
    SheetSeries m_sheets;
    SelectedFormat m_selected;
    OnFormatChange m_onFormatChange = OnFormatChange::Mass;
    OnLeavesChange m_onLeavesChange = OnLeavesChange::PaperParameters;
};

} // namespace tiskal
