/*
 * Tests the paper quantities model. The model holds the texts of the paper fields, a selected
 * sheet format and two options, and reacts to a changed text or a chosen format by rewriting other
 * fields. Rows are written as short strings: assignments parses "field=text" lists, type imitates
 * a user by wrapping setText in focusIn and focusOut, and act sends one action to a format click,
 * the A-series switch or typing. runReactionRow sets the given texts without focus, applies
 * options and actions in order, then checks the named fields and, optionally, stan(). Further
 * tests cover the sheet tables, the defaults, the focus flag, and which fields each Reaction
 * reports as written and whether it asks for a reprice.
 */
#include "paper/paperquantities.h"

#include <QTest>

#include <map>

using namespace tiskal;

namespace {

// Maps the names used in row strings to fields. startsFromTheDefaults walks it to cover every
// listed field, and runReactionRow searches it in reverse to name a field in a failure message.
const std::map<QString, PaperField> fieldNames = {
    {QStringLiteral("gram"), PaperField::gram},     {QStringLiteral("ilość"), PaperField::ilość},
    {QStringLiteral("masa"), PaperField::masa},     {QStringLiteral("grub"), PaperField::grub},
    {QStringLiteral("gęst"), PaperField::gęst},     {QStringLiteral("wolum"), PaperField::wolum},
    {QStringLiteral("ilkart"), PaperField::ilkart}, {QStringLiteral("grubwkł"), PaperField::grubwkł},
    {QStringLiteral("włsz"), PaperField::włsz},     {QStringLiteral("włws"), PaperField::włws},
};

// "gram=80 ilkart=100" as (field, text) pairs, in order.
QList<std::pair<PaperField, QString>> assignments(const QString &list)
{
    QList<std::pair<PaperField, QString>> result;
    // Items are split on single spaces with empty ones skipped, so a text can never hold a space.
    // Everything after the first '=' is the text, which may be empty ("grub=") or a dash.
    for (const QString &item : list.split(u' ', Qt::SkipEmptyParts)) {
        const qsizetype equals = item.indexOf(u'=');
        const auto found = fieldNames.find(item.left(equals));
        // An item without '=' or with an unknown name stops the whole run with qFatal, because a
        // malformed row is an error in the table, not a model result.
        if (equals < 0 || found == fieldNames.end())
            qFatal("bad assignment %s", qPrintable(item));
        result.append({found->second, item.mid(equals + 1)});
    }
    return result;
}

// The user types a whole text into a field: it has the focus while its text changes.
Reaction type(PaperQuantities &model, PaperField field, const QString &text)
{
    // While the field has the focus its editing flag is "1", so the model treats the change as
    // typing. Without the focus the change counts as written by a recomputation, as
    // changesByTheProgramRecomputeOnlyTheGrammageAndThePrice shows. Focus is left afterwards, so
    // the next action starts with no field focused.
    model.focusIn(field);
    const Reaction reaction = model.setText(field, text);
    model.focusOut(field);
    return reaction;
}

// Runs one action of a table row: "A4", "B2" or "W" clicks a format option, "brutto" and
// "netto" switch the A series, "field=text" types the text into the field.
void act(PaperQuantities &model, const QString &action)
{
    if (action == u"brutto" || action == u"netto") {
        model.setGrossA(action == u"brutto");
    } else if (action == u"W") {
        // The custom format takes index 0; its sides come from the włsz and włws texts.
        model.chooseFormat({FormatSeries::Custom, 0});
    } else if (action.size() == 2 && (action[0] == u'A' || action[0] == u'B')) {
        // The second character's digit is the index, so "B2" picks B index 2; only one-digit
        // indexes can be written this way.
        model.chooseFormat({action[0] == u'A' ? FormatSeries::A : FormatSeries::B, action[1].digitValue()});
    } else {
        const auto typed = assignments(action);
        // A failing QCOMPARE here returns only from act, which is why runReactionRow checks
        // currentTestFailed after each action.
        QCOMPARE(typed.size(), 1);
        type(model, typed[0].first, typed[0].second);
    }
}

} // namespace

class tst_PaperQuantities : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sheetTables_data();
    void sheetTables();
    void startsFromTheDefaults();
    void reactions_data();
    void reactions();
    void formatReactions_data();
    void formatReactions();
    void focusSetsTheEditingFlag();
    void writtenFieldsOnlyReprice_data();
    void writtenFieldsOnlyReprice();
    void theFieldBeingEditedIsNeverWritten();
    void changesByTheProgramRecomputeOnlyTheGrammageAndThePrice();

private:
    void addReactionColumns();
    void runReactionRow();
};

void tst_PaperQuantities::sheetTables_data()
{
    QTest::addColumn<bool>("gross");
    QTest::addColumn<QChar>("series");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("shortSide");
    QTest::addColumn<int>("longSide");

    const int netA[9][2] = {{841, 1189}, {594, 841}, {420, 594}, {297, 420}, {210, 297},
                            {148, 210},  {105, 148}, {74, 105},  {52, 74}};
    const int grossA[9][2] = {{860, 1220}, {610, 860}, {430, 610}, {305, 430}, {215, 305},
                              {152, 215},  {107, 152}, {76, 107},  {53, 76}};
    const int b[9][2] = {{1000, 1400}, {700, 1000}, {500, 700}, {350, 500}, {250, 350},
                         {175, 250},   {125, 175},  {87, 125},  {62, 87}};
    for (int i = 0; i < 9; ++i) {
        // Each index yields three rows. B rows set the gross switch too, which shows the B table
        // ignores it, while gross A4 is 215 × 305 against net 210 × 297.
        QTest::addRow("net A%d is %d × %d", i, netA[i][0], netA[i][1])
            << false << QChar(u'A') << i << netA[i][0] << netA[i][1];
        QTest::addRow("gross A%d is %d × %d", i, grossA[i][0], grossA[i][1])
            << true << QChar(u'A') << i << grossA[i][0] << grossA[i][1];
        QTest::addRow("B%d is %d × %d whatever the A series", i, b[i][0], b[i][1])
            << true << QChar(u'B') << i << b[i][0] << b[i][1];
    }
}

void tst_PaperQuantities::sheetTables()
{
    QFETCH(bool, gross);
    QFETCH(QChar, series);
    QFETCH(int, index);
    QFETCH(int, shortSide);
    QFETCH(int, longSide);

    PaperQuantities model(NumberFormat::polish());
    model.setGrossA(gross);
    // formatA() is read after setGrossA, so the table returned by sheets() must follow the switch.
    const SeriesTable &table = series == u'A' ? model.sheets().formatA() : model.sheets().formatB();
    QCOMPARE(table.at(index), (SheetFormat{shortSide, longSide}));
}

void tst_PaperQuantities::startsFromTheDefaults()
{
    const PaperQuantities model(NumberFormat::polish());
    // Every listed field starts empty except the custom sides 210 and 297, which equal net A4, the
    // format selected at start.
    for (const auto &[name, field] : fieldNames) {
        const QString expected = field == PaperField::włsz   ? QStringLiteral("210")
                                 : field == PaperField::włws ? QStringLiteral("297")
                                                             : QString();
        QCOMPARE(model.text(field), expected);
    }
    QCOMPARE(model.selected(), (SelectedFormat{FormatSeries::A, 4}));
    QVERIFY(!model.sheets().grossA());
    // By default a format change recomputes the mass and a change of leaves recomputes the paper
    // parameters; the "arkusze" and "wkład" row options switch these.
    QCOMPARE(model.onFormatChange(), OnFormatChange::Mass);
    QCOMPARE(model.onLeavesChange(), OnLeavesChange::PaperParameters);
    // tag holds the editing flag: the block thickness starts at "0", while the grammage tag is
    // empty.
    QCOMPARE(model.tag(PaperField::gram), QString());
    QCOMPARE(model.tag(PaperField::grubwkł), QStringLiteral("0"));
}

void tst_PaperQuantities::addReactionColumns()
{
    // given: texts set before the test, without the focus, in order (the grammage first, as its
    // reaction runs even then); options: "arkusze" (a change of format computes the sheet count)
    // and "wkład" (a change of leaves computes the block thickness); actions: see act();
    // expected: the texts of the named fields afterwards; stan: -1 when not checked.
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("options");
    QTest::addColumn<QString>("actions");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("stan");
}

void tst_PaperQuantities::runReactionRow()
{
    QFETCH(QString, given);
    QFETCH(QString, options);
    QFETCH(QString, actions);
    QFETCH(QString, expected);
    QFETCH(int, stan);

    PaperQuantities model(NumberFormat::polish());
    // Given texts are set before the options, so any grammage reaction they trigger runs with the
    // default options.
    for (const auto &[field, text] : assignments(given))
        model.setText(field, text);
    if (options.contains(u"arkusze"))
        model.setOnFormatChange(OnFormatChange::Sheets);
    if (options.contains(u"wkład"))
        model.setOnLeavesChange(OnLeavesChange::BlockThickness);
    // Actions run in row order, and each sees what earlier ones wrote, as in "B3 ilość=5 brutto".
    for (const QString &action : actions.split(u' ', Qt::SkipEmptyParts)) {
        act(model, action);
        // Stopping at the first failed action keeps later actions from piling follow-on failures
        // onto it.
        if (QTest::currentTestFailed())
            return;
    }
    // Only the fields named in expected are checked; the others may hold anything.
    for (const auto &[field, text] : assignments(expected)) {
        // find_if cannot reach end() here, since assignments took each field from this same map.
        const QString name =
            std::find_if(fieldNames.begin(), fieldNames.end(), [field = field](const auto &entry) {
                return entry.second == field;
            })->first;
        QVERIFY2(
            model.text(field) == text,
            qPrintable(QStringLiteral("%1 is \"%2\", expected \"%3\"").arg(name, model.text(field), text)));
    }
    // stan() is compared only for rows giving 0 or more; -1 skips the check.
    if (stan >= 0)
        QCOMPARE(model.stan(), stan);
}

void tst_PaperQuantities::reactions_data()
{
    addReactionColumns();
    // 1e308 and 1e307: numbers still, whose products leave the range of a double.
    const QString big = QStringLiteral("1") + QString(308, u'0');
    const QString large = QStringLiteral("1") + QString(307, u'0');

    // Net A4 is 210 × 297 mm = 0,06237 m², so one sheet at 80 g/m² weighs 4,9896 g, and 1000
    // sheets weigh 4989,6 g = 4,9896 kg.
    QTest::newRow("1000 sheets of 80 g/m² in A4 weigh 4,9896 kg") << "gram=80"
                                                                  << ""
                                                                  << "ilość=1000"
                                                                  << "masa=4,9896 ilość=1000" << -1;
    // The inverse: 5000 g / 4,9896 g = 1002,08… sheets, shown as 1002,1.
    QTest::newRow("5 kg of 80 g/m² in A4 are 1002,1 sheets") << "gram=80"
                                                             << ""
                                                             << "masa=5"
                                                             << "ilość=1002,1 masa=5" << -1;
    QTest::newRow("a negative sheet count marks the mass") << "gram=80"
                                                           << ""
                                                           << "ilość=-1000"
                                                           << "masa=-" << -1;
    QTest::newRow("a sheet count without a grammage marks the mass") << ""
                                                                     << ""
                                                                     << "ilość=1000"
                                                                     << "masa=-" << -1;
    QTest::newRow("a negative mass marks the sheet count") << "gram=80"
                                                           << ""
                                                           << "masa=-5"
                                                           << "ilość=-" << -1;
    QTest::newRow("a mass with a zero grammage marks the sheet count") << "gram=0"
                                                                       << ""
                                                                       << "masa=5"
                                                                       << "ilość=-" << -1;
    // 9999 g/m² × 0,06237 m² × 1e308 sheets leaves the double range, so the mass gets a dash
    // though the sheet count parsed.
    QTest::newRow("a mass beyond the range of a double is no mass") << "gram=9999"
                                                                    << ""
                                                                    << "ilość=" + big << "masa=-" << -1;

    // Density is grammage over thickness: 80 g/m² / 0,1 mm = 0,8 g/cm³, and volume is its inverse,
    // 1,25; the mass is as in the first row.
    QTest::newRow("grammage with sheets and thickness gives mass, density and volume")
        << "ilość=1000 grub=0,1"
        << ""
        << "gram=80"
        << "masa=4,9896 gęst=0,8 wolum=1,25" << 2;
    // A zero grammage gives mass and density 0, and the volume, the inverse of density, has no
    // value.
    QTest::newRow("a zero grammage gives zero mass and density but no volume")
        << "ilość=1000 grub=0,1"
        << ""
        << "gram=0"
        << "masa=0,0 gęst=0,0 wolum=-" << 2;
    // With an unusable grammage only the mass is marked; density and volume keep their given
    // texts, and stan is 0.
    QTest::newRow("a negative grammage marks only the mass") << "masa=5 gęst=0,8 wolum=1,25"
                                                             << ""
                                                             << "gram=-80"
                                                             << "masa=- gęst=0,8 wolum=1,25" << 0;
    QTest::newRow("a grammage that is no number marks only the mass") << "masa=5 gęst=0,8 wolum=1,25"
                                                                      << ""
                                                                      << "gram=8a"
                                                                      << "masa=- gęst=0,8 wolum=1,25" << 0;
    // With no sheet count the mass step fails, yet density and volume still come out from the
    // thickness.
    QTest::newRow("grammage steps go on after a failed one") << "grub=0,1"
                                                             << ""
                                                             << "gram=80"
                                                             << "masa=- gęst=0,8 wolum=1,25" << 2;

    // The block thickness is leaves × thickness: 100 × 0,1 = 10,0.
    QTest::newRow("thickness 0,1 gives density, volume and block") << "gram=80 ilkart=100"
                                                                   << ""
                                                                   << "grub=0,1"
                                                                   << "gęst=0,8 wolum=1,25 grubwkł=10,0" << 2;
    QTest::newRow("a negative thickness marks density, volume and block")
        << "gram=80 gęst=1 wolum=1 grubwkł=1"
        << ""
        << "grub=-0,1"
        << "gęst=- wolum=- grubwkł=-" << 0;
    QTest::newRow("an empty thickness marks density, volume and block") << "gram=80 gęst=1 wolum=1 grubwkł=1"
                                                                        << ""
                                                                        << "grub="
                                                                        << "gęst=- wolum=- grubwkł=-" << 0;
    QTest::newRow("thickness without grammage fails at its first step")
        << "ilkart=100 gęst=1 wolum=1 grubwkł=1"
        << ""
        << "grub=0,1"
        << "gęst=- wolum=- grubwkł=-" << 0;
    // Density 0 / 0,1 would be 0, but the volume fails, and all three get a dash with stan 1.
    QTest::newRow("thickness with a zero grammage fails at the volume and marks all three")
        << "gram=0 ilkart=100 grubwkł=1"
        << ""
        << "grub=0,1"
        << "gęst=- wolum=- grubwkł=-" << 1;
    // Without leaves only the block fails; density and volume are still written.
    QTest::newRow("thickness without leaves marks only the block") << "gram=80 grubwkł=1"
                                                                   << ""
                                                                   << "grub=0,1"
                                                                   << "gęst=0,8 wolum=1,25 grubwkł=-" << 2;
    QTest::newRow("a zero thickness has no density") << "gram=80 ilkart=100"
                                                     << ""
                                                     << "grub=0"
                                                     << "gęst=- wolum=- grubwkł=-" << 0;
    // 80 / 1e307 is nearly zero and shows as 0,0, while 100 × 1e307 leaves the double range, so
    // only the block is marked.
    QTest::newRow("a block beyond the range of a double is no block")
        << "gram=80 ilkart=100"
        << ""
        << "grub=" + large << "gęst=0,0 grubwkł=-" << 2;

    // From density: volume 1 / 0,8 = 1,25, thickness 80 / 0,8 = 100 µm = 0,1 mm, block 100 × 0,1 =
    // 10,0.
    QTest::newRow("density 0,8 gives volume, thickness and block") << "gram=80 ilkart=100"
                                                                   << ""
                                                                   << "gęst=0,8"
                                                                   << "wolum=1,25 grub=0,1 grubwkł=10,0" << 2;
    QTest::newRow("a zero density marks volume, thickness and block")
        << "gram=80 ilkart=100 wolum=1 grub=1 grubwkł=1"
        << ""
        << "gęst=0"
        << "wolum=- grub=- grubwkł=-" << 0;
    // The volume needs only the density, so it is still 1,25; the thickness needs the grammage and
    // fails, and the block fails with it.
    QTest::newRow("density without grammage keeps the volume and marks thickness and block")
        << "ilkart=100 grub=1 grubwkł=1"
        << ""
        << "gęst=0,8"
        << "wolum=1,25 grub=- grubwkł=-" << 1;
    QTest::newRow("density without leaves marks only the block") << "gram=80 grubwkł=1"
                                                                 << ""
                                                                 << "gęst=0,8"
                                                                 << "wolum=1,25 grub=0,1 grubwkł=-" << 2;
    QTest::newRow("a density that is no number marks volume, thickness and block")
        << "gram=80 wolum=1 grub=1 grubwkł=1"
        << ""
        << "gęst=-"
        << "wolum=- grub=- grubwkł=-" << 0;

    // Volume 1,25 is turned back into density 0,8, and the rest follows as in the density rows.
    QTest::newRow("volume 1,25 gives density, thickness and block") << "gram=80 ilkart=100"
                                                                    << ""
                                                                    << "wolum=1,25"
                                                                    << "gęst=0,8 grub=0,1 grubwkł=10,0" << 2;
    QTest::newRow("a zero volume marks density, thickness and block")
        << "gram=80 ilkart=100 gęst=1 grub=1 grubwkł=1"
        << ""
        << "wolum=0"
        << "gęst=- grub=- grubwkł=-" << 0;
    QTest::newRow("volume without grammage keeps the density and marks thickness and block")
        << "ilkart=100 grub=1 grubwkł=1"
        << ""
        << "wolum=1,25"
        << "gęst=0,8 grub=- grubwkł=-" << 1;
    QTest::newRow("a negative volume marks density, thickness and block") << "gram=80 gęst=1 grub=1 grubwkł=1"
                                                                          << ""
                                                                          << "wolum=-2"
                                                                          << "gęst=- grub=- grubwkł=-" << 0;

    // Thickness from block and leaves: 10 / 200 = 0,05 mm, density 80 / 0,05 = 1,6, volume 0,625;
    // the typed block keeps its text "10".
    QTest::newRow("200 leaves in a 10 mm block give the paper parameters")
        << "gram=80 grubwkł=10"
        << ""
        << "ilkart=200"
        << "grub=0,05 gęst=1,6 wolum=0,625 grubwkł=10" << 2;
    // The thickness 1/3 mm is written as 0,33333, and density and volume follow from that text:
    // 100 / 333,33 µm gives 0,3, its inverse 3,3333.
    QTest::newRow("the volume from leaves uses the thickness as written")
        << "gram=100 grubwkł=1"
        << ""
        << "ilkart=3"
        << "grub=0,33333 gęst=0,3 wolum=3,3333" << 2;
    QTest::newRow("zero leaves mark the paper parameters") << "gram=80 grubwkł=10 grub=1 gęst=1 wolum=1"
                                                           << ""
                                                           << "ilkart=0"
                                                           << "grub=- gęst=- wolum=-" << 0;
    QTest::newRow("leaves without a block mark the paper parameters") << "gram=80 grub=1 gęst=1 wolum=1"
                                                                      << ""
                                                                      << "ilkart=200"
                                                                      << "grub=- gęst=- wolum=-" << 0;
    QTest::newRow("leaves without grammage keep the thickness and mark density and volume")
        << "grubwkł=10 gęst=1 wolum=1"
        << ""
        << "ilkart=200"
        << "grub=0,05 gęst=- wolum=-" << 1;
    // Density 0 / 0,05 = 0 is shown; only the volume, its inverse, fails.
    QTest::newRow("leaves with a zero grammage mark only the volume") << "gram=0 grubwkł=10 wolum=1"
                                                                      << ""
                                                                      << "ilkart=200"
                                                                      << "grub=0,05 gęst=0,0 wolum=-" << 2;
    // With the wkład option, leaves give the block 200 × 0,05 = 10,0 and leave thickness, density
    // and volume as given; stan is 3.
    QTest::newRow("leaves with the block option give the block and leave the rest alone")
        << "gram=80 grub=0,05 gęst=1,6 wolum=0,625"
        << "wkład"
        << "ilkart=200"
        << "grubwkł=10,0 grub=0,05 gęst=1,6 wolum=0,625" << 3;
    QTest::newRow("leaves with the block option and no thickness mark the block")
        << "gram=80 gęst=1,6 grubwkł=1"
        << "wkład"
        << "ilkart=200"
        << "grubwkł=- gęst=1,6" << 3;
    // A negative leaf count still marks the paper parameters under the wkład option, and the block
    // keeps its given text.
    QTest::newRow("negative leaves mark the paper parameters also with the block option")
        << "gram=80 grub=0,05 gęst=1,6 wolum=0,625 grubwkł=10,0"
        << "wkład"
        << "ilkart=-200"
        << "grub=- gęst=- wolum=- grubwkł=10,0" << 0;

    // The block path mirrors the leaves path, 10 / 200 = 0,05 mm, and the next row shows the wkład
    // option does not change it.
    QTest::newRow("a 10 mm block of 200 leaves gives the paper parameters")
        << "gram=80 ilkart=200"
        << ""
        << "grubwkł=10"
        << "grub=0,05 gęst=1,6 wolum=0,625" << 2;
    QTest::newRow("the block gives the paper parameters also with the block option")
        << "gram=80 ilkart=200"
        << "wkład"
        << "grubwkł=10"
        << "grub=0,05 gęst=1,6 wolum=0,625" << 2;
    QTest::newRow("a block with a dash for leaves marks the paper parameters")
        << "gram=80 ilkart=- grub=1 gęst=1 wolum=1"
        << ""
        << "grubwkł=10"
        << "grub=- gęst=- wolum=-" << 0;
    QTest::newRow("a block without grammage keeps the thickness and marks density and volume")
        << "ilkart=200 gęst=1 wolum=1"
        << ""
        << "grubwkł=10"
        << "grub=0,05 gęst=- wolum=-" << 1;
    QTest::newRow("a block with a zero grammage marks only the volume") << "gram=0 ilkart=200 wolum=1"
                                                                        << ""
                                                                        << "grubwkł=10"
                                                                        << "grub=0,05 gęst=0,0 wolum=-" << 2;
    QTest::newRow("a negative block marks the paper parameters") << "gram=80 ilkart=200 grub=1 gęst=1 wolum=1"
                                                                 << ""
                                                                 << "grubwkł=-1"
                                                                 << "grub=- gęst=- wolum=-" << 0;
}

void tst_PaperQuantities::reactions()
{
    runReactionRow();
}

void tst_PaperQuantities::formatReactions_data()
{
    addReactionColumns();
    // B2 is 500 × 700 mm = 0,35 m², so one sheet at 100 g/m² weighs 35 g, and 10 kg / 35 g =
    // 285,71… sheets, shown as 285,7.
    QTest::newRow("B2 with the sheet count as target gives 285,7 sheets") << "gram=100 masa=10"
                                                                          << "arkusze"
                                                                          << "B2"
                                                                          << "ilość=285,7 masa=10" << -1;
    // The same 35 g sheet times 1000 sheets gives 35 kg, written as 35,0.
    QTest::newRow("B2 with the mass as target gives 35,0 kg") << "gram=100 ilość=1000"
                                                              << ""
                                                              << "B2"
                                                              << "masa=35,0 ilość=1000" << -1;
    // Clicking the already selected A4 still reacts: the given mass 1 becomes 4,9896.
    QTest::newRow("clicking the selected A4 again recomputes") << "gram=80 ilość=1000 masa=1"
                                                               << ""
                                                               << "A4"
                                                               << "masa=4,9896" << -1;
    QTest::newRow("a format without grammage marks the mass") << "ilość=1000 masa=1"
                                                              << ""
                                                              << "A3"
                                                              << "masa=-" << -1;
    QTest::newRow("a format with a zero grammage marks the sheet count") << "gram=0 masa=10 ilość=1"
                                                                         << "arkusze"
                                                                         << "A3"
                                                                         << "ilość=-" << -1;
    // A format click turns −1000 sheets into a mass of −1000 × 35 g = −35,0 kg, while typing that
    // count marks the mass instead.
    QTest::newRow("a format does not check the sheet count for a negative value") << "gram=100 ilość=-1000"
                                                                                  << ""
                                                                                  << "B2"
                                                                                  << "masa=-35,0" << -1;
    // B3 is 350 × 500 mm, 17,5 g a sheet. The click gives 1000 sheets, typing 5 gives 87,5 g =
    // 0,0875 kg, and the gross switch, with B3 still selected and the sheet count as target,
    // recomputes 5,0 sheets.
    QTest::newRow("switching to gross with B3 selected recomputes with B3") << "gram=100 masa=17,5"
                                                                            << "arkusze"
                                                                            << "B3 ilość=5 brutto"
                                                                            << "masa=0,0875 ilość=5,0" << -1;
    // Gross A4 is 215 × 305 mm = 0,065575 m², so 80 g/m² × 1000 sheets gives 5,246 kg.
    QTest::newRow("switching to gross with A4 selected recomputes with 215 × 305") << "gram=80 ilość=1000"
                                                                                   << ""
                                                                                   << "brutto"
                                                                                   << "masa=5,246" << -1;
    QTest::newRow("switching back to net recomputes with 210 × 297") << "gram=80 ilość=1000"
                                                                     << ""
                                                                     << "brutto netto"
                                                                     << "masa=4,9896" << -1;
    // Gross A0 is 860 × 1220 mm = 1,0492 m², 104,92 g a sheet at 100 g/m², so 1 kg gives 9,53…
    // sheets, shown as 9,5.
    QTest::newRow("a gross A0 is 860 × 1220") << "gram=100 masa=1"
                                              << "arkusze"
                                              << "brutto A0"
                                              << "ilość=9,5" << -1;
    // 300 × 400 mm = 0,12 m², so 80 g/m² × 1000 sheets gives 9,6 kg.
    QTest::newRow("the custom format uses its two sides") << "gram=80 ilość=1000 włsz=300 włws=400"
                                                          << ""
                                                          << "W"
                                                          << "masa=9,6" << -1;
    // The other side keeps its default 297: 300 × 297 mm = 0,0891 m² × 80 g/m² × 1000 = 7,128 kg.
    QTest::newRow("typing a side while the custom format is selected recomputes") << "gram=80 ilość=1000"
                                                                                  << ""
                                                                                  << "W włsz=300"
                                                                                  << "masa=7,128" << -1;
    // 210 × 297,5 mm × 100 g/m² × 1000 sheets = 6,2475 kg, so the half millimetre after the comma
    // counts.
    QTest::newRow("a custom side with a decimal comma is read as a fraction") << "gram=100 ilość=1000"
                                                                              << ""
                                                                              << "W włws=297,5"
                                                                              << "masa=6,2475" << -1;
    QTest::newRow("a custom side that is no number marks the target") << "gram=80 ilość=1000"
                                                                      << ""
                                                                      << "W włsz=2a"
                                                                      << "masa=-" << -1;
    QTest::newRow("a custom side that is no number marks the sheet count as target") << "gram=80 masa=5"
                                                                                     << "arkusze"
                                                                                     << "W włws="
                                                                                     << "ilość=-" << -1;
    // With A4 selected the custom sides are not used, and the mass stays 1.
    QTest::newRow("typing a side while A4 is selected changes nothing") << "gram=80 ilość=1000 masa=1"
                                                                        << ""
                                                                        << "włsz=300"
                                                                        << "masa=1" << -1;
}

void tst_PaperQuantities::formatReactions()
{
    runReactionRow();
}

void tst_PaperQuantities::focusSetsTheEditingFlag()
{
    PaperQuantities model(NumberFormat::polish());
    // focusIn sets only that field's flag to "1", and focusOut returns it to "0".
    model.focusIn(PaperField::grub);
    QCOMPARE(model.tag(PaperField::grub), QStringLiteral("1"));
    QCOMPARE(model.tag(PaperField::gęst), QStringLiteral("0"));
    model.focusOut(PaperField::grub);
    QCOMPARE(model.tag(PaperField::grub), QStringLiteral("0"));
    model.focusIn(PaperField::gram);
    QCOMPARE(model.tag(PaperField::gram), QStringLiteral("1"));
    // A custom side has an empty tag even while it has the focus.
    model.focusIn(PaperField::włsz);
    QCOMPARE(model.tag(PaperField::włsz), QString());
}

void tst_PaperQuantities::writtenFieldsOnlyReprice_data()
{
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("actions");
    QTest::addColumn<QList<PaperField>>("written");
    QTest::addColumn<bool>("reprice");
    QTest::addColumn<QString>("expected");

    using F = PaperField;
    // Were a written field to run its own reaction, the typed field would be rewritten in its
    // pattern ("1000,0", "5,0") or the leaves option would be overridden.
    QTest::newRow("a written mass does not recompute the sheet count")
        << "gram=80"
        << "ilość=1000" << QList<F>{F::masa} << true << "ilość=1000";
    QTest::newRow("a written sheet count does not recompute the mass")
        << "gram=80"
        << "masa=5" << QList<F>{F::ilość} << true << "masa=5";
    // The format click writes the mass and asks for a reprice; the sheet count keeps "1000" rather
    // than becoming "1000,0".
    QTest::newRow("a mass written by a format click only reprices")
        << "gram=80 ilość=1000"
        << "B1" << QList<F>{F::masa} << true << "ilość=1000";
    // None of the fields the grammage writes reacts: the thickness keeps "0,1", and the block,
    // written only by other reactions, stays empty.
    QTest::newRow("the grammage writes mass, density and volume, which go no further")
        << "ilość=1000 grub=0,1 ilkart=100"
        << "gram=80" << QList<F>{F::masa, F::gęst, F::wolum} << true << "grub=0,1 grubwkł=";
    // Typing a density writes volume, thickness and block, while the sheet count and mass stay
    // untouched and no reprice is asked.
    QTest::newRow("a written thickness does not recompute density, volume or block")
        << "gram=80 ilkart=200 grubwkł=10"
        << "gęst=1,6" << QList<F>{F::wolum, F::grub, F::grubwkł} << false << "gęst=1,6";
    // Typing a thickness writes density, volume and block, the given density 9 among them, and the
    // typed text stays exactly "0,1".
    QTest::newRow("a written block does not recompute the paper parameters")
        << "gram=80 ilkart=100 gęst=9"
        << "grub=0,1" << QList<F>{F::gęst, F::wolum, F::grubwkł} << false << "grub=0,1";
}

void tst_PaperQuantities::writtenFieldsOnlyReprice()
{
    QFETCH(QString, given);
    QFETCH(QString, actions);
    QFETCH(QList<PaperField>, written);
    QFETCH(bool, reprice);
    QFETCH(QString, expected);

    PaperQuantities model(NumberFormat::polish());
    for (const auto &[field, text] : assignments(given))
        model.setText(field, text);
    Reaction reaction;
    // An action without '=' is a format click: assignments of an empty string gives no pairs, and
    // the text after the first letter is taken as a B index, so only B formats can be written
    // here.
    const auto typed = assignments(actions.contains(u'=') ? actions : QString());
    if (typed.isEmpty())
        reaction = model.chooseFormat({FormatSeries::B, actions.mid(1).toInt()});
    else
        reaction = type(model, typed[0].first, typed[0].second);
    // written is compared as a list, so the order of the written fields matters too.
    QCOMPARE(reaction.written, written);
    QCOMPARE(reaction.reprice, reprice);
    for (const auto &[field, text] : assignments(expected))
        QCOMPARE(model.text(field), text);
}

void tst_PaperQuantities::theFieldBeingEditedIsNeverWritten()
{
    // The mass has the focus while a format change would write it: what is typed there stays.
    PaperQuantities model(NumberFormat::polish());
    model.setText(PaperField::gram, QStringLiteral("80"));
    model.setText(PaperField::ilość, QStringLiteral("1000"));
    // The mass keeps the focus through the format click, since focusOut is never called, so its
    // flag is "1" when the click would write it.
    model.focusIn(PaperField::masa);
    model.setText(PaperField::masa, QStringLiteral("7"));
    const Reaction reaction = model.chooseFormat({FormatSeries::A, 3});
    // An empty list means the click wrote no field at all.
    QVERIFY(reaction.written.isEmpty());
    QCOMPARE(model.text(PaperField::masa), QStringLiteral("7"));
}

void tst_PaperQuantities::changesByTheProgramRecomputeOnlyTheGrammageAndThePrice()
{
    // Without the focus (flag "0"), a changed field is taken as written by a recomputation.
    PaperQuantities model(NumberFormat::polish());
    model.setText(PaperField::gram, QStringLiteral("80"));
    model.setText(PaperField::ilkart, QStringLiteral("100"));
    // Set without focus, the thickness triggers no reaction and no reprice.
    Reaction reaction = model.setText(PaperField::grub, QStringLiteral("0,1"));
    QVERIFY(reaction.written.isEmpty());
    QVERIFY(!reaction.reprice);
    // A sheet count set without focus writes nothing but still asks for a reprice.
    reaction = model.setText(PaperField::ilość, QStringLiteral("1000"));
    QVERIFY(reaction.written.isEmpty());
    QVERIFY(reaction.reprice);
    // The grammage reacts whatever its flag: no recomputation ever writes it.
    reaction = model.setText(PaperField::gram, QStringLiteral("100"));
    QCOMPARE(reaction.written, (QList<PaperField>{PaperField::masa, PaperField::gęst, PaperField::wolum}));
    // 0,06237 m² × 100 g/m² × 1000 sheets = 6237 g = 6,237 kg, using the sheet count set earlier
    // without focus.
    QCOMPARE(model.text(PaperField::masa), QStringLiteral("6,237"));
}

TISKAL_TEST_CLASS_APPLESS(tst_PaperQuantities)
#include "tst_paperquantities.moc"
