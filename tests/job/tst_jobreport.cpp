/*
 * Checks how a job tab becomes a report: removing access-key marks from captions, the rows of one
 * tab, the plain text for the clipboard or a file, and the lines laid out for printing. A tab is
 * given as a JobTabSnapshot of input pairs, result pairs and an optional note. The text and
 * printed forms open with the header fields from ToneReportData. They then list the inputs, leave
 * a gap, head and list the results, and end with the note when the tab has one.
 */
#include "job/jobreport.h"

#include <QTest>

using namespace tiskal;

namespace {

// The four header fields the reports open with; the values are plain sample texts.
ToneReportData jobFields()
{
    ToneReportData tone;
    tone.opis = QStringLiteral("Katalog wiosna");
    tone.data = QStringLiteral("12.03.2024");
    tone.maszyna = QStringLiteral("SM 74");
    tone.farba = QStringLiteral("Huber");
    return tone;
}

// A cover tab without a note, so its reports end with the last result.
const JobTabSnapshot coverTab{
    {{"liczba stron:", "300"}, {"grubość papieru (mm):", "0,08"}, {"oprawa:", "twarda"}},
    {{"grubość bloku:", "12,00"}, {"grzbiet:", "16,0"}},
    QString(),
};

} // namespace

class tst_JobReport : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void withoutAccessKey_data();
    void withoutAccessKey();
    void rows();
    void aTabWithoutNoteEndsWithItsResults();
    void theTextOpensWithTheJobFields();
    void thePrintedReportPutsTheValuesInAColumn();
};

void tst_JobReport::withoutAccessKey_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("plain");
    QTest::newRow("a marked letter") << "&nakład (egz.):"
                                     << "nakład (egz.):";
    QTest::newRow("a mark inside") << "gr&amatura (g/m²):"
                                   << "gramatura (g/m²):";
    QTest::newRow("no mark") << "netto:"
                             << "netto:";
    // A doubled ampersand is how a caption shows a literal one, so it becomes a single character.
    // A lone ampersand at the end has no letter to mark and stays.
    QTest::newRow("a doubled ampersand is one") << "A && B"
                                                << "A & B";
    QTest::newRow("a trailing ampersand stays") << "koniec&"
                                                << "koniec&";
}

void tst_JobReport::withoutAccessKey()
{
    QFETCH(QString, caption);
    QFETCH(QString, plain);
    QCOMPARE(tiskal::withoutAccessKey(caption), plain);
}

void tst_JobReport::rows()
{
    const JobTabSnapshot tab{
        {{"&nakład (egz.):", "12000"}, {"arkusz drukowy (mm):", "700 × 1000"}, {"cena:", "4,5 zł/kg"}},
        {{"netto:", "12 000"}, {"naddatek:", "614"}},
        "naddatek = 1 × 350 + 2,2 % z 12 000 (264)",
    };
    // Captions lose their access marks. The two empty rows form the gap before the heading, and
    // the note is a row of its own after the results.
    const QList<QStringList> expected = {
        {"nakład (egz.):", "12000"},
        {"arkusz drukowy (mm):", "700 × 1000"},
        {"cena:", "4,5 zł/kg"},
        {},
        {},
        {"Wyniki"},
        {"netto:", "12 000"},
        {"naddatek:", "614"},
        {"naddatek = 1 × 350 + 2,2 % z 12 000 (264)"},
    };
    QCOMPARE(jobReportRows(tab), expected);
}

void tst_JobReport::aTabWithoutNoteEndsWithItsResults()
{
    const JobTabSnapshot tab{{{"liczba stron:", "300"}}, {{"grzbiet:", "-"}}, QString()};
    const QList<QStringList> rows = jobReportRows(tab);
    QCOMPARE(rows.last(), (QStringList{"grzbiet:", "-"}));
    // One input, two empty rows, the heading and one result make five rows.
    QCOMPARE(rows.size(), 5);
}

void tst_JobReport::theTextOpensWithTheJobFields()
{
    // Every line ends with a lone carriage return, the last one too. The machine caption has no
    // colon. Unlike the rows, the text puts a "Dane" heading before the inputs.
    const QString expected = QStringLiteral("opis:\tKatalog wiosna\r"
                                            "data:\t12.03.2024\r"
                                            "maszyna\tSM 74\r"
                                            "farba:\tHuber\r"
                                            "\r\r"
                                            "Dane\r"
                                            "liczba stron:\t300\r"
                                            "grubość papieru (mm):\t0,08\r"
                                            "oprawa:\ttwarda\r"
                                            "\r\r"
                                            "Wyniki\r"
                                            "grubość bloku:\t12,00\r"
                                            "grzbiet:\t16,0\r");
    QCOMPARE(jobReport(jobFields(), coverTab), expected);
}

void tst_JobReport::thePrintedReportPutsTheValuesInAColumn()
{
    // The printed report starts with the lines printedHeader gives, so the rest is compared from
    // there on.
    const QList<PrintLine> header = printedHeader(jobFields());
    const QList<PrintLine> lines = printedJobReport(jobFields(), coverTab);
    QCOMPARE(lines.mid(0, header.size()), header);
    // Captions go at column 14 and values at column 52. The results heading is underlined with
    // dashes and set off by empty lines.
    const QList<PrintLine> expected = {
        {},
        {{14, "liczba stron:"}, {52, "300"}},
        {{14, "grubość papieru (mm):"}, {52, "0,08"}},
        {{14, "oprawa:"}, {52, "twarda"}},
        {},
        {{14, "Wyniki"}},
        {{14, "------"}},
        {},
        {{14, "grubość bloku:"}, {52, "12,00"}},
        {{14, "grzbiet:"}, {52, "16,0"}},
    };
    QCOMPARE(lines.mid(header.size()), expected);

    // A tab with a note and no results. In print its caption loses the access mark, as in the
    // rows, and the note alone ends the report at the caption column.
    JobTabSnapshot paperTab{{{"&nakład (egz.):", "12000"}}, {}, "naddatek = 1 × 350 + 2,2 % z 12 000 (264)"};
    const QList<PrintLine> withNote = printedJobReport(jobFields(), paperTab);
    QCOMPARE(withNote.at(header.size() + 1), (PrintLine{{14, "nakład (egz.):"}, {52, "12000"}}));
    QCOMPARE(withNote.last(), (PrintLine{{14, paperTab.note}}));
}

TISKAL_TEST_CLASS_APPLESS(tst_JobReport)
#include "tst_jobreport.moc"
