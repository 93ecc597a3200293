#pragma once
// The formats window, "Tiskal - Formaty papieru". On the left the user picks the sheet (frame
// "&Formaty papieru", SheetChooser) and describes the piece (frame "&Użytek": final format,
// folding, bleed and gutter, and the three orientation options); on the right ImpositionPanel shows the
// drawing and the results. Every change of an input runs formatUzytku() and/or liczUzytki() on what the
// controls hold and writes the result back. SheetAndPiece keeps the window's copy of the sheet
// tables, the current sheet, the piece and the grain code of the last folding.

#include "formats/imposition.h"
#include "formats/impositionsource.h"
#include "formats/sheetandpiece.h"
#include "shell/workspace.h"

#include <QWidget>

#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tiskal {

class ImpositionPanel;
class SheetChooser;

class frmformaty : public QWidget, public WorkspaceWindow, public ImpositionSource
{
    Q_OBJECT

public:
    explicit frmformaty(Workspace &workspace, QWidget *parent = nullptr);

    /// The load sequence: "plano", the net A table, the final format 210 × 297, sheet A4.
    void load() override;

    /// The current sheet (short, long) in mm; 0 × 0 while unset or after a failed choice.
    double arkuszSz() const { return m_sheet.sheet().shortSide; }
    double arkuszWs() const { return m_sheet.sheet().longSide; }

    /// The count "użytków:" shows, with the current sheet.
    std::optional<ShownImposition> shownImposition() const override;

protected:
    void changeEvent(QEvent *event) override;

private:
    QGroupBox *createPieceFrame();
    void connectEvents();

    Folding folding() const;

    // The sheet.
    void przelaczBrutto();
    void seriesClicked(SheetSeriesName series, int index);
    void customClicked();
    void customBoxFocused();
    void customBoxEdited();
    void nearestFormat();

    // The piece and the imposition.
    void formatUzytku();
    void liczUzytki();
    void czyscWyniki();
    void chkwł2Clicked();
    void chkwłClicked();
    /// Sets a check box from code; like a click, a change of state runs its click handling.
    void setCheck(QCheckBox *box, bool checked);
    /// Checks and disables "wszystkie w jednym kierunku" while an orientation is forced.
    void forceOneDirection(bool forced);

    Workspace &m_workspace;
    SheetAndPiece m_sheet;

    SheetChooser *Frame1 = nullptr;
    QGroupBox *Frame2 = nullptr;
    QComboBox *cboskładka = nullptr;
    QLineEdit *txtformatsz = nullptr;
    std::array<QLabel *, 2> Label2{};
    QLineEdit *txtformatws = nullptr;
    QLabel *lblspad = nullptr;
    QLineEdit *txtspad = nullptr;
    QLabel *lblodstep = nullptr;
    QLineEdit *txtodstep = nullptr;
    QLabel *Label11 = nullptr;
    QLabel *lbluższ = nullptr;
    QLabel *lblużws = nullptr;
    QCheckBox *chkwł2 = nullptr;
    QCheckBox *chkwł = nullptr;
    QCheckBox *chkkier = nullptr;
    QPushButton *Command1 = nullptr;
    ImpositionPanel *panel = nullptr;
};

} // namespace tiskal
