/*
 * Checks obliczPapier, which turns the texts of a paper order window into label texts for net and
 * gross sheets, overs, paper sheets, reams, mass and prices. inputOf lays named entry texts over
 * the opened window's entries, and textsOf turns a result back into a name-to-text map, so rows
 * and comparisons speak in label names only. The results form a chain from net sheets to the gross
 * price. A bad entry shows "-" in every label that depends on it, and an empty entry leaves those
 * labels empty. The lists fromNet, fromOvers, fromPaperSheets, fromMass and prices name those
 * tails of the chain, and dashed builds the expected map from completeResults.
 */
#include "job/paperorder.h"

#include <QMap>
#include <QTest>

#include <cmath>

using namespace tiskal;

using Texts = QMap<QString, QString>;

namespace {

// Digit groups with a plain blank, so that the expected texts read as they are printed here.
const NumberFormat blankGroups{QStringLiteral(","), QStringLiteral(" ")};
// A double column cannot hold an empty optional, so NaN marks "no rate read" in
// grossPriceCaption_data, and the test turns it back into std::nullopt.
const double unknownRate = std::nan("");

// The entries as the window shows them when it opens: no copies, no sheet, no paper yet.
PaperOrderInput opened()
{
    // The entries a row leaves alone keep these values, so one copy gives one net sheet, one piece
    // per sheet, no cutting and no overs. The gross rows rely on the 22 % VAT set here.
    PaperOrderInput input;
    input.txtarkegz = QStringLiteral("1");
    input.txtuzytki = QStringLiteral("1");
    input.txtciecia = QStringLiteral("1");
    input.txtnarzad = QStringLiteral("0");
    input.txtprzebieg = QStringLiteral("0");
    input.txtwykonczenie = QStringLiteral("0");
    input.txtryza = QStringLiteral("500");
    input.vatPapier = 22;
    return input;
}

// A 16-page job, 5 000 copies on B2 cut from B1, every entry filled in and good.
const Texts complete = {
    {"txtnaklad", "5000"},   {"txtarkegz", "2"},     {"txtuzytki", "1"},   {"txtszerark", "500"},
    {"txtwysark", "700"},    {"txtciecia", "2"},     {"txtnarzad", "100"}, {"txtprzebieg", "2"},
    {"txtwykonczenie", "1"}, {"txtgramatura", "90"}, {"txtcena", "4"},     {"txtryza", "500"},
};

// Its results.
const Texts completeResults = {
    {"lblnetto", "10 000"},
    {"lblnaddatek", "500"},
    {"lblbrutto", "10 500"},
    {"lblarkpapieru", "5 250"},
    {"lblryz", "10,5"},
    {"lblmasa", "330,75"},
    {"lblcenanetto", "1 323,00 zł"},
    {"lblcenabrutto", "1 614,06 zł"},
    {"lblwyliczenie", "naddatek = 2 × 100 + 3 % z 10 000 (300)"},
};

// `changes` over `start`: entry names with their texts, "cbojednostka" with a unit caption,
// "chkpelneryzy" (any text checks it) and "vat" with the rate as typed ("" for none).
PaperOrderInput inputOf(PaperOrderInput input, const Texts &changes)
{
    // Pointers to members let one lookup set any plain text entry by its window name.
    const QMap<QString, QString PaperOrderInput::*> fields = {
        {"txtnaklad", &PaperOrderInput::txtnaklad},
        {"txtarkegz", &PaperOrderInput::txtarkegz},
        {"txtuzytki", &PaperOrderInput::txtuzytki},
        {"txtszerark", &PaperOrderInput::txtszerark},
        {"txtwysark", &PaperOrderInput::txtwysark},
        {"txtciecia", &PaperOrderInput::txtciecia},
        {"txtnarzad", &PaperOrderInput::txtnarzad},
        {"txtprzebieg", &PaperOrderInput::txtprzebieg},
        {"txtwykonczenie", &PaperOrderInput::txtwykonczenie},
        {"txtgramatura", &PaperOrderInput::txtgramatura},
        {"txtcena", &PaperOrderInput::txtcena},
        {"txtryza", &PaperOrderInput::txtryza},
    };
    // The changes are applied in the key order of the QMap, which does no harm because each key
    // sets a separate field.
    for (auto change = changes.begin(); change != changes.end(); ++change) {
        // The caption's position in jobPriceUnitCaptions becomes the unit, so that list's order
        // must follow the JobPriceUnit values.
        if (change.key() == u"cbojednostka")
            input.unit = static_cast<JobPriceUnit>(jobPriceUnitCaptions().indexOf(change.value()));
        else if (change.key() == u"chkpelneryzy")
            input.chkpelneryzy = true;
        else if (change.key() == u"vat")
            input.vatPapier = parseNumber(change.value(), blankGroups);
        else if (fields.contains(change.key()))
            input.*fields.value(change.key()) = change.value();
        else
            qFatal("no entry %s", qPrintable(change.key()));
    }
    return input;
}

Texts textsOf(const PaperOrderResult &result)
{
    // With every label in one map, a single QCOMPARE checks all results and reports the map that
    // differs.
    return {
        {"lblnetto", result.lblnetto},
        {"lblnaddatek", result.lblnaddatek},
        {"lblbrutto", result.lblbrutto},
        {"lblarkpapieru", result.lblarkpapieru},
        {"lblryz", result.lblryz},
        {"lblmasa", result.lblmasa},
        {"lblcenanetto", result.lblcenanetto},
        {"lblcenabrutto", result.lblcenabrutto},
        {"lblwyliczenie", result.lblwyliczenie},
    };
}

// `base` with `changes` laid over it.
Texts over(Texts base, const Texts &changes)
{
    for (auto change = changes.begin(); change != changes.end(); ++change)
        base.insert(change.key(), change.value());
    return base;
}

// Every result that `dashes` names shows "-" (the explanation of the overs is empty instead);
// every other result is the complete job's.
Texts dashed(const QStringList &dashes)
{
    Texts expected = completeResults;
    for (const QString &name : dashes)
        expected.insert(name, name == u"lblwyliczenie" ? QString() : noValue);
    return expected;
}

// Ordered along the chain of dependencies; each of the shorter lists below is the tail that a
// later entry can spoil.
const QStringList fromNet = {"lblnetto", "lblnaddatek",  "lblbrutto",     "lblarkpapieru", "lblryz",
                             "lblmasa",  "lblcenanetto", "lblcenabrutto", "lblwyliczenie"};
// Drops lblnetto, because a bad overs entry leaves the net sheets standing.
const QStringList fromOvers = fromNet.mid(1);
const QStringList fromPaperSheets = {"lblarkpapieru", "lblryz", "lblmasa", "lblcenanetto", "lblcenabrutto"};
const QStringList fromMass = {"lblmasa", "lblcenanetto", "lblcenabrutto"};
const QStringList prices = {"lblcenanetto", "lblcenabrutto"};

} // namespace

class tst_PaperOrder : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void unitCaptions();
    void workedChecks_data();
    void workedChecks();
    void roundingEdges_data();
    void roundingEdges();
    void aBadEntryDashesWhatDependsOnIt_data();
    void aBadEntryDashesWhatDependsOnIt();
    void anEmptyEntryEmptiesWhatDependsOnIt_data();
    void anEmptyEntryEmptiesWhatDependsOnIt();
    void wholeNumbersAreGroupedWithTheLocalesSeparator();
    void grossPriceCaption_data();
    void grossPriceCaption();
};

void tst_PaperOrder::unitCaptions()
{
    QCOMPARE(jobPriceUnitCaptions(), (QStringList{"zł/kg", "zł/1000 ark.", "zł/t"}));
}

void tst_PaperOrder::workedChecks_data()
{
    QTest::addColumn<Texts>("entries");
    QTest::addColumn<Texts>("expected");

    QTest::newRow("5 000 copies with 5 % overs make 5 250 sheets")
        << Texts{{"txtnaklad", "5000"}, {"txtprzebieg", "5"}}
        << Texts{{"lblnetto", "5 000"}, {"lblnaddatek", "250"}, {"lblbrutto", "5 250"}};
    QTest::newRow("16-page A4 on A2, 5 000 copies, 3 % make 10 300 sheets")
        << Texts{{"txtnaklad", "5000"}, {"txtarkegz", "2"}, {"txtprzebieg", "3"}}
        << Texts{{"lblnetto", "10 000"}, {"lblbrutto", "10 300"}};
    QTest::newRow("64-page A4 on B1, 3 000 copies, 3 % make 12 360 sheets")
        << Texts{{"txtnaklad", "3000"}, {"txtarkegz", "4"}, {"txtprzebieg", "3"}}
        << Texts{{"lblnetto", "12 000"}, {"lblbrutto", "12 360"}};
    QTest::newRow("42 000 tickets at 42 per sheet are 1 000 net sheets")
        << Texts{{"txtnaklad", "42000"}, {"txtuzytki", "42"}} << Texts{{"lblnetto", "1 000"}};
    QTest::newRow("500 B1 sheets at 100 g/m² weigh 35,00 kg")
        << Texts{{"txtnaklad", "500"}, {"txtszerark", "700"}, {"txtwysark", "1000"}, {"txtgramatura", "100"}}
        << Texts{{"lblarkpapieru", "500"}, {"lblryz", "1,0"}, {"lblmasa", "35,00"}};
    QTest::newRow("4/4 overs of 350 sheets and 2,2 % on 12 000 are explained")
        << Texts{{"txtnaklad", "12000"}, {"txtnarzad", "350"}, {"txtprzebieg", "2,2"}}
        << Texts{{"lblnaddatek", "614"},
                 {"lblbrutto", "12 614"},
                 {"lblwyliczenie", "naddatek = 1 × 350 + 2,2 % z 12 000 (264)"}};
    QTest::newRow("35 kg at 4,50 zł/kg cost 157,50 zł, 192,15 zł with 22 % VAT")
        << Texts{{"txtnaklad", "500"},
                 {"txtszerark", "700"},
                 {"txtwysark", "1000"},
                 {"txtgramatura", "100"},
                 {"txtcena", "4,5"}}
        << Texts{{"lblcenanetto", "157,50 zł"}, {"lblcenabrutto", "192,15 zł"}};
    QTest::newRow("500 sheets at 300 zł/1000 ark. cost 150,00 zł")
        << Texts{{"txtnaklad", "500"}, {"txtcena", "300"}, {"cbojednostka", "zł/1000 ark."}}
        << Texts{{"lblcenanetto", "150,00 zł"}, {"lblcenabrutto", "183,00 zł"}};
    QTest::newRow("35 kg at 4 500 zł/t cost 157,50 zł")
        << Texts{{"txtnaklad", "500"},    {"txtszerark", "700"}, {"txtwysark", "1000"},
                 {"txtgramatura", "100"}, {"txtcena", "4500"},   {"cbojednostka", "zł/t"}}
        << Texts{{"lblcenanetto", "157,50 zł"}};
    QTest::newRow("a paper sheet cut into two printing sheets weighs as two")
        << Texts{{"txtnaklad", "1000"},
                 {"txtszerark", "500"},
                 {"txtwysark", "700"},
                 {"txtciecia", "2"},
                 {"txtgramatura", "100"}}
        << Texts{{"lblarkpapieru", "500"}, {"lblmasa", "35,00"}};
}

void tst_PaperOrder::workedChecks()
{
    QFETCH(Texts, entries);
    QFETCH(Texts, expected);
    // Only the labels a row names are compared, so each row checks just the numbers its own trace
    // covers.
    const Texts shown = textsOf(obliczPapier(inputOf(opened(), entries), blankGroups));
    for (auto result = expected.begin(); result != expected.end(); ++result)
        QCOMPARE(shown.value(result.key()), result.value());
}

void tst_PaperOrder::roundingEdges_data()
{
    QTest::addColumn<Texts>("entries");
    QTest::addColumn<Texts>("expected");

    // 42 000 · 1 / 42 is exactly 1 000, while 42 001 / 42 ≈ 1 000,02 rounds up to 1 001.
    QTest::newRow("N · s / u exactly whole needs no extra sheet")
        << Texts{{"txtnaklad", "42000"}, {"txtuzytki", "42"}} << Texts{{"lblnetto", "1 000"}};
    QTest::newRow("one copy more than whole sheets needs one sheet more")
        << Texts{{"txtnaklad", "42001"}, {"txtuzytki", "42"}} << Texts{{"lblnetto", "1 001"}};
    // 12 000 · 2,2 % is exactly 264, but a floating-point product can land a hair above it, and
    // rounding up would then order 265.
    QTest::newRow("12 000 · 2,2 % is 264 sheets, not 265")
        << Texts{{"txtnaklad", "12000"}, {"txtprzebieg", "2,2"}}
        << Texts{{"lblnaddatek", "264"}, {"lblbrutto", "12 264"}};
    QTest::newRow("1 001 · 5 % = 50,05 sheets orders 51")
        << Texts{{"txtnaklad", "1001"}, {"txtprzebieg", "5"}} << Texts{{"lblnaddatek", "51"}};
    // 1 010 · 1,2 % = 12,12 rounds up to 13, whereas rounding each 6,06 on its own would give 7 +
    // 7 = 14.
    QTest::newRow("running and finishing overs are added before rounding up")
        << Texts{{"txtnaklad", "1010"}, {"txtprzebieg", "0,6"}, {"txtwykonczenie", "0,6"}}
        << Texts{{"lblnaddatek", "13"}, {"lblwyliczenie", "naddatek = 1 × 0 + 1,2 % z 1 010 (13)"}};
    // 1 000 · 4 forms = 4 000 net sheets, and 4 · 50 = 200 make-ready sheets.
    QTest::newRow("make-ready counts per form")
        << Texts{{"txtnaklad", "1000"}, {"txtarkegz", "4"}, {"txtnarzad", "50"}}
        << Texts{{"lblnaddatek", "200"}, {"lblbrutto", "4 200"}};
    // 1 001 / 2 = 500,5, so 501 paper sheets.
    QTest::newRow("an odd count of printing sheets takes one more paper sheet")
        << Texts{{"txtnaklad", "1001"}, {"txtciecia", "2"}} << Texts{{"lblarkpapieru", "501"}};
    QTest::newRow("full reams at an exact multiple order no more")
        << Texts{{"txtnaklad", "1000"}, {"chkpelneryzy", "x"}}
        << Texts{{"lblarkpapieru", "1 000"}, {"lblryz", "2"}};
    // 1 001 sheets need 3 reams of 500, which orders 1 500 sheets; for reams of 250, 260 sheets
    // take 2 reams, which is 500.
    QTest::newRow("full reams one sheet past a multiple order a whole ream more")
        << Texts{{"txtnaklad", "1001"}, {"chkpelneryzy", "x"}}
        << Texts{{"lblarkpapieru", "1 500"}, {"lblryz", "3"}};
    QTest::newRow("without full reams the reams show one decimal")
        << Texts{{"txtnaklad", "1001"}} << Texts{{"lblarkpapieru", "1 001"}, {"lblryz", "2,0"}};
    QTest::newRow("full reams of 250")
        << Texts{{"txtnaklad", "260"}, {"txtryza", "250"}, {"chkpelneryzy", "x"}}
        << Texts{{"lblarkpapieru", "500"}, {"lblryz", "2"}};
    // 1 · 1 004,9 / 1 000 = 1,0049 shows as 1,00 zł, and 1,00 · 1,22 = 1,22 zł, where the
    // unrounded 1,0049 · 1,22 ≈ 1,226 would show 1,23 zł.
    QTest::newRow("the gross price adds VAT to the net price as shown")
        << Texts{{"txtnaklad", "1"}, {"txtcena", "1004,9"}, {"cbojednostka", "zł/1000 ark."}}
        << Texts{{"lblcenanetto", "1,00 zł"}, {"lblcenabrutto", "1,22 zł"}};
    QTest::newRow("a whole number with a zero decimal is whole")
        << Texts{{"txtnaklad", "5000,0"}} << Texts{{"lblnetto", "5 000"}};
}

void tst_PaperOrder::roundingEdges()
{
    // The columns are the same, and QFETCH reads the current row of roundingEdges_data, so the
    // checks need no copy.
    workedChecks();
}

void tst_PaperOrder::aBadEntryDashesWhatDependsOnIt_data()
{
    QTest::addColumn<Texts>("entries");
    QTest::addColumn<Texts>("expected");

    QTest::newRow("the complete job") << Texts() << completeResults;
    QTest::newRow("no copies dash everything") << Texts{{"txtnaklad", "0"}} << dashed(fromNet);
    QTest::newRow("a fraction of a copy dashes everything")
        << Texts{{"txtnaklad", "12,5"}} << dashed(fromNet);
    // 2 147 483 648 is one past the largest 32-bit signed int.
    QTest::newRow("more copies than a whole number holds dash everything")
        << Texts{{"txtnaklad", "2147483648"}} << dashed(fromNet);
    QTest::newRow("forms that are no number dash everything")
        << Texts{{"txtarkegz", "dwa"}} << dashed(fromNet);
    QTest::newRow("no pieces per sheet dash everything") << Texts{{"txtuzytki", "0"}} << dashed(fromNet);
    QTest::newRow("a zero sheet width dashes the mass and prices")
        << Texts{{"txtszerark", "0"}} << dashed(fromMass);
    QTest::newRow("a negative sheet height dashes the mass and prices")
        << Texts{{"txtwysark", "-700"}} << dashed(fromMass);
    QTest::newRow("no cuts dash the paper sheets and what follows")
        << Texts{{"txtciecia", "0"}} << dashed(fromPaperSheets);
    QTest::newRow("negative make-ready dashes the overs and what follows")
        << Texts{{"txtnarzad", "-1"}} << dashed(fromOvers);
    QTest::newRow("fractional make-ready dashes the overs")
        << Texts{{"txtnarzad", "0,5"}} << dashed(fromOvers);
    QTest::newRow("running overs that are no number dash the overs")
        << Texts{{"txtprzebieg", "2%"}} << dashed(fromOvers);
    QTest::newRow("negative finishing overs dash the overs")
        << Texts{{"txtwykonczenie", "-0,5"}} << dashed(fromOvers);
    QTest::newRow("a zero grammage dashes the mass and prices")
        << Texts{{"txtgramatura", "0"}} << dashed(fromMass);
    QTest::newRow("a negative price dashes both prices") << Texts{{"txtcena", "-1"}} << dashed(prices);
    // Without full reams the ream size only divides the sheet count for display. With full reams,
    // the sheets ordered themselves depend on it.
    QTest::newRow("no ream dashes only the reams") << Texts{{"txtryza", "0"}} << dashed({"lblryz"});
    QTest::newRow("no ream with full reams dashes the paper sheets and what follows")
        << Texts{{"txtryza", "0"}, {"chkpelneryzy", "x"}} << dashed(fromPaperSheets);
    QTest::newRow("a price per 1000 sheets needs no grammage")
        << Texts{{"txtgramatura", "0"}, {"cbojednostka", "zł/1000 ark."}}
        << over(dashed({"lblmasa"}), {{"lblcenanetto", "21,00 zł"}, {"lblcenabrutto", "25,62 zł"}});
    QTest::newRow("an unread VAT rate dashes the gross price")
        << Texts{{"vat", ""}} << dashed({"lblcenabrutto"});
    // Below -100 % the factor 1 + rate / 100 turns negative.
    QTest::newRow("a VAT rate below -100 % gives no gross price")
        << Texts{{"vat", "-150"}} << dashed({"lblcenabrutto"});
    // Entries are read without digit groups, even though the labels print them.
    QTest::newRow("a copies entry with a blank is no number")
        << Texts{{"txtnaklad", "5 000"}} << dashed(fromNet);
}

void tst_PaperOrder::aBadEntryDashesWhatDependsOnIt()
{
    QFETCH(Texts, entries);
    QFETCH(Texts, expected);
    // Each row starts from the complete job, so the labels it does not spoil must still equal
    // completeResults.
    PaperOrderInput input = inputOf(opened(), complete);
    QCOMPARE(textsOf(obliczPapier(inputOf(input, entries), blankGroups)), expected);
}

void tst_PaperOrder::anEmptyEntryEmptiesWhatDependsOnIt_data()
{
    QTest::addColumn<Texts>("entries");
    QTest::addColumn<Texts>("expected");

    const auto emptied = [](const QStringList &names) {
        Texts expected = completeResults;
        for (const QString &name : names)
            expected.insert(name, QString());
        return expected;
    };
    QTest::newRow("no copies yet leave every result empty") << Texts{{"txtnaklad", ""}} << emptied(fromNet);
    QTest::newRow("no printing sheet yet leaves the mass and prices empty")
        << Texts{{"txtszerark", ""}} << emptied(fromMass);
    QTest::newRow("no grammage yet leaves the mass and prices empty")
        << Texts{{"txtgramatura", ""}} << emptied(fromMass);
    QTest::newRow("no price yet leaves the prices empty") << Texts{{"txtcena", ""}} << emptied(prices);
    // With no overs, 10 000 net makes 10 000 gross, 5 000 paper sheets and 10,0 reams; 10 000 ·
    // 0,35 m² · 90 g = 315,00 kg, 315 · 4 = 1 260,00 zł, and 1 260,00 · 1,22 = 1 537,20 zł.
    QTest::newRow("empty make-ready and overs count as 0")
        << Texts{{"txtnarzad", ""}, {"txtprzebieg", ""}, {"txtwykonczenie", ""}}
        << Texts{{"lblnetto", "10 000"},
                 {"lblnaddatek", "0"},
                 {"lblbrutto", "10 000"},
                 {"lblarkpapieru", "5 000"},
                 {"lblryz", "10,0"},
                 {"lblmasa", "315,00"},
                 {"lblcenanetto", "1 260,00 zł"},
                 {"lblcenabrutto", "1 537,20 zł"},
                 {"lblwyliczenie", "naddatek = 2 × 0 + 0 % z 10 000 (0)"}};
    // The mass labels show "-" rather than empty when one of their entries is bad, even though
    // another of them is empty.
    QTest::newRow("a bad entry wins over an empty one")
        << Texts{{"txtszerark", ""}, {"txtgramatura", "x"}} << dashed(fromMass);
}

void tst_PaperOrder::anEmptyEntryEmptiesWhatDependsOnIt()
{
    // Shares the test of the bad entries, which compares every label against the complete job
    // changed by this row's entries.
    aBadEntryDashesWhatDependsOnIt();
}

void tst_PaperOrder::wholeNumbersAreGroupedWithTheLocalesSeparator()
{
    const PaperOrderResult result =
        obliczPapier(inputOf(opened(), {{"txtnaklad", "1234567"}}), NumberFormat::polish());
    // NumberFormat::polish() groups digits with U+00A0, a no-break space, not a plain blank.
    QCOMPARE(result.lblnetto, QStringLiteral("1\u00A0234\u00A0567"));
}

void tst_PaperOrder::grossPriceCaption_data()
{
    QTest::addColumn<double>("rate");
    QTest::addColumn<QString>("caption");
    QTest::newRow("22 %") << 22.0 << "cena brutto (VAT 22%):";
    QTest::newRow("a rate with a decimal") << 7.5 << "cena brutto (VAT 7,5%):";
    QTest::newRow("no rate read") << unknownRate << "cena brutto (VAT %):";
}

void tst_PaperOrder::grossPriceCaption()
{
    QFETCH(double, rate);
    QFETCH(QString, caption);
    // Turns the NaN marker back into an empty optional, so the last row checks that an unread rate
    // leaves the caption with no number.
    const std::optional<double> vat = std::isnan(rate) ? std::nullopt : std::optional<double>(rate);
    QCOMPARE(tiskal::grossPriceCaption(vat, blankGroups), caption);
}

TISKAL_TEST_CLASS_APPLESS(tst_PaperOrder)
#include "tst_paperorder.moc"
