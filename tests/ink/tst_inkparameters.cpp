/*
 * Tests the pure ink calculations. przeliczFarby turns an InkInput into trapping and perlenie
 * figures for three ink pairs, and optionally into a hue error and greyness for each ink, written
 * with the comma number format. The InkInput holds eighteen field texts, a print order and the
 * colour-parameter flag. Helpers build inputs by field name, turn each name into its index in the
 * InkTexts order, and turn field flags back into names. The cases cover which fields each print
 * order reads and shows, the pair captions, the arithmetic with its failing inputs, and the
 * all-empty start.
 */
#include "ink/inkparameters.h"

#include <QTest>

using namespace tiskal;

Q_DECLARE_METATYPE(tiskal::PrintOrder)

namespace {

// Polish number format, so inputs are typed as "1,60" and figures come back as "78,6%" with a
// decimal comma.
const NumberFormat comma = NumberFormat::polish();

// The entry fields by their names, in the order of InkTexts.
const QStringList fieldNames = {"lblCC", "lblCM", "lblCY", "lblMC", "lblMM", "lblMY",
                                "lblYC", "lblYM", "lblYY", "lbl1C", "lbl1M", "lbl1Y",
                                "lbl2C", "lbl2M", "lbl2Y", "lbl3C", "lbl3M", "lbl3Y"};

// Index of a field in fieldNames and so in InkInput::texts: "lblCC" is 0, "lblYY" 8, "lbl1C" 9 and
// "lbl3Y" 17.
std::size_t field(const QString &name)
{
    const qsizetype index = fieldNames.indexOf(name);
    // A misspelt name in a table stops the whole run through qFatal rather than writing to a wrong
    // index or failing a later compare for an unclear reason.
    if (index < 0)
        qFatal("no field %s", qPrintable(name));
    return std::size_t(index);
}

// Builds an InkInput in which only the named fields are set, for example {{"lbl1M", "1,60"}}.
// Every other text keeps its default, so the calculation sees those fields as empty.
InkInput input(PrintOrder order, const QList<std::pair<QString, QString>> &typed,
               bool colourParameters = false)
{
    InkInput in;
    in.order = order;
    in.colourParameters = colourParameters;
    for (const auto &[name, text] : typed)
        in.texts[field(name)] = text;
    return in;
}

// Inverse of field(): collects the names of the set flags in InkTexts order. Callers sort the
// result, because only membership is compared.
QStringList names(const InkFieldFlags &flags)
{
    QStringList shown;
    for (std::size_t i = 0; i < flags.size(); ++i) {
        if (flags[i])
            shown << fieldNames.at(qsizetype(i));
    }
    return shown;
}

// Sorts a copy so that field lists can be compared without regard to the order in which a table or
// the code lists them.
QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

} // namespace

// Tests the free functions of inkparameters directly, with no window, each as a data-driven slot
// or a plain check.
class tst_InkParameters : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void eachPairReadsTheFieldsOfItsOrder_data();
    void eachPairReadsTheFieldsOfItsOrder();
    void ordersShowTheirFieldsAndCaptions_data();
    void ordersShowTheirFieldsAndCaptions();
    void pairFigures_data();
    void pairFigures();
    void colourParameters_data();
    void colourParameters();
    void emptyFieldsShowNoValues();
};

// Yields six orders times three pairs, that is 18 rows. Each row names the overprint field and the
// two solid fields that a pair must read under that order.
void tst_InkParameters::eachPairReadsTheFieldsOfItsOrder_data()
{
    QTest::addColumn<PrintOrder>("order");
    QTest::addColumn<int>("pair");
    QTest::addColumn<QString>("overprint");
    QTest::addColumn<QString>("firstSolid");
    QTest::addColumn<QString>("secondSolid");

    // One row per print order. pairs holds, for C+M, C+Y and M+Y in that order, the overprint, the
    // first solid and the second solid. For example, CMY reads pair 1 from lbl1M, lblCM and lblMM.
    const struct
    {
        PrintOrder order;
        const char *name;
        std::array<std::array<const char *, 3>, 3> pairs;
    } table[] = {
        {PrintOrder::CMY,
         "CMY",
         {{{"lbl1M", "lblCM", "lblMM"}, {"lbl2Y", "lblCY", "lblYY"}, {"lbl3Y", "lblMY", "lblYY"}}}},
        {PrintOrder::CYM,
         "CYM",
         {{{"lbl1M", "lblCM", "lblMM"}, {"lbl2Y", "lblCY", "lblYY"}, {"lbl3M", "lblYM", "lblMM"}}}},
        {PrintOrder::MCY,
         "MCY",
         {{{"lbl1C", "lblMC", "lblCC"}, {"lbl2Y", "lblCY", "lblYY"}, {"lbl3Y", "lblMY", "lblYY"}}}},
        {PrintOrder::MYC,
         "MYC",
         {{{"lbl1C", "lblMC", "lblCC"}, {"lbl2C", "lblYC", "lblCC"}, {"lbl3Y", "lblMY", "lblYY"}}}},
        {PrintOrder::YCM,
         "YCM",
         {{{"lbl1M", "lblCM", "lblMM"}, {"lbl2C", "lblYC", "lblCC"}, {"lbl3M", "lblYM", "lblMM"}}}},
        {PrintOrder::YMC,
         "YMC",
         {{{"lbl1C", "lblMC", "lblCC"}, {"lbl2C", "lblYC", "lblCC"}, {"lbl3M", "lblYM", "lblMM"}}}},
    };
    // Used only in the row tags, so that a failing row says which pair and which fields it was
    // about.
    const char *pairNames[] = {"cyan and magenta", "cyan and yellow", "magenta and yellow"};
    for (const auto &row : table) {
        for (int p = 0; p < 3; ++p) {
            const auto &[overprint, first, second] = row.pairs[std::size_t(p)];
            // Tags such as "CMY: cyan and magenta read lbl1M, lblCM, lblMM". Index p is passed as
            // the pair so that it matches the position in result.trapping.
            QTest::addRow("%s: %s read %s, %s, %s", row.name, pairNames[p], overprint, first, second)
                << row.order << p << overprint << first << second;
        }
    }
}

void tst_InkParameters::eachPairReadsTheFieldsOfItsOrder()
{
    QFETCH(PrintOrder, order);
    QFETCH(int, pair);
    QFETCH(QString, overprint);
    QFETCH(QString, firstSolid);
    QFETCH(QString, secondSolid);

    // Only these three fields hold numbers, each a different one: any other field or a swap
    // between them gives another figure or "-".
    const InkResult result = przeliczFarby(
        input(order, {{overprint, "1,60"}, {firstSolid, "0,50"}, {secondSolid, "1,40"}}), comma);
    // The expected figure fits (overprint − first solid) / second solid: (1,60 − 0,50) / 1,40 =
    // 0,7857, shown as 78,6%.
    QCOMPARE(result.trapping[std::size_t(pair)], QStringLiteral("78,6%"));
    // 95,9% fits (1 − 10^−(1,60 − 0,50)) / (1 − 10^−1,40) = 0,9206 / 0,9602 = 0,9587. The other
    // pairs stay empty, and only this pair is checked.
    QCOMPARE(result.perlenie[std::size_t(pair)], QStringLiteral("95,9%"));
    // trappingFields must name the same three indices that przeliczFarby read, in the order
    // overprint, first solid, second solid.
    QCOMPARE(trappingFields(order)[std::size_t(pair)],
             (TrappingFields{int(field(overprint)), int(field(firstSolid)), int(field(secondSolid))}));
}

// For each order, lists the eight fields shown without colour parameters (five solids and three
// overprints) and the three pair captions in pair order.
void tst_InkParameters::ordersShowTheirFieldsAndCaptions_data()
{
    QTest::addColumn<PrintOrder>("order");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("captions");

    QTest::newRow("CMY") << PrintOrder::CMY << QStringList{"lblCM", "lblCY", "lblMY", "lblMM",
                                                           "lblYY", "lbl1M", "lbl2Y", "lbl3Y"}
                         << QStringList{"C + M:", "C + Y:", "M + Y:"};
    QTest::newRow("CYM") << PrintOrder::CYM << QStringList{"lblCM", "lblCY", "lblYM", "lblMM",
                                                           "lblYY", "lbl1M", "lbl2Y", "lbl3M"}
                         << QStringList{"C + M:", "C + Y:", "Y + M:"};
    QTest::newRow("MCY") << PrintOrder::MCY << QStringList{"lblCY", "lblMC", "lblMY", "lblCC",
                                                           "lblYY", "lbl1C", "lbl2Y", "lbl3Y"}
                         << QStringList{"M + C:", "C + Y:", "M + Y:"};
    QTest::newRow("MYC") << PrintOrder::MYC << QStringList{"lblMC", "lblMY", "lblYC", "lblCC",
                                                           "lblYY", "lbl1C", "lbl2C", "lbl3Y"}
                         << QStringList{"M + C:", "Y + C:", "M + Y:"};
    QTest::newRow("YCM") << PrintOrder::YCM << QStringList{"lblCM", "lblYC", "lblYM", "lblMM",
                                                           "lblCC", "lbl1M", "lbl2C", "lbl3M"}
                         << QStringList{"C + M:", "Y + C:", "Y + M:"};
    QTest::newRow("YMC") << PrintOrder::YMC << QStringList{"lblMC", "lblYC", "lblYM", "lblMM",
                                                           "lblCC", "lbl1C", "lbl2C", "lbl3M"}
                         << QStringList{"M + C:", "Y + C:", "Y + M:"};
}

void tst_InkParameters::ordersShowTheirFieldsAndCaptions()
{
    QFETCH(PrintOrder, order);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, captions);

    // The row tag is the order's text, so this checks printOrderText against the tag and then that
    // printOrderFromText gives back the same order.
    QCOMPARE(printOrderText(order), QString::fromLatin1(QTest::currentDataTag()));
    QCOMPARE(printOrderFromText(printOrderText(order)), order);
    QCOMPARE(sorted(names(shownFields(order, false))), sorted(shown));
    // The colour parameters need every solid; the overprints stay as the order has them.
    QStringList withSolids = fieldNames.mid(0, 9);
    for (const QString &name : shown) {
        // Index 3 is the first character after "lbl". A digit there marks an overprint field
        // ("lbl1M"), while a solid has a letter ("lblCM").
        if (name.at(3).isDigit())
            withSolids << name;
    }
    // With the flag set, all nine solids plus only the order's three overprints are shown.
    QCOMPARE(sorted(names(shownFields(order, true))), sorted(withSolids));
    const std::array<QString, 3> pairs = pairCaptions(order);
    // Unlike the fields, captions are compared in order, because caption i labels pair i.
    QCOMPARE(QStringList(pairs.begin(), pairs.end()), captions);
}

// Cases for pair 1 (C+M under CMY): the three input texts and the expected trapping and perlenie
// strings.
void tst_InkParameters::pairFigures_data()
{
    QTest::addColumn<QString>("overprint");
    QTest::addColumn<QString>("firstSolid");
    QTest::addColumn<QString>("secondSolid");
    QTest::addColumn<QString>("trapping");
    QTest::addColumn<QString>("perlenie");

    // A second solid of 0 makes the divisor zero in both figures, so both come out as "-".
    QTest::newRow("a second solid of 0 fails both figures") << "1,60"
                                                            << "0,50"
                                                            << "0"
                                                            << "-"
                                                            << "-";
    // (0,50 − 1,60) / 1,40 = −0,786 gives −78,6%. For perlenie, (1 − 10^1,1) / (1 − 10^−1,4) = (1
    // − 12,589) / 0,9602 = −12,07, so −1207,0%.
    QTest::newRow("an overprint below the first solid gives negative figures") << "0,50"
                                                                               << "1,60"
                                                                               << "1,40"
                                                                               << "-78,6%"
                                                                               << "-1207,0%";
    // A difference of 0 makes both numerators 0 while the divisors stay non-zero.
    QTest::newRow("equal densities give 0,0%") << "1,00"
                                               << "1,00"
                                               << "1,00"
                                               << "0,0%"
                                               << "0,0%";
    // Any text that does not parse as a number, whether empty, letters or a lone hyphen, fails
    // both figures of that pair.
    QTest::newRow("an empty overprint fails both figures") << ""
                                                           << "0,50"
                                                           << "1,40"
                                                           << "-"
                                                           << "-";
    QTest::newRow("letters in the first solid fail both figures") << "1,60"
                                                                  << "x"
                                                                  << "1,40"
                                                                  << "-"
                                                                  << "-";
    QTest::newRow("a hyphen alone fails both figures") << "1,60"
                                                       << "0,50"
                                                       << "-"
                                                       << "-"
                                                       << "-";
    // Trapping is (−999 − 9999) / 1 = −10998, that is −1099800,0%. Perlenie needs 10^10998, which
    // no double can hold, so only that figure fails.
    QTest::newRow("an overflowing power fails only the perlenie figure") << "-999"
                                                                         << "9999"
                                                                         << "1"
                                                                         << "-1099800,0%"
                                                                         << "-";
}

void tst_InkParameters::pairFigures()
{
    QFETCH(QString, overprint);
    QFETCH(QString, firstSolid);
    QFETCH(QString, secondSolid);
    QFETCH(QString, trapping);
    QFETCH(QString, perlenie);

    // CMY: pair 1 reads lbl1M, lblCM, lblMM; pair 3 reads lbl3Y, lblMY, lblYY and is left good.
    const InkResult result = przeliczFarby(input(PrintOrder::CMY, {{"lbl1M", overprint},
                                                                   {"lblCM", firstSolid},
                                                                   {"lblMM", secondSolid},
                                                                   {"lbl3Y", "1,60"},
                                                                   {"lblMY", "0,50"},
                                                                   {"lblYY", "1,40"}}),
                                           comma);
    QCOMPARE(result.trapping[0], trapping);
    QCOMPARE(result.perlenie[0], perlenie);
    QCOMPARE(result.trapping[2], QStringLiteral("78,6%"));
    QCOMPARE(result.perlenie[2], QStringLiteral("95,9%"));
}

// Cases for one ink's hue error and greyness. other1 and other2 are its densities through the next
// two filters, taken round the three inks.
void tst_InkParameters::colourParameters_data()
{
    QTest::addColumn<int>("ink");
    QTest::addColumn<QString>("own");    // through the ink's own filter
    QTest::addColumn<QString>("other1"); // through the next filter
    QTest::addColumn<QString>("other2"); // through the one after
    QTest::addColumn<QString>("hueError");
    QTest::addColumn<QString>("greyness");

    // Expected values fit hue error = (higher other − lower other) / (own − lower other) = (0,55 −
    // 0,20) / (1,30 − 0,20) = 31,8%, and greyness = lower other / own = 0,20 / 1,30 = 15,4%.
    QTest::newRow("cyan 1,30 with 0,55 and 0,20 gives 31,8% and 15,4%") << 0 << "1,30"
                                                                        << "0,55"
                                                                        << "0,20"
                                                                        << "31,8%"
                                                                        << "15,4%";
    // Swapping other1 and other2 changes nothing, because the calculation takes the lower and the
    // higher of the two whatever field each is in.
    QTest::newRow("the two other densities in either order") << 0 << "1,30"
                                                             << "0,20"
                                                             << "0,55"
                                                             << "31,8%"
                                                             << "15,4%";
    QTest::newRow("magenta reads its own row") << 1 << "1,30"
                                               << "0,55"
                                               << "0,20"
                                               << "31,8%"
                                               << "15,4%";
    QTest::newRow("yellow reads its own row") << 2 << "1,30"
                                              << "0,20"
                                              << "0,55"
                                              << "31,8%"
                                              << "15,4%";
    // The hue error numerator is 0,40 − 0,40 = 0, and greyness is 0,40 / 1,30 = 30,8%.
    QTest::newRow("equal other densities give no hue error") << 1 << "1,30"
                                                             << "0,40"
                                                             << "0,40"
                                                             << "0,0%"
                                                             << "30,8%";
    // own − lower = 0,20 − 0,20 = 0 divides the hue error by zero, while greyness is 0,20 / 0,20 =
    // 100,0%.
    QTest::newRow("an own density equal to the lower one fails only the hue error") << 2 << "0,20"
                                                                                    << "0,55"
                                                                                    << "0,20"
                                                                                    << "-"
                                                                                    << "100,0%";
    // The hue error is (0,55 − 0,20) / (0 − 0,20) = −175,0%, and greyness divides by the own
    // density of 0.
    QTest::newRow("an own density of 0 fails only the greyness") << 0 << "0"
                                                                 << "0,55"
                                                                 << "0,20"
                                                                 << "-175,0%"
                                                                 << "-";
    QTest::newRow("an own density of 0 with a lower one of 0 fails both") << 0 << "0"
                                                                          << "0"
                                                                          << "0,55"
                                                                          << "-"
                                                                          << "-";
    // The own density is used even when it is not the highest: (0,80 − 0,20) / (0,50 − 0,20) =
    // 200,0%, and 0,20 / 0,50 = 40,0%.
    QTest::newRow("an own density that is not the highest is taken as it is") << 1 << "0,50"
                                                                              << "0,80"
                                                                              << "0,20"
                                                                              << "200,0%"
                                                                              << "40,0%";
    QTest::newRow("one text that is not a number fails both") << 2 << "1,30"
                                                              << ""
                                                              << "0,20"
                                                              << "-"
                                                              << "-";
}

// Fills only the chosen ink's three solid fields and checks that this ink gets the expected
// figures while the other two, having empty fields, show "-".
void tst_InkParameters::colourParameters()
{
    QFETCH(int, ink);
    QFETCH(QString, own);
    QFETCH(QString, other1);
    QFETCH(QString, other2);
    QFETCH(QString, hueError);
    QFETCH(QString, greyness);

    InkInput in;
    in.colourParameters = true;
    // The fields are placed through solidField(ink, filter), so the test depends on that mapping
    // and not on field names.
    in.texts[std::size_t(solidField(ink, ink))] = own;
    in.texts[std::size_t(solidField(ink, (ink + 1) % 3))] = other1;
    in.texts[std::size_t(solidField(ink, (ink + 2) % 3))] = other2;
    const InkResult result = przeliczFarby(in, comma);
    // result.colour is present because colourParameters is set, even though six of the nine solids
    // are empty.
    QVERIFY(result.colour);
    for (int i = 0; i < 3; ++i) {
        const bool mine = i == ink;
        QCOMPARE(result.colour->hueError[std::size_t(i)], mine ? hueError : QStringLiteral("-"));
        QCOMPARE(result.colour->greyness[std::size_t(i)], mine ? greyness : QStringLiteral("-"));
    }
}

// A default InkInput, with no texts and no flag, gives noValue for every pair figure and no colour
// result at all. Setting the flag gives a colour result that holds only noValue.
void tst_InkParameters::emptyFieldsShowNoValues()
{
    const std::array<QString, 3> none = {noValue, noValue, noValue};
    InkInput in;
    InkResult result = przeliczFarby(in, comma);
    QCOMPARE(result.trapping, none);
    QCOMPARE(result.perlenie, none);
    QVERIFY(!result.colour);

    in.colourParameters = true;
    result = przeliczFarby(in, comma);
    QCOMPARE(result.colour, (ColourParameters{none, none}));
}

TISKAL_TEST_CLASS_APPLESS(tst_InkParameters)
#include "tst_inkparameters.moc"
