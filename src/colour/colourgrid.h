#pragma once
// The measurement grid of the colour measurement window: eight rows (paper, the four solids, the
// three overprints) of L*, a*, b* entry fields, the aim of the chosen reference and the
// differences, with the count of the patches in tolerance below. A change of any entry's text,
// typed or written by the program, reports textsChanged().

#include "colour/colourmeasurement.h"
#include "colour/colourreport.h"

#include <QColor>
#include <QWidget>

class QLabel;
class QLineEdit;

namespace tiskal {

/// An entry of L*, a* or b*: at most seven characters, the whole text selected on focus.
QLineEdit *labField(const QString &name);

class ColourGrid : public QWidget
{
    Q_OBJECT

public:
    explicit ColourGrid(QWidget *parent = nullptr);

    /// The 24 entry texts.
    PerPatch<LabTexts> texts() const;
    /// Writes entry texts; each changed field reports its change.
    void setTexts(const PerPatch<LabTexts> &texts);
    /// Writes every result label and colours each ΔE by its verdict.
    void showResult(const ColourResult &result);

    /// The rows and lblzgodnosc as a report reads them.
    PerPatch<ColourReportRow> reportRows() const;
    QString compliance() const;
    /// The entry fields, row by row, for the window's tab order.
    QList<QWidget *> entryFields() const;
    /// The result labels row by row (aim, ΔL*, Δa*, Δb*, ΔE), then lblzgodnosc.
    QList<QLabel *> resultLabels() const;

Q_SIGNALS:
    void textsChanged();

private:
    struct Row
    {
        QLineEdit *L = nullptr;
        QLineEdit *a = nullptr;
        QLineEdit *b = nullptr;
        QLabel *cel = nullptr;
        QLabel *dL = nullptr;
        QLabel *da = nullptr;
        QLabel *db = nullptr;
        QLabel *dE = nullptr;
    };

    PerPatch<Row> m_rows;
    PerPatch<Verdict> m_verdicts{};
    QColor m_defaultText;
    QLabel *lblzgodnosc = nullptr;
};

} // namespace tiskal
