#pragma once
// Snapshots of the two measurement windows shared by the report tests.

#include "report/reportdata.h"

namespace tiskal::test {

/// The ink parameters window as it starts: order "CMY", its eight fields shown, all empty,
/// trapping "-", colour parameters hidden, boxes unchecked.
inline InkReportData inkStartState()
{
    InkReportData ink;
    ink.printOrder = QStringLiteral("CMY");
    // [ink][filter]: Cyan row CM, CY; Magenta row MM, MY; Yellow row YY.
    for (auto [row, filter] : {std::pair{0, 1}, {0, 2}, {1, 1}, {1, 2}, {2, 2}})
        ink.solids[row][filter].visible = true;
    for (auto [pair, filter] : {std::pair{0, 1}, {1, 2}, {2, 2}})
        ink.overprints[pair][filter].visible = true;
    ink.pairCaptions = {QStringLiteral("C + M:"), QStringLiteral("C + Y:"), QStringLiteral("M + Y:")};
    ink.trapping = {QStringLiteral("-"), QStringLiteral("-"), QStringLiteral("-")};
    ink.perlenie = ink.trapping;
    ink.hueError = {QStringLiteral("0%"), QStringLiteral("0%"), QStringLiteral("0%")};
    ink.greyness = ink.hueError;
    return ink;
}

/// A tone values window with every field holding a distinct text, so a misplaced cell shows.
inline ToneReportData toneFilled()
{
    ToneReportData tone;
    tone.opis = QStringLiteral("Próba łódź");
    tone.data = QStringLiteral("12.03.2024");
    tone.maszyna = QStringLiteral("Heidelberg");
    tone.farba = QStringLiteral("Huber");
    tone.heading1 = QStringLiteral("40%");
    tone.heading2 = QStringLiteral("80%");
    const char inks[] = {'C', 'M', 'Y', 'K'};
    for (std::size_t row = 0; row < tone.rows.size(); ++row) {
        const QChar c = QLatin1Char(inks[row]);
        tone.rows[row] = {QStringLiteral("0,4") + c,       QStringLiteral("0,8") + c,
                          QStringLiteral("1,") + c,        QStringLiteral("+1") + c + u'%',
                          QStringLiteral("+2") + c + u'%', QString(c) + QStringLiteral("k%")};
    }
    return tone;
}

/// The ink parameters window in order "CMY" with every field holding its own name as text
/// ("CM", "1Y" ...), the colour parameters shown, so hidden and shown cells can be told apart.
inline InkReportData inkFilled(bool colourParameters)
{
    InkReportData ink = inkStartState();
    const QString names = QStringLiteral("CMY");
    for (int row = 0; row < 3; ++row) {
        for (int filter = 0; filter < 3; ++filter) {
            ink.solids[row][filter].text = QString(names[row]) + names[filter];
            ink.overprints[row][filter].text = QString::number(row + 1) + names[filter];
            if (colourParameters)
                ink.solids[row][filter].visible = true;
        }
    }
    ink.trapping = {QStringLiteral("p1"), QStringLiteral("p2"), QStringLiteral("p3")};
    ink.perlenie = {QStringLiteral("e1"), QStringLiteral("e2"), QStringLiteral("e3")};
    ink.hueError = {QStringLiteral("uC"), QStringLiteral("uM"), QStringLiteral("uY")};
    ink.greyness = {QStringLiteral("zC"), QStringLiteral("zM"), QStringLiteral("zY")};
    ink.colourParameters = colourParameters;
    return ink;
}

/// Both windows filled, with the report asked for by the ink window (`raportFarb`) or the tone
/// window, and the three check boxes that choose the sections.
inline ReportInput filledInput(bool raportFarb, bool toneBox, bool inkBox, bool colourParameters)
{
    ReportInput input;
    input.raportFarb = raportFarb;
    input.tone = toneFilled();
    input.tone.includeInk = toneBox;
    input.ink = inkFilled(colourParameters);
    input.ink.includeTone = inkBox;
    return input;
}

} // namespace tiskal::test
