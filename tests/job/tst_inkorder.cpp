/*
 * Checks the ink-order calculation: the list of printing stocks with their ink films, and the
 * kilograms of ink for the front, the back and the total. Every row starts from one input of 1 000
 * gross B1 sheets printed 4/0 and overrides some of its texts through checked(). Numbers are read
 * with a comma decimal and a plain blank as the digit group. The rows show which inputs feed which
 * result, and when a result is blank rather than "-".
 */
#include "job/inkorder.h"

#include <QMap>
#include <QTest>

using namespace tiskal;

using Texts = QMap<QString, QString>;

namespace {

// A plain blank, not the no-break space the window uses, so the gross counts written here as "1
// 000" and "10 000" are read with their groups.
const NumberFormat blankGroups{QStringLiteral(","), QStringLiteral(" ")};

// 1 000 gross B1 sheets in 4/0, 190 % on the front at 1,4 g/m², 250 g per colour to make ready.
InkOrderInput checked(const Texts &changes)
{
    // The gross count is a label's text, not a typed field, since in the window it comes from the
    // paper tab. The back coverage is empty with 0 back colours, which the rows show as 0,00 kg.
    InkOrderInput input{"190", "", "1,4", "250", "1 000", "700", "1000", "4", "0"};
    // Keys of changes must be one of these names.
    const QMap<QString, QString InkOrderInput::*> fields = {
        {"txtpokrprzod", &InkOrderInput::txtpokrprzod}, {"txtpokrtyl", &InkOrderInput::txtpokrtyl},
        {"txtwydajnosc", &InkOrderInput::txtwydajnosc}, {"txtnarzadfarby", &InkOrderInput::txtnarzadfarby},
        {"lblbrutto", &InkOrderInput::lblbrutto},       {"txtszerark", &InkOrderInput::txtszerark},
        {"txtwysark", &InkOrderInput::txtwysark},       {"txtkolprzod", &InkOrderInput::txtkolprzod},
        {"txtkoltyl", &InkOrderInput::txtkoltyl},
    };
    for (auto change = changes.begin(); change != changes.end(); ++change)
        input.*fields.value(change.key()) = change.value();
    return input;
}

} // namespace

class tst_InkOrder : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void stocks();
    void ink_data();
    void ink();
};

void tst_InkOrder::stocks()
{
    QStringList texts;
    QList<double> films;
    for (const InkStock &stock : inkStocks()) {
        texts << stock.text;
        films << stock.gramsPerSquareMetre;
    }
    // The window steps through this order with the Down key, so the order matters as much as the
    // films.
    QCOMPARE(texts, (QStringList{"powlekane błyszczące", "powlekane matowe", "niepowlekane"}));
    QCOMPARE(films, (QList<double>{1.1, 1.3, 1.5}));
}

void tst_InkOrder::ink_data()
{
    QTest::addColumn<Texts>("changes");
    QTest::addColumn<QStringList>("expected"); // front, back, total

    // Worked: a B1 sheet is 0,7 m², so 1 000 sheets are 700 m². The front takes 1,90 × 1,4 g/m² ×
    // 700 m² = 1 862 g = 1,86 kg. Make-ready adds 4 colours × 250 g = 1,00 kg.
    QTest::newRow("1 000 B1 sheets at 190 % and 1,4 g/m² take 1,86 + 1,00 = 2,86 kg")
        << Texts() << QStringList{"1,86", "0,00", "2,86"};
    // The back takes 1,50 × 1,4 × 700 = 1 470 g. Make-ready now counts 8 colours × 250 g = 2,00
    // kg, so the total is 1,86 + 1,47 + 2,00 = 5,33.
    QTest::newRow("4/4 with 150 % on the back")
        << Texts{{"txtpokrtyl", "150"}, {"txtkoltyl", "4"}} << QStringList{"1,86", "1,47", "5,33"};
    // Ten times the sheets give ten times the front ink, 18,62 kg, with no make-ready ink on top.
    QTest::newRow("the gross count is read with its digit groups")
        << Texts{{"lblbrutto", "10 000"}, {"txtnarzadfarby", ""}} << QStringList{"18,62", "0,00", "18,62"};
    QTest::newRow("empty make-ready ink counts as 0")
        << Texts{{"txtnarzadfarby", ""}} << QStringList{"1,86", "0,00", "1,86"};
    // 4,00 × 1,4 × 700 = 3 920 g, so the total is 3,92 + 1,00 = 4,92.
    QTest::newRow("400 % is the most coverage")
        << Texts{{"txtpokrprzod", "400"}} << QStringList{"3,92", "0,00", "4,92"};
    QTest::newRow("coverage beyond 400 % dashes its side and the total")
        << Texts{{"txtpokrtyl", "401"}} << QStringList{"1,86", "-", "-"};
    QTest::newRow("coverage that is no number dashes its side and the total")
        << Texts{{"txtpokrprzod", "dużo"}} << QStringList{"-", "0,00", "-"};
    QTest::newRow("a zero ink film dashes everything")
        << Texts{{"txtwydajnosc", "0"}} << QStringList{"-", "-", "-"};
    QTest::newRow("no ink film yet leaves everything empty")
        << Texts{{"txtwydajnosc", ""}} << QStringList{"", "", ""};
    QTest::newRow("negative make-ready ink dashes the total")
        << Texts{{"txtnarzadfarby", "-1"}} << QStringList{"1,86", "0,00", "-"};
    // The colour count only enters the make-ready ink, so a bad count keeps both sides and dashes
    // just the total.
    QTest::newRow("nine colours on the front dash the total")
        << Texts{{"txtkolprzod", "9"}} << QStringList{"1,86", "0,00", "-"};
    // Any gross text that is not a count, whether "-", negative or empty, dashes every result. An
    // empty ink film blanks them instead.
    QTest::newRow("without gross sheets on the first tab everything is \"-\"")
        << Texts{{"lblbrutto", "-"}} << QStringList{"-", "-", "-"};
    QTest::newRow("a negative gross count is none")
        << Texts{{"lblbrutto", "-1000"}} << QStringList{"-", "-", "-"};
    QTest::newRow("with no copies typed yet everything is \"-\"")
        << Texts{{"lblbrutto", ""}} << QStringList{"-", "-", "-"};
    QTest::newRow("without a printing sheet everything is \"-\"")
        << Texts{{"txtszerark", ""}} << QStringList{"-", "-", "-"};
}

void tst_InkOrder::ink()
{
    QFETCH(Texts, changes);
    QFETCH(QStringList, expected);
    const InkOrderResult result = obliczFarbe(checked(changes), blankGroups);
    QCOMPARE((QStringList{result.lblfarbaprzod, result.lblfarbatyl, result.lblfarba}), expected);
}

TISKAL_TEST_CLASS_APPLESS(tst_InkOrder)
#include "tst_inkorder.moc"
