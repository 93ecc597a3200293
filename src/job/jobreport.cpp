/*
 * Arranges a JobTabSnapshot into report rows and printed lines under the header built from the
 * tone values window's job fields. Captions lose their access key marks on the way, and values
 * pass through exactly as the controls showed them. The text report and the printed report list
 * the same rows in the same order.
 */
#include "job/jobreport.h"

#include "report/reporttext.h"

namespace tiskal {

namespace {

const QString resultsHeading = QStringLiteral("Wyniki");

// The columns of the printed report: the captions under the header's labels, the values after
// the longest caption ("arkuszy drukowych z arkusza papieru:").
constexpr int captionColumn = 14;
constexpr int valueColumn = 52;

} // namespace

QString withoutAccessKey(const QString &caption)
{
    QString plain;
    plain.reserve(caption.size());
    // Each '&' is dropped and the character after it is kept, whatever it is, so "&&" leaves one
    // "&"; a trailing '&' with nothing after it stays.
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == u'&' && i + 1 < caption.size())
            ++i;
        plain += caption[i];
    }
    return plain;
}

QList<QStringList> jobReportRows(const JobTabSnapshot &tab)
{
    QList<QStringList> rows;
    const auto row = [](const JobReportRow &line) {
        return QStringList{withoutAccessKey(line.caption), line.value};
    };
    for (const JobReportRow &entry : tab.entries)
        rows << row(entry);
    // Two empty rows and the heading separate the entries from the results.
    rows << QStringList() << QStringList() << QStringList{resultsHeading};
    for (const JobReportRow &result : tab.results)
        rows << row(result);
    if (!tab.note.isEmpty())
        rows << QStringList{tab.note};
    return rows;
}

QString jobReport(const ToneReportData &tone, const JobTabSnapshot &tab)
{
    return headedReport(tone, jobReportRows(tab));
}

QList<PrintLine> printedJobReport(const ToneReportData &tone, const JobTabSnapshot &tab)
{
    const auto printed = [](const JobReportRow &row) {
        return PrintLine{{captionColumn, withoutAccessKey(row.caption)}, {valueColumn, row.value}};
    };
    QList<PrintLine> lines = printedHeader(tone);
    lines << PrintLine();
    for (const JobReportRow &entry : tab.entries)
        lines << printed(entry);
    // The underline has as many '-' as the heading has characters, set in the caption column under
    // it.
    lines << PrintLine() << PrintLine{{captionColumn, resultsHeading}}
          << PrintLine{{captionColumn, QString(resultsHeading.size(), u'-')}} << PrintLine();
    for (const JobReportRow &result : tab.results)
        lines << printed(result);
    // The note gets a blank line above it, set apart from the results.
    if (!tab.note.isEmpty())
        lines << PrintLine() << PrintLine{{captionColumn, tab.note}};
    return lines;
}

} // namespace tiskal
