// The report text, the bytes a save writes and the printed layout, on any snapshot of the two
// measurement windows.

#include "checks.h"
#include "fuzzinput.h"

#include "report/reportprint.h"
#include "report/reporttext.h"
#include "shell/cp1250.h"

#include <algorithm>

using namespace tiskal;
using namespace tiskal::fuzz;

namespace {

// What a single-line control can show: no line breaks and no tabs (the tab key moves on).
QString shown(FuzzInput &in)
{
    // The report separates fields with tabs and ends lines with CR, so a stray CR, LF or tab in a
    // field would break the line checks below.
    QString text = in.text();
    text.remove(u'\r');
    text.remove(u'\n');
    text.remove(u'\t');
    return text;
}

// Each item's text is followed by the unit separator, so two lists compare equal only with the
// same items in the same order and the same boundaries. For example, "ab","c" differs from
// "a","bc".
QString texts(const QList<PrintLine> &lines)
{
    QString all;
    for (const PrintLine &line : lines) {
        for (const PrintItem &item : line)
            all += item.text + u'\x1f';
    }
    return all;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzInput in(data, size);
    ReportInput input;
    input.raportFarb = in.flag();
    ToneReportData &tone = input.tone;
    tone.includeInk = in.flag();
    // Fields are read in this fixed order, so one byte string always gives the same snapshot.
    for (QString *text : {&tone.opis, &tone.data, &tone.maszyna, &tone.farba, &tone.heading1, &tone.heading2})
        *text = shown(in);
    for (ToneRow &row : tone.rows) {
        for (QString *text :
             {&row.density1, &row.density2, &row.densityS, &row.increase1, &row.increase2, &row.contrast})
            *text = shown(in);
    }
    InkReportData &ink = input.ink;
    ink.colourParameters = in.flag();
    ink.includeTone = in.flag();
    ink.printOrder = shown(in);
    for (auto *cells : {&ink.solids, &ink.overprints}) {
        for (auto &row : *cells) {
            for (InkCell &cell : row)
                cell = {shown(in), in.flag()};
        }
    }
    for (auto *row : {&ink.pairCaptions, &ink.trapping, &ink.perlenie, &ink.hueError, &ink.greyness}) {
        for (QString &text : *row)
            text = shown(in);
    }

    const QString raport = budujRaport(input);
    check(!raport.contains(u'\n'), "report lines end with a CR alone");
    check(raport.endsWith(u'\r'), "the report's last line is ended");
    check(raport.startsWith(QStringLiteral("opis:\t") + tone.opis + u'\r'),
          "the report opens with the description", raport);
    // Saving adds exactly one CR LF after the CP1250 bytes of the text, whose lines already end in
    // CR.
    check(reportFileBytes(raport) == toCp1250(raport) + "\r\n", "a saved report is its text and one CR LF");

    const QList<PrintLine> lines = printedReport(input);
    // The title is the first non-empty line, so blank lines may come before it.
    const auto title =
        std::find_if(lines.begin(), lines.end(), [](const PrintLine &line) { return !line.isEmpty(); });
    check(title != lines.end() && title->size() == 1 && title->first().text == printTitle,
          "the printed report starts with its title");
    // A font whose characters are a little narrower or wider than the average.
    const qreal scale = 0.5 + in.byte() / 128.0;
    const TextWidth width = [scale](const QString &text) { return text.size() * scale; };
    const QList<PrintLine> placed = placeLines(lines, width);
    check(texts(placed) == texts(lines), "placing the lines keeps every item in order");
    for (const PrintLine &line : placed) {
        // Columns count from 1, so an item covers column - 1 up to column - 1 + width. With scale
        // 1, "abc" at column 1 ends at 3, and the next item must start at column 4 or later. The
        // 1e-6 allows for rounding.
        qreal end = 0;
        for (const PrintItem &item : line) {
            check(item.column >= 1, "an item starts on the page", item.text);
            check(end <= item.column - 1 + 1e-6, "placed items do not overlap", item.text);
            end = item.column - 1 + width(item.text);
        }
    }
    return 0;
}
