/*
 * Lays out the measurement grid in one QGridLayout. Row 0 holds the headings, one row follows per
 * patch in colourPatches order, and the compliance label sits below them. Each row's widgets are
 * kept in m_rows, indexed like PerPatch, so texts(), setTexts(), showResult() and reportRows() all
 * walk the same index. showResult() stores each verdict in m_verdicts so that reportRows() can
 * hand verdicts to the report without recomputing them. Every entry's textChanged is forwarded as
 * textsChanged(), so programmatic setTexts() triggers a recalculation just as typing does.
 */
#include "colour/colourgrid.h"

#include "colour/patchcolours.h"
#include "shell/controls.h"
#include "tone/measurementcontrols.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace tiskal {

namespace {

constexpr int entryChars = 7;

// Columns: the row head, L*, a*, b*, the aim, ΔL*, Δa*, Δb* and ΔE.
enum Column { Head, EntryL, EntryA, EntryB, Aim, DiffL, DiffA, DiffB, DiffE, Columns };

QLabel *resultLabel(const QString &name, int width)
{
    QLabel *result = label(QString(), name);
    // Centred with a minimum width so a result column keeps its size while its labels are empty.
    result->setAlignment(Qt::AlignCenter);
    result->setMinimumWidth(twips(width));
    return result;
}

} // namespace

QLineEdit *labField(const QString &name)
{
    QLineEdit *field = entryField(name, entryChars);
    field->setFixedWidth(twips(840));
    return field;
}

ColourGrid::ColourGrid(QWidget *parent)
    : QWidget(parent)
{
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(twips(60));
    grid->setVerticalSpacing(twips(30));

    // Columns - 1 = 8 headings, one per column except Head, whose cell in row 0 stays empty.
    const std::array<std::pair<Column, QString>, Columns - 1> headings = {{
        {EntryL, QStringLiteral("L*")},
        {EntryA, QStringLiteral("a*")},
        {EntryB, QStringLiteral("b*")},
        {Aim, QStringLiteral("wzorzec")},
        {DiffL, QStringLiteral("ΔL*")},
        {DiffA, QStringLiteral("Δa*")},
        {DiffB, QStringLiteral("Δb*")},
        {DiffE, QStringLiteral("ΔE")},
    }};
    for (const auto &[column, caption] : headings)
        grid->addWidget(columnHeading(caption), 0, column);

    for (const ColourPatch patch : colourPatches) {
        const auto i = std::size_t(patch);
        // Row 0 holds the headings, so patch i sits in grid row i + 1; paper is row 1 and Blue row
        // 8.
        const int gridRow = int(i) + 1;
        const QString index = QString::number(i);
        // Object names carry the patch index, for example txtL_3 and lbldE_3 for Yellow.
        QLabel *head = label(patchNames()[i], QStringLiteral("lblpole_") + index, patchColour(patch));
        Row &row = m_rows[i];
        row.L = labField(QStringLiteral("txtL_") + index);
        row.a = labField(QStringLiteral("txta_") + index);
        row.b = labField(QStringLiteral("txtb_") + index);
        row.cel = resultLabel(QStringLiteral("lblcel_") + index, 1700);
        row.dL = resultLabel(QStringLiteral("lbldL_") + index, 700);
        row.da = resultLabel(QStringLiteral("lblda_") + index, 700);
        row.db = resultLabel(QStringLiteral("lbldb_") + index, 700);
        row.dE = resultLabel(QStringLiteral("lbldE_") + index, 700);
        QFont bold = row.dE->font();
        bold.setBold(true);
        row.dE->setFont(bold);
        grid->addWidget(head, gridRow, Head);
        const std::array<std::pair<QWidget *, Column>, 8> cells = {{
            {row.L, EntryL},
            {row.a, EntryA},
            {row.b, EntryB},
            {row.cel, Aim},
            {row.dL, DiffL},
            {row.da, DiffA},
            {row.db, DiffB},
            {row.dE, DiffE},
        }};
        for (const auto &[widget, column] : cells)
            grid->addWidget(widget, gridRow, column);
        // Only the three entry fields are connected; result labels written by showResult() never
        // emit textsChanged.
        for (QLineEdit *field : {row.L, row.a, row.b})
            connect(field, &QLineEdit::textChanged, this, &ColourGrid::textsChanged);
    }
    // Taken before any verdict colour is applied, from the first row's ΔE label. showResult() uses
    // it to restore the normal colour for a row whose verdict is None.
    m_defaultText = m_rows[0].dE->palette().color(QPalette::WindowText);

    lblzgodnosc = label(QString(), QStringLiteral("lblzgodnosc"));
    // Goes in the row after the last patch (row 9). It starts at the Aim column and spans Columns
    // - Aim = 5 columns, right-aligned under the differences.
    grid->addWidget(lblzgodnosc, int(patchCount) + 1, Aim, 1, Columns - Aim, Qt::AlignRight);
}

PerPatch<LabTexts> ColourGrid::texts() const
{
    PerPatch<LabTexts> texts;
    for (std::size_t i = 0; i < patchCount; ++i)
        texts[i] = {m_rows[i].L->text(), m_rows[i].a->text(), m_rows[i].b->text()};
    return texts;
}

void ColourGrid::setTexts(const PerPatch<LabTexts> &texts)
{
    for (std::size_t i = 0; i < patchCount; ++i) {
        m_rows[i].L->setText(texts[i].L);
        m_rows[i].a->setText(texts[i].a);
        m_rows[i].b->setText(texts[i].b);
    }
}

void ColourGrid::showResult(const ColourResult &result)
{
    for (std::size_t i = 0; i < patchCount; ++i) {
        const Row &row = m_rows[i];
        const ColourRowResult &shown = result.rows[i];
        row.cel->setText(shown.lblcel);
        row.dL->setText(shown.lbldL);
        row.da->setText(shown.lblda);
        row.db->setText(shown.lbldb);
        row.dE->setText(shown.lbldE);
        // Kept because the label colour is the only other trace of the verdict; reportRows() reads
        // it from here.
        m_verdicts[i] = shown.verdict;
        setTextColour(row.dE, shown.verdict == Verdict::Outside  ? outOfToleranceRed
                              : shown.verdict == Verdict::Within ? withinToleranceNavy
                                                                 : m_defaultText);
    }
    lblzgodnosc->setText(result.lblzgodnosc);
}

PerPatch<ColourReportRow> ColourGrid::reportRows() const
{
    // Entry texts are read afresh, while aim, ΔE and verdict are whatever the last showResult()
    // wrote. Before any showResult() these are empty texts and Verdict::None, since m_verdicts is
    // value-initialised.
    const PerPatch<LabTexts> entries = texts();
    PerPatch<ColourReportRow> rows;
    for (std::size_t i = 0; i < patchCount; ++i)
        rows[i] = {entries[i], m_rows[i].cel->text(), m_rows[i].dE->text(), m_verdicts[i]};
    return rows;
}

QString ColourGrid::compliance() const
{
    return lblzgodnosc->text();
}

QList<QWidget *> ColourGrid::entryFields() const
{
    // Row by row, with L, a and b within a row, so tabbing moves across a row before going down.
    QList<QWidget *> fields;
    for (const Row &row : m_rows)
        fields << row.L << row.a << row.b;
    return fields;
}

QList<QLabel *> ColourGrid::resultLabels() const
{
    QList<QLabel *> labels;
    for (const Row &row : m_rows)
        labels << row.cel << row.dL << row.da << row.db << row.dE;
    // lblzgodnosc comes last, after all 40 row labels.
    return labels << lblzgodnosc;
}

} // namespace tiskal
