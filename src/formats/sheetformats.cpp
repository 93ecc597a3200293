#include "formats/sheetformats.h"

namespace tiskal {

const SeriesTable &netASeries()
{
    static const SeriesTable table = {{{841, 1189},
                                       {594, 841},
                                       {420, 594},
                                       {297, 420},
                                       {210, 297},
                                       {148, 210},
                                       {105, 148},
                                       {74, 105},
                                       {52, 74}}};
    return table;
}

const SeriesTable &grossASeries()
{
    static const SeriesTable table = {{{860, 1220},
                                       {610, 860},
                                       {430, 610},
                                       {305, 430},
                                       {215, 305},
                                       {152, 215},
                                       {107, 152},
                                       {76, 107},
                                       {53, 76}}};
    return table;
}

const SeriesTable &bSeries()
{
    static const SeriesTable table = {{{1000, 1400},
                                       {700, 1000},
                                       {500, 700},
                                       {350, 500},
                                       {250, 350},
                                       {175, 250},
                                       {125, 175},
                                       {87, 125},
                                       {62, 87}}};
    return table;
}

QString seriesCaption(QChar series, int index, const SheetFormat &format)
{
    // The blanks stand in for the digits a short side lacks against the widest ones, so the
    // numbers of all rows start in one column: two-digit short sides get one more blank, and
    // the B series' four-digit B0 two fewer, its two-digit rows two more.
    int blanks = 5;
    if (series == u'B' && format.shortSide >= 1000)
        blanks = 3;
    else if (format.shortSide < 100)
        blanks = series == u'B' ? 7 : 6;
    return QString(series) + QString::number(index) + QString(blanks, u' ') +
           QString::number(format.shortSide) + QStringLiteral(" × ") + QString::number(format.longSide);
}

void SheetSeries::setGrossA(bool gross)
{
    m_grossA = gross;
    m_formatA = gross ? grossASeries() : netASeries();
}

} // namespace tiskal
