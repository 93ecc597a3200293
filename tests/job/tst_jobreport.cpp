#include "job/jobreport.h"

#include <QTest>

using namespace tiskal;

class tst_JobReport : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void withoutAccessKey_data();
    void withoutAccessKey();
    void rows();
    void aTabWithoutNoteEndsWithItsResults();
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
    QCOMPARE(rows.size(), 5);
}

QTEST_APPLESS_MAIN(tst_JobReport)
#include "tst_jobreport.moc"
