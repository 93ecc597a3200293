#pragma once
// The formats window, "Tiskal - Formaty papieru". On the left the user picks the sheet (frame
// "&Formaty papieru", SheetChooser) and describes the piece (frame "&Użytek": final format,
// folding, bleed and gutter, and the three orientation options); on the right ImpositionPanel shows the
// drawing and the results. Every change of an input runs formatUzytku() and/or liczUzytki() on what the
// controls hold and writes the result back. Besides its controls the window keeps the current
// sheet, the piece and the grain code of the last folding, and its own copy of the sheet tables.

#include "formats/imposition.h"
#include "formats/impositionsource.h"
#include "formats/nearestformat.h"
#include "formats/sheetformats.h"
#include "shell/workspace.h"

#include <QWidget>

#include <array>
#include <optional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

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
    double arkuszSz() const { return m_arkuszSz; }
    double arkuszWs() const { return m_arkuszWs; }

    /// The count "użytków:" shows, with the current sheet.
    std::optional<ShownImposition> shownImposition() const override;

protected:
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QGroupBox *createPieceFrame();
    void connectEvents();

    Folding folding() const;
    /// The piece from the texts of the two piece labels; false when either holds no number.
    bool takePiece();
    void setSheet(double shortSide, double longSide);
    /// A sheet choice that failed: the sheet becomes 0 × 0 and the results are cleared.
    void failSheet();

    // The sheet.
    void wybierzA(int index);
    void wybierzB(int index);
    bool wybierzWlasny();
    bool czytajWlasny();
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
    SheetSeries m_series;
    double m_arkuszSz = 0;
    double m_arkuszWs = 0;
    double m_uzytekSz = 0;
    double m_uzytekWs = 0;
    std::optional<Orientation> m_kierunekWlokien;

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
