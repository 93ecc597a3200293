/*
 * Checks the print layout without a printer, using a width function that counts one column per
 * character, so a column number maps straight to a string index and each page becomes plain text.
 * The placement rows pin down when placeLines pushes an item to a new line. Two tests compare
 * whole pages built from printedReport. The section test reads only lines that hold a single known
 * heading. The header test ties printedHeader to the first twelve lines of every report.
 */
#include "report/reportprint.h"
#include "reportfixtures.h"

#include <QTest>

using namespace tiskal;
using namespace tiskal::test;

class tst_PrintLayout : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void placement_data();
    void placement();
    void printsEveryLineAtItsColumns();
    void fromTheInkWindowHiddenFieldsLeaveTheirColumnsBlank();
    void sectionsFollowTheSourceAndTheCheckBoxes_data();
    void sectionsFollowTheSourceAndTheCheckBoxes();
    void aLongHeadingPushesTheNextOneToTheNextLine();
    void everyPrintedReportOpensWithTheJobHeader();
};

namespace {

// A font whose every character is one column wide.
qreal characters(const QString &text)
{
    // With the character count as the width, an item placed at column n starts at string index n -
    // 1 in the pages built below.
    return text.size();
}

// The lines as placed, each item written "column:text".
QStringList placedItems(const QList<PrintLine> &lines)
{
    QStringList out;
    // Each placed line becomes one string, so a pushed item shows up as an extra entry in the
    // expected list.
    for (const PrintLine &line : placeLines(lines, characters)) {
        QStringList items;
        for (const PrintItem &item : line)
            items << QString::number(item.column) + u':' + item.text;
        out << items.join(u' ');
    }
    return out;
}

// The page as a fixed-pitch printer prints it, without trailing blanks.
QString page(const ReportInput &input)
{
    QStringList out;
    for (const PrintLine &line : placeLines(printedReport(input), characters)) {
        QString text;
        for (const PrintItem &item : line)
            text = text.leftJustified(item.column - 1) + item.text;
        // Dropping trailing blanks lets the expected raw strings end each line at its last visible
        // character.
        while (text.endsWith(u' '))
            text.chop(1);
        out << text;
    }
    return out.join(u'\n');
}

} // namespace

void tst_PrintLayout::placement_data()
{
    QTest::addColumn<QList<PrintLine>>("lines");
    QTest::addColumn<QStringList>("placed");

    QTest::newRow("items that fit stay on their line")
        << QList<PrintLine>{{{14, "Cyan"}, {26, "1,50"}, {33, "0,9"}}}
        << QStringList{"14:Cyan 26:1,50 33:0,9"};
    // 12 characters from column 14 leave the next free column at 26, which still fits; an item is
    // pushed only when the text before it runs past its column.
    QTest::newRow("a text that ends where the next column starts leaves it on the line")
        << QList<PrintLine>{{{14, "123456789012"}, {26, "x"}}} << QStringList{"14:123456789012 26:x"};
    // 13 characters from 14 reach into column 26, so the item at 26 moves down and takes the item
    // at 33 with it, even though that one would have fit.
    QTest::newRow("a text one column longer pushes the next item and the rest of the line down")
        << QList<PrintLine>{{{14, "1234567890123"}, {26, "x"}, {33, "y"}}}
        << QStringList{"14:1234567890123", "26:x 33:y"};
    // On the new line, "0,123456789" covers columns 26 to 36, past 33, so "y" and "z" move down a
    // second time.
    QTest::newRow("a pushed item that is too long itself pushes again")
        << QList<PrintLine>{{{14, "C + M + Y + K + W:"}, {26, "0,123456789"}, {33, "y"}, {40, "z"}}}
        << QStringList{"14:C + M + Y + K + W:", "26:0,123456789", "33:y 40:z"};
    // The push depends on the column having been passed, not on the pushed text, so an empty item
    // still gets a line of its own.
    QTest::newRow("an empty text at a passed column still goes to the next line")
        << QList<PrintLine>{{{14, "1234567890123"}, {26, ""}}} << QStringList{"14:1234567890123", "26:"};
    QTest::newRow("every line starts again at the left edge")
        << QList<PrintLine>{{{14, "a long text that runs far to the right"}}, {{26, "x"}}}
        << QStringList{"14:a long text that runs far to the right", "26:x"};
    // An empty PrintLine is placed as one empty line, not dropped, which keeps the blank lines
    // between the report's sections.
    QTest::newRow("an empty line stays one empty line")
        << QList<PrintLine>{{}, {{14, "Dane"}}, {}} << QStringList{"", "14:Dane", ""};
}

void tst_PrintLayout::placement()
{
    QFETCH(QList<PrintLine>, lines);
    QFETCH(QStringList, placed);
    QCOMPARE(placedItems(lines), placed);
}

void tst_PrintLayout::printsEveryLineAtItsColumns()
{
    // Column n is at index n - 1: "Cyan" at 14, densities at 26, 33 and 40 ...
    const QString expected = QStringLiteral(R"(

             Raport (Tiskal 1.0)
             ----------------------------------

             Opis: Próba łódź
             Data: 12.03.2024
             Maszyna: Heidelberg
             Farba: Huber

             Dane
             ----

             Gęstości optyczne pól kontrolnych

                         40%    80%    100%
             Cyan        0,4C   0,8C   1,C
             Magenta     0,4M   0,8M   1,M
             Yellow      0,4Y   0,8Y   1,Y
             Black       0,4K   0,8K   1,K

                        pole apli, filtr dla
                          C      M      Y
             Cyan        CC     CM     CY
             Magenta     MC     MM     MY
             Yellow      YC     YM     YY
             C + M:             1M
             C + Y:                    2Y
             M + Y:                    3Y


             Wyniki
             ------

             Przyrost wartości tonalnych i kontrast

                         pow. 40%  pow. 80%  kontrast
             Cyan          +1C%      +2C%      Ck%
             Magenta       +1M%      +2M%      Mk%
             Yellow        +1Y%      +2Y%      Yk%
             Black         +1K%      +2K%      Kk%

             Parametry kolorów

                         uchyb   zszarzenie
             Cyan        uC         zC
             Magenta     uM         zM
             Yellow      uY         zY

             Parametry farb
             przy kolejności drukowania: CMY

                         przyjm.   perlenie
             Cyan         p1         e1
             Magenta      p2         e2
             Yellow       p3         e3)");
    // From the tone window, with the ink parameters and colour parameters included. inkFilled
    // shows every solid but only the overprints visible in the start state, so "1M", "2Y" and "3Y"
    // are the only overprint texts printed.
    QCOMPARE(page(filledInput(false, true, false, true)), expected);
}

void tst_PrintLayout::fromTheInkWindowHiddenFieldsLeaveTheirColumnsBlank()
{
    ReportInput input;
    input.raportFarb = true;
    input.tone = toneFilled();
    // inkStartState leaves the tone box as built, so no tone value sections appear, and trapping
    // and perlenie print the "-" they start with.
    input.ink = inkStartState();
    // solids[0][1] is visible in the start state and prints under M. solids[0][0] is hidden, so
    // its text must not appear even though it is set.
    input.ink.solids[0][1].text = QStringLiteral("0,12");
    input.ink.solids[0][0].text = QStringLiteral("hidden");
    input.ink.overprints[0][1].text = QStringLiteral("1,05");
    const QString expected = QStringLiteral(R"(

             Raport (Tiskal 1.0)
             ----------------------------------

             Opis: Próba łódź
             Data: 12.03.2024
             Maszyna: Heidelberg
             Farba: Huber

             Dane
             ----

                        pole apli, filtr dla
                          C      M      Y
             Cyan               0,12
             Magenta
             Yellow
             C + M:             1,05
             C + Y:
             M + Y:


             Wyniki
             ------

             Parametry farb
             przy kolejności drukowania: CMY

                         przyjm.   perlenie
             Cyan         -          -
             Magenta      -          -
             Yellow       -          -)");
    QCOMPARE(page(input), expected);
}

void tst_PrintLayout::sectionsFollowTheSourceAndTheCheckBoxes_data()
{
    QTest::addColumn<bool>("raportFarb");
    QTest::addColumn<bool>("toneBox");
    QTest::addColumn<bool>("inkBox");
    QTest::addColumn<bool>("colourParameters");
    QTest::addColumn<QStringList>("headings");

    // From the tone window, the ink window's box is ignored, and colour parameters add nothing
    // without the tone window's own box.
    QTest::newRow("from the tone window alone")
        << false << false << true << true
        << QStringList{"Gęstości optyczne pól kontrolnych", "Przyrost wartości tonalnych i kontrast"};
    QTest::newRow("from the tone window with the ink parameters, no colour parameters")
        << false << true << false << false
        << QStringList{"Gęstości optyczne pól kontrolnych", "pole apli, filtr dla",
                       "Przyrost wartości tonalnych i kontrast", "Parametry farb"};
    // From the ink window, the tone window's box is ignored, and colour parameters add their
    // section just before the ink parameters.
    QTest::newRow("from the ink window alone with colour parameters")
        << true << true << false << true
        << QStringList{"pole apli, filtr dla", "Parametry kolorów", "Parametry farb"};
    // The ink window's box brings in both tone sections; the data sections come before the results
    // sections, whichever window asks.
    QTest::newRow("from the ink window with the tone values")
        << true << false << true << false
        << QStringList{"Gęstości optyczne pól kontrolnych", "pole apli, filtr dla",
                       "Przyrost wartości tonalnych i kontrast", "Parametry farb"};
}

void tst_PrintLayout::sectionsFollowTheSourceAndTheCheckBoxes()
{
    QFETCH(bool, raportFarb);
    QFETCH(bool, toneBox);
    QFETCH(bool, inkBox);
    QFETCH(bool, colourParameters);
    QFETCH(QStringList, headings);

    static const QStringList sectionHeadings{"Gęstości optyczne pól kontrolnych", "pole apli, filtr dla",
                                             "Przyrost wartości tonalnych i kontrast", "Parametry kolorów",
                                             "Parametry farb"};
    QStringList found;
    for (const PrintLine &line : printedReport(filledInput(raportFarb, toneBox, inkBox, colourParameters))) {
        // A heading is a line holding exactly one item whose text is one of the five headings, so
        // table rows and captions are skipped and headings are collected in print order.
        if (line.size() == 1 && sectionHeadings.contains(line.first().text))
            found << line.first().text;
    }
    QCOMPARE(found, headings);
}

void tst_PrintLayout::aLongHeadingPushesTheNextOneToTheNextLine()
{
    ReportInput input;
    input.tone = toneFilled();
    input.tone.heading1 = QStringLiteral("37,25%"); // "pow. 37,25%" runs from 26 past 36
    input.ink = inkStartState();
    const QString printed = page(input);
    // "pow. 37,25%" is 11 characters from column 26, so it reaches column 36, where "pow. 80%"
    // would start. That heading and "kontrast" therefore move to the next line, where "pow. 80%"
    // starts at index 35.
    QVERIFY2(printed.contains(QStringLiteral("\n                         pow. 37,25%"
                                             "\n                                   pow. 80%  kontrast\n")),
             qPrintable(printed));
    // Above, "37,25%" ends right where "80%" starts: no push.
    QVERIFY2(printed.contains(QStringLiteral("\n                         37,25% 80%    100%\n")),
             qPrintable(printed));
}

void tst_PrintLayout::everyPrintedReportOpensWithTheJobHeader()
{
    // The header is built from the tone window's data.
    const QList<PrintLine> header = printedHeader(toneFilled());
    QCOMPARE(header.size(), 12);
    // Indices 0 and 1 are the two empty lines above the title, and index 8 is the last of the four
    // job fields.
    QCOMPARE(header.at(2), (PrintLine{{14, printTitle}}));
    QCOMPARE(header.at(8), (PrintLine{{14, QStringLiteral("Farba: Huber")}}));
    // Even a report asked for by the ink window opens with this same header built from the tone
    // data.
    QCOMPARE(printedReport(filledInput(true, false, false, false)).mid(0, 12), header);
}

QTEST_APPLESS_MAIN(tst_PrintLayout)
#include "tst_printlayout.moc"
