/*
 * Checks the binding calculation without a window. Each data row starts from one A5 book,
 * overrides some of its typed texts, and compares the four results: block thickness, spine, cover
 * spread and board. The results are written in the Polish number format. The rows tell apart three
 * outcomes: a value, an empty text while a needed field is still empty, and "-" when an entry is
 * invalid. Between them they show which results each field feeds, and that the fields of the other
 * cover are ignored.
 */
#include "job/binding.h"

#include <QMap>
#include <QTest>

using namespace tiskal;

using Texts = QMap<QString, QString>;

// Cover is a column of the data table, so QFETCH needs it registered as a metatype.
Q_DECLARE_METATYPE(tiskal::Cover)

namespace {

// Uses comma decimals, so "0,08" is read and "12,00" is written the way the window shows them.
const NumberFormat polish = NumberFormat::polish();

// 300 pages of 0,08 mm paper trimmed to A5, with the window's defaults for both covers.
BindingInput a5Book(Cover cover, const Texts &changes)
{
    // The last six values match the defaults the window opens with: 1,0 and 3 for the soft cover,
    // and 2,0, 8, 15 and 2,5 for the case.
    BindingInput input{"300", "0,08", "148", "210", cover, "1,0", "3", "2,0", "8", "15", "2,5"};
    // Maps the field names used in the rows to the members they set; every key of changes must be
    // one of these names.
    const QMap<QString, QString BindingInput::*> fields = {
        {"txtstron", &BindingInput::txtstron},           {"txtgrubpap", &BindingInput::txtgrubpap},
        {"txtszerbl", &BindingInput::txtszerbl},         {"txtwysbl", &BindingInput::txtwysbl},
        {"txtdodatek", &BindingInput::txtdodatek},       {"txtspadokl", &BindingInput::txtspadokl},
        {"txttektura", &BindingInput::txttektura},       {"txtrowek", &BindingInput::txtrowek},
        {"txtzawiniecie", &BindingInput::txtzawiniecie}, {"txtkrawedz", &BindingInput::txtkrawedz},
    };
    // Changes are laid over the defaults, so a row names only the fields it alters.
    for (auto change = changes.begin(); change != changes.end(); ++change)
        input.*fields.value(change.key()) = change.value();
    return input;
}

} // namespace

class tst_Binding : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void binding_data();
    void binding();
};

void tst_Binding::binding_data()
{
    QTest::addColumn<Cover>("cover");
    QTest::addColumn<Texts>("changes");
    // Each row lists the four results in this order; "" means not computed yet and "-" means an
    // entry makes that result invalid.
    QTest::addColumn<QStringList>("expected"); // block, spine, cover, board

    const Cover soft = Cover::Soft;
    const Cover hard = Cover::Hard;
    // Worked: 150 leaves × 0,08 give a 12,00 block, and two 2 mm boards make the spine 16,0. The
    // board is 210 + 2 × 2,5 = 215 high. The spread is 2 × 145 + 16 + 2 × 8 + 2 × 15 = 352 wide
    // and 215 + 2 × 15 = 245 high.
    QTest::newRow("300 pages at 0,08 mm in a case with 2 mm boards")
        << hard << Texts() << QStringList{"12,00", "16,0", "352,0 × 245,0", "145,0 × 215,0"};
    // Worked: 90 leaves × 0,1 = 9,00, and the spine is 9 + 1 = 10,0. The spread is 2 × 148 + 10 +
    // 2 × 5 = 316 by 210 + 2 × 5 = 220. A soft cover has no board, so that text stays empty.
    QTest::newRow("a soft A5 cover with a spine of 9 + 1 and 5 mm bleed")
        << soft << Texts{{"txtstron", "180"}, {"txtgrubpap", "0,1"}, {"txtspadokl", "5"}}
        << QStringList{"9,00", "10,0", "316,0 × 220,0", ""};
    // With the default 3 mm bleed the spread is 2 × 148 + 13 + 2 × 3 = 315 by 210 + 6 = 216.
    QTest::newRow("a soft cover with the defaults")
        << soft << Texts() << QStringList{"12,00", "13,0", "315,0 × 216,0", ""};
    QTest::newRow("the fields of the case do not count for a soft cover")
        << soft << Texts{{"txttektura", "x"}, {"txtkrawedz", ""}}
        << QStringList{"12,00", "13,0", "315,0 × 216,0", ""};
    QTest::newRow("the fields of the soft cover do not count for a case")
        << hard << Texts{{"txtdodatek", "x"}, {"txtspadokl", ""}}
        << QStringList{"12,00", "16,0", "352,0 × 245,0", "145,0 × 215,0"};
    // The board does not use the page count, so it is the only result left after an odd count.
    QTest::newRow("an odd page count dashes what depends on the block")
        << hard << Texts{{"txtstron", "301"}} << QStringList{"-", "-", "-", "145,0 × 215,0"};
    QTest::newRow("a single page is no book")
        << soft << Texts{{"txtstron", "0"}} << QStringList{"-", "-", "-", ""};
    QTest::newRow("a paper thickness of 0 dashes the block")
        << soft << Texts{{"txtgrubpap", "0"}} << QStringList{"-", "-", "-", ""};
    QTest::newRow("no pages yet leave the block, spine and cover empty")
        << soft << Texts{{"txtstron", ""}} << QStringList{"", "", "", ""};
    QTest::newRow("a width that is no number dashes the cover only")
        << soft << Texts{{"txtszerbl", "A5"}} << QStringList{"12,00", "13,0", "-", ""};
    QTest::newRow("a negative bleed dashes the cover only")
        << soft << Texts{{"txtspadokl", "-1"}} << QStringList{"12,00", "13,0", "-", ""};
    QTest::newRow("a spine allowance that is no number dashes spine and cover")
        << soft << Texts{{"txtdodatek", "1,0 mm"}} << QStringList{"12,00", "-", "-", ""};
    // In these rows the board is 3 mm narrower than the page (145 for 148). A 3 mm page therefore
    // leaves no board, which dashes the board and the spread that contains it.
    QTest::newRow("a page of 3 mm leaves no board")
        << hard << Texts{{"txtszerbl", "3"}} << QStringList{"12,00", "16,0", "-", "-"};
    // Board thickness feeds the spine and the spread but not the board's own size.
    QTest::newRow("a negative board thickness dashes spine and cover")
        << hard << Texts{{"txttektura", "-2"}} << QStringList{"12,00", "-", "-", "145,0 × 215,0"};
    QTest::newRow("a bad edge dashes the board and the cover")
        << hard << Texts{{"txtkrawedz", "x"}} << QStringList{"12,00", "16,0", "-", "-"};
    QTest::newRow("a bad turn-in dashes the cover only")
        << hard << Texts{{"txtzawiniecie", "-15"}} << QStringList{"12,00", "16,0", "-", "145,0 × 215,0"};
    // An empty joint is still missing rather than wrong, so the spread is blank, not dashed.
    QTest::newRow("no joint yet leaves the cover empty")
        << hard << Texts{{"txtrowek", ""}} << QStringList{"12,00", "16,0", "", "145,0 × 215,0"};
}

void tst_Binding::binding()
{
    QFETCH(Cover, cover);
    QFETCH(Texts, changes);
    QFETCH(QStringList, expected);
    // Every row builds its own input, so nothing carries over from one row to the next.
    const BindingResult result = obliczOprawe(a5Book(cover, changes), polish);
    QCOMPARE((QStringList{result.lblblok, result.lblgrzbiet, result.lblokladka, result.lbltektura}),
             expected);
}

TISKAL_TEST_CLASS_APPLESS(tst_Binding)
#include "tst_binding.moc"
