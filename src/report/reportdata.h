#pragma once
// What a report reads from the two measurement windows, as plain texts: each window hands over
// a snapshot of the controls the report uses, exactly as they show at that moment. The report
// text, saving, copying and printing work on these snapshots only.

#include <QString>

#include <array>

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
