#pragma once
// The ink parameters window: solid and overprint densities in, trapping and perlenie figures of
// each overprint pair (and, on request, each ink's hue error and greyness) out.
//
// Every change of an entry field, of the print order or of "&obliczaj parametry kolorów", and
// every activation of the window, reads the order, the flag and the 18 entry texts into an
// InkInput, runs przeliczFarby() and writes the labels back; with the flag clear the colour
// parameter labels keep their texts, hidden. ustawWidocznosc() shows only the fields that the
// order (and the flag) use and renames the pair rows. "=>" hands the three solids to the tone
// values window; the report buttons read this window through InkReportSource. "za&pamiętaj"
// records the print order, the entries and the results (with the tone values window's job
// fields) in the measurement history; "&historia…" opens it at the ink measurements.

#include "history/measurement.h"
#include "ink/inkparameters.h"
#include "report/reportdata.h"
#include "shell/workspace.h"
#include "tone/solidsexchange.h"

#include <QWidget>

#include <array>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLayout;
class QLineEdit;
class QPushButton;

namespace tiskal {

class frmfarby : public QWidget,
                 public WorkspaceWindow,
                 public InkReportSource,
                 public SolidDensityReceiver,
                 public MeasurementWindow
{
    Q_OBJECT

public:
    explicit frmfarby(Workspace &workspace);

    /// Shows the fields of the first order and computes.
    void load() override;

    InkReportData inkReportData() const override;
    /// Writes lblCC, lblMM and lblYY; their change events recompute.
    void receiveSolids(const SolidDensityTexts &solids) override;

    MeasurementKind measurementKind() const override { return MeasurementKind::Ink; }
    /// The job fields are the tone values window's, as in the report.
    Measurement currentMeasurement() const override;
    /// Sets the print order and "&obliczaj parametry kolorów", then fills the 18 fields.
    void restoreMeasurement(const Measurement &measurement) override;

    void ustawWidocznosc();
    void przeliczFarby();

protected:
    bool event(QEvent *event) override;

private:
    QLayout *createTopLine();
    void createFields();
    QGridLayout *createGrids();
    QWidget *createHistoryButtons();
    QLayout *createButtons();
    void connectControls();
    void setTabOrder();

    PrintOrder order() const;
    void transferSolids();
    void wyczysc();

    Workspace &m_workspace;
    std::array<QLineEdit *, inkFieldCount> m_fields{}; // in the order of InkTexts
    std::array<QLabel *, 3> m_inkRowHeads{};

    QComboBox *cmbkoldr = nullptr;
    QCheckBox *chkoblpar = nullptr;
    QPushButton *cmdtrf = nullptr;
    QPushButton *cmdzapamietaj = nullptr;
    QPushButton *cmdhistoria = nullptr;

    QLineEdit *lblCC = nullptr, *lblCM = nullptr, *lblCY = nullptr;
    QLineEdit *lblMC = nullptr, *lblMM = nullptr, *lblMY = nullptr;
    QLineEdit *lblYC = nullptr, *lblYM = nullptr, *lblYY = nullptr;
    QLineEdit *lbl1C = nullptr, *lbl1M = nullptr, *lbl1Y = nullptr;
    QLineEdit *lbl2C = nullptr, *lbl2M = nullptr, *lbl2Y = nullptr;
    QLineEdit *lbl3C = nullptr, *lbl3M = nullptr, *lbl3Y = nullptr;

    QLabel *lblCu = nullptr, *lblMu = nullptr, *lblYu = nullptr; // hue error
    QLabel *lblCz = nullptr, *lblMz = nullptr, *lblYz = nullptr; // greyness
    std::array<QLabel *, 3> lblpara{};                           // pair row heads
    QLabel *lblprzCM = nullptr, *lblprzCY = nullptr, *lblprzMY = nullptr;
    QLabel *lblperCM = nullptr, *lblperCY = nullptr, *lblperMY = nullptr;

    QPushButton *cmdwyczyść = nullptr;
    QPushButton *cmdzachowaj = nullptr;
    QPushButton *cmdkopiuj = nullptr;
    QPushButton *cmddruk = nullptr;
    QCheckBox *chkdołdopl = nullptr;
    QCheckBox *chkdołącz = nullptr;
};

} // namespace tiskal
