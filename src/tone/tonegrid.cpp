/*
 * Builds and runs the tone measurement grid. createControls makes every named field and label and
 * gathers them per colour into m_rows. layOut places them in one QGridLayout by the Column and
 * GridRow indices. The constructor connects each density field's text change to densityChanged,
 * carrying the blocks that field feeds. The reading methods (densities, shownIncreases,
 * reportRows) and the writing ones (showResult, showAssessment, clearDensities) walk m_rows in
 * colour order C, M, Y, K. setPaperWhite regrids two spanning widgets, so it needs the layout that
 * layOut installed.
 */
#include "tone/tonegrid.h"

#include "shell/controls.h"
#include "tone/measurementcontrols.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace tiskal {

namespace {

const QColor lineGrey(224, 224, 224);

// Result labels start out showing noValue, centred. The minimum width of twips(600) keeps a column
// from shrinking while its labels are short.
QLabel *outputLabel(const QString &name)
{
    QLabel *output = label(noValue, name);
    output->setAlignment(Qt::AlignCenter);
    output->setMinimumWidth(twips(600));
    return output;
}

// A default QColor is invalid and leaves the text colour as the style gives it; the contrast
// labels take that path. The increase and spread labels pass withinToleranceNavy.
QLabel *boldOutputLabel(const QString &name, const QColor &colour = QColor())
{
    QLabel *output = outputLabel(name);
    QFont bold = output->font();
    bold.setBold(true);
    output->setFont(bold);
    if (colour.isValid())
        setTextColour(output, colour);
    return output;
}

// A thin light grey line; vertical ones separate the column groups, the others the headings
// from the rows.
QFrame *line(const QString &name, bool vertical)
{
    // Only one dimension is fixed at 1 pixel; the other stretches over the grid cells the line is
    // added across.
    auto *line = named(new QFrame, name);
    setBackgroundColour(line, lineGrey);
    if (vertical)
        line->setFixedWidth(1);
    else
        line->setFixedHeight(1);
    return line;
}

} // namespace

ToneGrid::ToneGrid(QWidget *corner, QWidget *parent)
    : QWidget(parent)
{
    // createControls must run first: layOut and the connections below read m_rows and the member
    // pointers it fills.
    createControls();
    layOut(corner);
    for (ToneColour colour : toneColours) {
        // The colour is cast to an index, so toneColours must follow the same C, M, Y, K order as
        // m_rows.
        const Row &row = m_rows[static_cast<std::size_t>(colour)];
        const std::array<std::pair<QLineEdit *, ToneField>, 3> fields = {
            {{row.firstPatch, ToneField::FirstPatch},
             {row.secondPatch, ToneField::SecondPatch},
             {row.solid, ToneField::Solid}}};
        for (const auto &[field, role] : fields) {
            // Each patch field reports only the mask for its own colour and role. The mask is
            // captured by value, so every lambda keeps its own.
            const ToneMask blocks = ToneMask::forField(colour, role);
            connect(field, &QLineEdit::textChanged, this, [this, blocks] { Q_EMIT densityChanged(blocks); });
        }
        // The paper density counts in every density of its colour, as the solid does.
        const ToneMask both = ToneMask::forField(colour, ToneField::Solid);
        connect(row.paper, &QLineEdit::textChanged, this, [this, both] { Q_EMIT densityChanged(both); });
    }
    // Starting state: paper column hidden and no assessment, so the increases are navy and the
    // spread row is hidden. Label20 already exists at this point, because layOut made it.
    setPaperWhite(false);
    showAssessment(std::nullopt);
}

// The member pointers keep each control's object name reachable. setSolids and solids use three of
// them directly; everything else goes through m_rows.
void ToneGrid::createControls()
{
    txtC40in = densityField(QStringLiteral("txtC40in"));
    txtC80in = densityField(QStringLiteral("txtC80in"));
    txtC100in = densityField(QStringLiteral("txtC100in"));
    txtM40in = densityField(QStringLiteral("txtM40in"));
    txtM80in = densityField(QStringLiteral("txtM80in"));
    txtM100in = densityField(QStringLiteral("txtM100in"));
    txtY40in = densityField(QStringLiteral("txtY40in"));
    txtY80in = densityField(QStringLiteral("txtY80in"));
    txtY100in = densityField(QStringLiteral("txtY100in"));
    txtK40in = densityField(QStringLiteral("txtK40in"));
    txtK80in = densityField(QStringLiteral("txtK80in"));
    txtK100in = densityField(QStringLiteral("txtK100in"));
    txtCPin = densityField(QStringLiteral("txtCPin"));
    txtMPin = densityField(QStringLiteral("txtMPin"));
    txtYPin = densityField(QStringLiteral("txtYPin"));
    txtKPin = densityField(QStringLiteral("txtKPin"));

    lblC40out = outputLabel(QStringLiteral("lblC40out"));
    lblC80out = outputLabel(QStringLiteral("lblC80out"));
    lblC40pout = boldOutputLabel(QStringLiteral("lblC40pout"), withinToleranceNavy);
    lblC80pout = boldOutputLabel(QStringLiteral("lblC80pout"), withinToleranceNavy);
    lblCkon = boldOutputLabel(QStringLiteral("lblCkon"));
    lblM40out = outputLabel(QStringLiteral("lblM40out"));
    lblM80out = outputLabel(QStringLiteral("lblM80out"));
    lblM40pout = boldOutputLabel(QStringLiteral("lblM40pout"), withinToleranceNavy);
    lblM80pout = boldOutputLabel(QStringLiteral("lblM80pout"), withinToleranceNavy);
    lblMkon = boldOutputLabel(QStringLiteral("lblMkon"));
    lblY40out = outputLabel(QStringLiteral("lblY40out"));
    lblY80out = outputLabel(QStringLiteral("lblY80out"));
    lblY40pout = boldOutputLabel(QStringLiteral("lblY40pout"), withinToleranceNavy);
    lblY80pout = boldOutputLabel(QStringLiteral("lblY80pout"), withinToleranceNavy);
    lblYkon = boldOutputLabel(QStringLiteral("lblYkon"));
    lblK40out = outputLabel(QStringLiteral("lblK40out"));
    lblK80out = outputLabel(QStringLiteral("lblK80out"));
    lblK40pout = boldOutputLabel(QStringLiteral("lblK40pout"), withinToleranceNavy);
    lblK80pout = boldOutputLabel(QStringLiteral("lblK80pout"), withinToleranceNavy);
    lblKkon = boldOutputLabel(QStringLiteral("lblKkon"));

    // The spread row has one fixed caption and two value labels, one per patch, both starting
    // navy.
    lblRozrzut = label(QStringLiteral("rozrzut CMY:"), QStringLiteral("lblRozrzut"));
    lblRozrzut1 = boldOutputLabel(QStringLiteral("lblRozrzut1"), withinToleranceNavy);
    lblRozrzut2 = boldOutputLabel(QStringLiteral("lblRozrzut2"), withinToleranceNavy);

    // Row order C, M, Y, K is the index every loop relies on. The braces must follow Row's field
    // order: three densities, the two tone values, the two increases, contrast, and paper last.
    m_rows = {{
        {txtC40in, txtC80in, txtC100in, lblC40out, lblC80out, lblC40pout, lblC80pout, lblCkon, txtCPin},
        {txtM40in, txtM80in, txtM100in, lblM40out, lblM80out, lblM40pout, lblM80pout, lblMkon, txtMPin},
        {txtY40in, txtY80in, txtY100in, lblY40out, lblY80out, lblY40pout, lblY80pout, lblYkon, txtYPin},
        {txtK40in, txtK80in, txtK100in, lblK40out, lblK80out, lblK40pout, lblK80pout, lblKkon, txtKPin},
    }};
}

namespace {

// Columns: row captions, three densities and the paper's (hidden unless paper white is on), a
// line, two tone values, a line, two increases, a line, the contrast. A column whose controls
// are all hidden takes no room.
enum Column {
    Caption,
    Density1,
    Density2,
    DensityS,
    DensityP,
    Line1,
    Value1,
    Value2,
    Line2,
    Increase1,
    Increase2,
    Line3,
    Contrast
};
// The rows are group headings, column headings and the line under them. Colour rows start at
// FirstColourRow, which is 3.
enum GridRow { GroupHeadings, ColumnHeadings, HeadingLine, FirstColourRow };
// The spread row sits under the four colour rows: 3 + 4 = row 7.
constexpr int spreadRow = FirstColourRow + 4;

} // namespace

void ToneGrid::layOut(QWidget *corner)
{
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(twips(60));
    grid->setVerticalSpacing(twips(45));

    // The corner spans both heading rows in the caption column, anchored bottom-left so it sits
    // just above the captions.
    grid->addWidget(corner, GroupHeadings, Caption, 2, 1, Qt::AlignLeft | Qt::AlignBottom);

    // Label8 is a member because setPaperWhite regrids it. The other two group headings are local
    // and are placed once.
    Label8 = columnHeading(QStringLiteral("gęstości optyczne pól"), QStringLiteral("Label8"));
    auto *Label12 = columnHeading(QStringLiteral("wartość tonalna pól"), QStringLiteral("Label12"));
    auto *Label9 = columnHeading(QStringLiteral("przyrost wartości tonalnych pól"), QStringLiteral("Label9"));
    for (QLabel *group : {Label12, Label9})
        group->setWordWrap(true);
    // Label8 starts over the three density columns, Density1 to DensityS; setPaperWhite widens it
    // to four when paper white is shown.
    grid->addWidget(Label8, GroupHeadings, Density1, 1, 3);
    grid->addWidget(Label12, GroupHeadings, Value1, 1, 2);
    grid->addWidget(Label9, GroupHeadings, Increase1, 1, 2);
    auto *Label11 = columnHeading(QStringLiteral("kontrast względny"), QStringLiteral("Label11"));
    Label11->setWordWrap(true);
    // Word wrap with a fixed width of twips(1000) breaks the long heading over lines rather than
    // widening the contrast column. It spans both heading rows.
    Label11->setFixedWidth(twips(1000));
    grid->addWidget(Label11, GroupHeadings, Contrast, 2, 1);

    // The six patch headings are members so setHeadings can rename them together. The 100% heading
    // never changes and stays local.
    Label5 = columnHeading(QStringLiteral("40%"), QStringLiteral("Label5"));
    Label6 = columnHeading(QStringLiteral("80%"), QStringLiteral("Label6"));
    Label13 = columnHeading(QStringLiteral("40%"), QStringLiteral("Label13"));
    Label14 = columnHeading(QStringLiteral("80%"), QStringLiteral("Label14"));
    Label18 = columnHeading(QStringLiteral("40%"), QStringLiteral("Label18"));
    Label19 = columnHeading(QStringLiteral("80%"), QStringLiteral("Label19"));
    grid->addWidget(Label5, ColumnHeadings, Density1);
    grid->addWidget(Label6, ColumnHeadings, Density2);
    grid->addWidget(columnHeading(QStringLiteral("100%"), QStringLiteral("Label7")), ColumnHeadings,
                    DensityS);
    grid->addWidget(Label13, ColumnHeadings, Value1);
    grid->addWidget(Label14, ColumnHeadings, Value2);
    grid->addWidget(Label18, ColumnHeadings, Increase1);
    grid->addWidget(Label19, ColumnHeadings, Increase2);

    // With four rows, lastRow is 3 + 4 - 1 = 6.
    const int lastRow = FirstColourRow + int(m_rows.size()) - 1;
    m_densityLine = line(QStringLiteral("Line1"), false);
    grid->addWidget(m_densityLine, HeadingLine, Density1, 1, 3);
    grid->addWidget(line(QStringLiteral("Line2"), false), HeadingLine, Value1, 1, 2);
    // Four columns from Increase1 cover Increase1, Increase2, Line3 and Contrast, so this line
    // also runs under the two-row contrast heading.
    grid->addWidget(line(QStringLiteral("Line3"), false), HeadingLine, Increase1, 1, 4);
    // The vertical lines span 7 rows, rows 0 to 6: through the headings and all colour rows,
    // stopping above the spread row at row 7.
    grid->addWidget(line(QStringLiteral("Line4"), true), GroupHeadings, Line1, lastRow + 1, 1);
    grid->addWidget(line(QStringLiteral("Line5"), true), GroupHeadings, Line2, lastRow + 1, 1);
    grid->addWidget(line(QStringLiteral("Line6"), true), GroupHeadings, Line3, lastRow + 1, 1);

    const std::array<QLabel *, 4> captions = {
        label(QStringLiteral("&Cyan:"), QStringLiteral("Label1")),
        label(QStringLiteral("&Magenta:"), QStringLiteral("Label2")),
        label(QStringLiteral("&Yellow:"), QStringLiteral("Label3")),
        label(QStringLiteral("&Black:"), QStringLiteral("Label4")),
    };
    // Only the CMY captions are coloured; black keeps the default text colour.
    setTextColour(captions[0], cyanInk);
    setTextColour(captions[1], magentaInk);
    setTextColour(captions[2], yellowInk);
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        const Row &row = m_rows[i];
        const int r = FirstColourRow + int(i);
        // The caption's mnemonic, e.g. Alt+C for "&Cyan:", moves focus to the row's first patch
        // field.
        captions[i]->setBuddy(row.firstPatch);
        grid->addWidget(captions[i], r, Caption);
        grid->addWidget(row.firstPatch, r, Density1);
        grid->addWidget(row.secondPatch, r, Density2);
        grid->addWidget(row.solid, r, DensityS);
        grid->addWidget(row.paper, r, DensityP);
        grid->addWidget(row.toneValue1, r, Value1);
        grid->addWidget(row.toneValue2, r, Value2);
        grid->addWidget(row.increase1, r, Increase1);
        grid->addWidget(row.increase2, r, Increase2);
        grid->addWidget(row.contrast, r, Contrast);
    }
    // The paper heading sits in the DensityP column. It is hidden together with the paper fields
    // until setPaperWhite(true).
    Label20 = columnHeading(QStringLiteral("papier"), QStringLiteral("Label20"));
    grid->addWidget(Label20, ColumnHeadings, DensityP);
    // Spanning four columns from Caption ends at DensityS, so the caption never covers the paper
    // column. The two values stand under the increases.
    grid->addWidget(lblRozrzut, spreadRow, Caption, 1, 4);
    grid->addWidget(lblRozrzut1, spreadRow, Increase1);
    grid->addWidget(lblRozrzut2, spreadRow, Increase2);
}

// Hands over the raw texts without parsing; index i is the colour in row order.
ToneInput ToneGrid::densities() const
{
    ToneInput input;
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        input.densities[i] = {m_rows[i].firstPatch->text(), m_rows[i].secondPatch->text(),
                              m_rows[i].solid->text()};
        input.paper[i] = m_rows[i].paper->text();
    }
    return input;
}

// These are the texts as displayed, including noValue or texts left from an earlier result by
// showResult.
ShownIncreases ToneGrid::shownIncreases() const
{
    ShownIncreases increases;
    for (std::size_t i = 0; i < m_rows.size(); ++i)
        increases[i] = {m_rows[i].increase1->text(), m_rows[i].increase2->text()};
    return increases;
}

void ToneGrid::setPaperWhite(bool shown)
{
    Label20->setVisible(shown);
    for (const Row &row : m_rows)
        row.paper->setVisible(shown);
    // The group heading and its line reach over the paper column while it is shown.
    const int densityColumns = shown ? 4 : 3;
    // layout() is the QGridLayout that layOut created on this widget.
    auto *grid = static_cast<QGridLayout *>(layout());
    const std::array<std::pair<QWidget *, GridRow>, 2> spanning = {
        {{Label8, GroupHeadings}, {m_densityLine, HeadingLine}}};
    for (const auto &[widget, row] : spanning) {
        // QGridLayout cannot change a widget's span in place, so each spanning widget is removed
        // and added again with the new column count.
        grid->removeWidget(widget);
        grid->addWidget(widget, row, Density1, 1, densityColumns);
    }
}

void ToneGrid::showAssessment(const std::optional<ToneAssessment> &assessment)
{
    // Red marks a verdict out of tolerance; navy is used both for values within tolerance and when
    // there is no assessment.
    const auto colour = [](bool out) { return out ? outOfToleranceRed : withinToleranceNavy; };
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        const Row &row = m_rows[i];
        const std::array<QLabel *, 2> increases = {row.increase1, row.increase2};
        for (std::size_t patch = 0; patch < increases.size(); ++patch) {
            // Only a verdict that compares equal to false turns a label red. Without an assessment
            // every increase is navy.
            const bool out = assessment && assessment->withinTolerance[i][patch] == false;
            setTextColour(increases[patch], colour(out));
        }
    }
    const std::array<QLabel *, 2> spreads = {lblRozrzut1, lblRozrzut2};
    for (std::size_t patch = 0; patch < spreads.size(); ++patch) {
        // Without an assessment the spread labels fall back to noValue, and the row is hidden
        // below anyway.
        spreads[patch]->setText(assessment ? assessment->spread[patch] : noValue);
        setTextColour(spreads[patch], colour(assessment && assessment->spreadAboveLimit[patch]));
    }
    // The spread caption and both values appear or disappear together, following whether an
    // assessment is given.
    for (QLabel *spreadRowLabel : {lblRozrzut, lblRozrzut1, lblRozrzut2})
        spreadRowLabel->setVisible(assessment.has_value());
}

// A block that did not run comes as nullopt, and its labels keep their previous texts. The first
// patch writes a tone value and an increase; the second also writes the contrast.
void ToneGrid::showResult(const ToneResult &result)
{
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        const Row &row = m_rows[i];
        if (const std::optional<FirstPatchLabels> &first = result[i].firstPatch) {
            row.toneValue1->setText(first->toneValue);
            row.increase1->setText(first->increase);
        }
        if (const std::optional<SecondPatchLabels> &second = result[i].secondPatch) {
            row.toneValue2->setText(second->toneValue);
            row.increase2->setText(second->increase);
            row.contrast->setText(second->contrast);
        }
    }
}

// One heading per patch stands over its density, tone value and increase columns, so each patch's
// three headings always read alike.
void ToneGrid::setHeadings(const QString &firstPatch, const QString &secondPatch)
{
    for (QLabel *heading : {Label5, Label13, Label18})
        heading->setText(firstPatch);
    for (QLabel *heading : {Label6, Label14, Label19})
        heading->setText(secondPatch);
}

QString ToneGrid::firstPatchHeading() const
{
    // Label5 stands for all three first-patch headings, since setHeadings writes them together.
    return Label5->text();
}

QString ToneGrid::secondPatchHeading() const
{
    return Label6->text();
}

// Only the cyan, magenta and yellow solids are exchanged; black's solid field is left as it is.
// Each text that changes raises densityChanged through the constructor's connections.
void ToneGrid::setSolids(const SolidDensityTexts &solids)
{
    txtC100in->setText(solids.cyan);
    txtM100in->setText(solids.magenta);
    txtY100in->setText(solids.yellow);
}

SolidDensityTexts ToneGrid::solids() const
{
    return {txtC100in->text(), txtM100in->text(), txtY100in->text()};
}

void ToneGrid::clearDensities()
{
    // Two loops give the order the owner sees: all twelve patch and solid fields row by row, then
    // the four paper fields.
    for (const Row &row : m_rows) {
        row.firstPatch->clear();
        row.secondPatch->clear();
        row.solid->clear();
    }
    for (const Row &row : m_rows)
        row.paper->clear();
}

// A report row holds the three densities, the two increases and the contrast, but neither tone
// value.
std::array<ToneRow, 4> ToneGrid::reportRows() const
{
    std::array<ToneRow, 4> rows;
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        const Row &row = m_rows[i];
        rows[i] = {row.firstPatch->text(), row.secondPatch->text(), row.solid->text(),
                   row.increase1->text(),  row.increase2->text(),   row.contrast->text()};
    }
    return rows;
}

QList<QWidget *> ToneGrid::densityFields() const
{
    QList<QWidget *> fields;
    // The paper field is listed last in each row even while it is hidden.
    for (const Row &row : m_rows)
        fields << row.firstPatch << row.secondPatch << row.solid << row.paper;
    return fields;
}

QList<QLabel *> ToneGrid::resultLabels(bool spread) const
{
    QList<QLabel *> labels;
    for (const Row &row : m_rows)
        labels << row.toneValue1 << row.toneValue2 << row.increase1 << row.increase2 << row.contrast;
    if (spread)
        labels << lblRozrzut1 << lblRozrzut2;
    return labels;
}

} // namespace tiskal
