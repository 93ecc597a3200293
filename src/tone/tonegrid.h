#pragma once
// The measurement grid of the tone values window: four colour rows of three density fields and
// five result labels, under headings that name the patches' nominal tone values. A change of a
// density's text, typed or written by the program, reports the blocks that depend on it.
// With paper white a fourth density column holds each colour's paper density; with comparison
// the increases out of tolerance turn red and a row under black shows the CMY spread. Without
// these settings both are hidden and the grid shows the three density columns alone.

#include "report/reportdata.h"
#include "tone/solidsexchange.h"
#include "tone/toneassessment.h"
#include "tone/tonevalues.h"

#include <QWidget>

#include <array>

class QLabel;
class QLineEdit;

namespace tiskal {

class ToneGrid : public QWidget
{
    Q_OBJECT

public:
    /// `corner` (the "=>" and "%" buttons) stands left above the rows.
    explicit ToneGrid(QWidget *corner, QWidget *parent = nullptr);

    /// The twelve densities and the four paper densities.
    ToneInput densities() const;
    /// Writes the labels of the blocks that ran; the others keep their texts.
    void showResult(const ToneResult &result);
    /// The eight increase labels as they read now.
    ShownIncreases shownIncreases() const;

    /// Shows or hides the paper column (Label20 and txtCPin ... txtKPin).
    void setPaperWhite(bool shown);
    /// Colours the increases by their verdicts and shows the spread row; without an assessment
    /// the increases are navy and the row is hidden.
    void showAssessment(const std::optional<ToneAssessment> &assessment);

    /// The three headings of each patch, e.g. "40%".
    void setHeadings(const QString &firstPatch, const QString &secondPatch);
    QString firstPatchHeading() const;
    QString secondPatchHeading() const;

    void setSolids(const SolidDensityTexts &solids);
    SolidDensityTexts solids() const;
    /// Empties the twelve fields in row order, then the paper densities, each raising its change.
    void clearDensities();

    std::array<ToneRow, 4> reportRows() const;
    /// The density fields (paper last in its row), row by row, for the window's tab order.
    QList<QWidget *> densityFields() const;
    /// The result labels row by row (tone values, increases, contrast), then with `spread` the
    /// spread of each patch.
    QList<QLabel *> resultLabels(bool spread) const;

Q_SIGNALS:
    void densityChanged(tiskal::ToneMask blocks);

private:
    struct Row
    {
        QLineEdit *firstPatch;
        QLineEdit *secondPatch;
        QLineEdit *solid;
        QLabel *toneValue1;
        QLabel *toneValue2;
        QLabel *increase1;
        QLabel *increase2;
        QLabel *contrast;
        QLineEdit *paper;
    };

    void createControls();
    void layOut(QWidget *corner);

    std::array<Row, 4> m_rows{};

    QLabel *Label8 = nullptr; // group heading over the density columns
    QWidget *m_densityLine = nullptr;
    QLabel *Label20 = nullptr; // paper density heading
    QLabel *lblRozrzut = nullptr;
    QLabel *lblRozrzut1 = nullptr;
    QLabel *lblRozrzut2 = nullptr;

    QLabel *Label5 = nullptr;  // first patch density heading
    QLabel *Label6 = nullptr;  // second patch density heading
    QLabel *Label13 = nullptr; // first tone value heading
    QLabel *Label14 = nullptr; // second tone value heading
    QLabel *Label18 = nullptr; // first increase heading
    QLabel *Label19 = nullptr; // second increase heading

    QLineEdit *txtC40in = nullptr, *txtC80in = nullptr, *txtC100in = nullptr;
    QLineEdit *txtM40in = nullptr, *txtM80in = nullptr, *txtM100in = nullptr;
    QLineEdit *txtY40in = nullptr, *txtY80in = nullptr, *txtY100in = nullptr;
    QLineEdit *txtK40in = nullptr, *txtK80in = nullptr, *txtK100in = nullptr;
    QLineEdit *txtCPin = nullptr, *txtMPin = nullptr, *txtYPin = nullptr, *txtKPin = nullptr;

    QLabel *lblC40out = nullptr, *lblC80out = nullptr, *lblC40pout = nullptr, *lblC80pout = nullptr,
           *lblCkon = nullptr;
    QLabel *lblM40out = nullptr, *lblM80out = nullptr, *lblM40pout = nullptr, *lblM80pout = nullptr,
           *lblMkon = nullptr;
    QLabel *lblY40out = nullptr, *lblY80out = nullptr, *lblY40pout = nullptr, *lblY80pout = nullptr,
           *lblYkon = nullptr;
    QLabel *lblK40out = nullptr, *lblK80out = nullptr, *lblK40pout = nullptr, *lblK80pout = nullptr,
           *lblKkon = nullptr;
};

} // namespace tiskal
