#pragma once
// What a report reads from the two measurement windows, as plain texts: each window hands over
// a snapshot of the controls the report uses, exactly as they show at that moment. The report
// text, saving, copying and printing work on these snapshots only.

#include <QString>

#include <array>
#include <optional>

namespace tiskal {

/// One colour row of the tone values window.
struct ToneRow
{
    QString density1;  // txtC40in (first tint patch)
    QString density2;  // txtC80in (second tint patch)
    QString densityS;  // txtC100in (solid)
    QString increase1; // lblC40pout
    QString increase2; // lblC80pout
    QString contrast;  // lblCkon
};

/// The comparison of the increases with their targets, as the tone values window shows it.
/// Per patch [0] the first, [1] the second; numbers as plain number text.
struct ToneAssessmentReport
{
    std::array<QString, 2> targetCmy;
    std::array<QString, 2> targetBlack;
    std::array<QString, 2> tolerance;
    std::array<QString, 2> spreadLimit;
    /// [colour][patch]: in tolerance, out of it, or no value ("-").
    std::array<std::array<std::optional<bool>, 2>, 4> withinTolerance;
    std::array<QString, 2> spread; // lblRozrzut1, lblRozrzut2 as shown
};

/// The tone values window as a report reads it.
struct ToneReportData
{
    QString opis;                // txtopis
    QString data;                // txtdata
    QString maszyna;             // edit text of cbomaszyna
    QString farba;               // edit text of cbofarba
    QString heading1;            // caption of Label5, e.g. "40%"
    QString heading2;            // caption of Label6, e.g. "80%"
    std::array<ToneRow, 4> rows; // Cyan, Magenta, Yellow, Black
    bool includeInk = false;     // chkdołącz, "dołączaj parametry farb"

    // The tone settings that are not at their defaults; with the defaults these are empty and
    // the report holds nothing of them.
    std::optional<std::array<QString, 4>> paper;    // txtCPin ... txtKPin, with paper white
    QString yuleN;                                  // n as plain number text, with Yule-Nielsen
    std::optional<ToneAssessmentReport> assessment; // with comparison
};

/// An entry field of the ink parameters window: reports copy its text only while it is visible.
struct InkCell
{
    QString text;
    bool visible = false;
};

/// The ink parameters window as a report reads it. Rows and columns go Cyan, Magenta, Yellow.
struct InkReportData
{
    QString printOrder;                               // text of cmbkoldr, e.g. "CMY"
    std::array<std::array<InkCell, 3>, 3> solids;     // [ink][filter]: lblCC, lblCM, lblCY, lblMC ... lblYY
    std::array<std::array<InkCell, 3>, 3> overprints; // [pair][filter]: lbl1C, lbl1M, lbl1Y ... lbl3Y
    std::array<QString, 3> pairCaptions;              // lblpara 0, 1, 2
    std::array<QString, 3> trapping;                  // lblprzCM, lblprzCY, lblprzMY
    std::array<QString, 3> perlenie;                  // lblperCM, lblperCY, lblperMY
    std::array<QString, 3> hueError;                  // lblCu, lblMu, lblYu
    std::array<QString, 3> greyness;                  // lblCz, lblMz, lblYz
    bool colourParameters = false;                    // chkoblpar, "&obliczaj parametry kolorów"
    bool includeTone = false;                         // chkdołącz, "dołączaj odwzorowanie"
};

/// Everything one report is made of.
struct ReportInput
{
    bool raportFarb = false; // true when the ink parameters window asked for the report
    ToneReportData tone;
    InkReportData ink;
};

/// Implemented by the tone values window.
class ToneReportSource
{
public:
    virtual ~ToneReportSource() = default;
    virtual ToneReportData toneReportData() const = 0;
};

/// Implemented by the ink parameters window.
class InkReportSource
{
public:
    virtual ~InkReportSource() = default;
    virtual InkReportData inkReportData() const = 0;
};

} // namespace tiskal
