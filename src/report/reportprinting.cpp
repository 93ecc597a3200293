/*
 * Sends report lines to a QPrinter. printLines measures the painter's font, lets placeLines break
 * overlapping items and draws the lines one line height apart, starting a new page when the next
 * line would not fit. Failures come back as text for the caller to show.
 */
#include "report/reportprinting.h"

#include "report/reportprint.h"

#include <QFile>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>

namespace tiskal {

namespace {

QString printerFailure(const QPrinter &printer, const QString &what)
{
    return printer.printerName().isEmpty() ? what : what + QStringLiteral(": ") + printer.printerName();
}

QString startFailure(const QPrinter &printer)
{
    // Qt gives no reason why a job could not start; for output to a file the file system does.
    if (!printer.outputFileName().isEmpty()) {
        QFile file(printer.outputFileName());
        const bool existed = file.exists();
        if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
            return file.errorString();
        file.close();
        if (!existed)
            file.remove();
        return QStringLiteral("Nie można zapisać pliku ") + printer.outputFileName();
    }
    return printerFailure(printer, QStringLiteral("Nie można rozpocząć wydruku"));
}

} // namespace

std::optional<QString> drukujRaport(QPrinter &printer, const ReportInput &input)
{
    return printLines(printer, printedReport(input));
}

std::optional<QString> printLines(QPrinter &printer, const QList<PrintLine> &reportLines)
{
    if (!printer.isValid())
        return QStringLiteral("Brak drukarki");
    QPainter painter;
    if (!painter.begin(&printer))
        return startFailure(printer);

    const QFontMetricsF metrics(painter.font(), painter.device());
    const qreal columnWidth = metrics.averageCharWidth();
    const qreal lineHeight = metrics.lineSpacing();
    const QList<PrintLine> lines = placeLines(
        reportLines, [&](const QString &text) { return metrics.horizontalAdvance(text) / columnWidth; });

    bool pageFailed = false;
    qreal top = 0;
    for (const PrintLine &line : lines) {
        // The top > 0 check means a line is never moved off a page it would begin, so a line
        // taller than the page cannot loop over empty pages.
        if (top > 0 && top + lineHeight > printer.height()) {
            pageFailed = !printer.newPage();
            if (pageFailed)
                break;
            top = 0;
        }
        for (const PrintItem &item : line)
            painter.drawText(QPointF((item.column - 1) * columnWidth, top + metrics.ascent()), item.text);
        top += lineHeight;
    }

    const bool ended = painter.end();
    // The painter is still ended after a failed page, so the job is closed before the error is
    // reported.
    if (pageFailed || !ended || printer.printerState() == QPrinter::Error)
        return printerFailure(printer, QStringLiteral("Drukarka zgłosiła błąd"));
    return std::nullopt;
}

} // namespace tiskal
