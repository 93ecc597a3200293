#include "job/jobreport.h"

namespace tiskal {

QString withoutAccessKey(const QString &caption)
{
    QString plain;
    plain.reserve(caption.size());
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
    rows << QStringList() << QStringList() << QStringList{QStringLiteral("Wyniki")};
    for (const JobReportRow &result : tab.results)
        rows << row(result);
    if (!tab.note.isEmpty())
        rows << QStringList{tab.note};
    return rows;
}

} // namespace tiskal
