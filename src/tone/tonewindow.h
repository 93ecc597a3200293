#pragma once
// The tone values window: densities of the control strip in, tone values, their increases and
// the relative contrasts out, computed as the user types.
//
// Each of the twelve density fields of the ToneGrid reports, on every change of its text, the
// blocks of przeliczTony() that depend on it (a ToneMask); the window then reads all twelve
// texts and the settings pole1 and pole2 into a ToneInput and has the grid write back the
// labels of the blocks that ran. The settings push renews the six patch headings and the
// machine and ink lists. "=>" hands the cyan, magenta and yellow solids to the ink parameters
// window, which hands them back through its own "=>"; the report reads ToneReportSource.
//
// The tone settings of "tiskal.ini" (tonesettings.h), read at creation and changed through "±",
// choose the formula and paper white for przeliczTony(); with comparison on, every recomputation
// also judges the shown increases (assessTones()). The chart window "k&rzywe" follows each
// recomputation and closes with this window.
//
// "za&pamiętaj" records the job fields, the densities, the results and the settings in force in
// the measurement history; "&historia…" opens the history at the tone measurements, which hands
// a recorded one back through restoreMeasurement().

#include "history/measurement.h"
#include "report/reportdata.h"
#include "shell/workspace.h"
#include "tone/solidsexchange.h"
#include "tone/toneassessment.h"
#include "tone/tonesettings.h"
#include "tone/tonevalues.h"

#include <QPointer>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QLayout;
class QLineEdit;
class QPushButton;

namespace tiskal {

class ToneGrid;
class frmwykres;

class frmglowne : public QWidget,
                  public WorkspaceWindow,
                  public ToneReportSource,
                  public SolidDensityReceiver,
                  public MeasurementWindow
{
    Q_OBJECT

public:
    explicit frmglowne(Workspace &workspace);
    ~frmglowne() override;

    /// Reads the settings (which also creates the paper and measures windows) and dates the
    /// window today.
    void load() override;
    void applySettings(const Settings &settings) override;
    void fillLists(const ListTexts &lists) override;

    ToneReportData toneReportData() const override;
    /// Writes txtC100in, txtM100in and txtY100in; their change events recompute those colours.
    void receiveSolids(const SolidDensityTexts &solids) override;

    MeasurementKind measurementKind() const override { return MeasurementKind::Tone; }
    Measurement currentMeasurement() const override;
    /// Fills the job fields and the densities; each density's change recomputes its blocks.
    void restoreMeasurement(const Measurement &measurement) override;

    void przeliczTony(ToneMask maska);

    const ToneSettings &toneSettings() const { return m_toneSettings; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    QLayout *createTopRows();
    QWidget *createSmallButtons();
    QLayout *createButtons();
    QLayout *createHistoryButtons();
    void connectControls();
    void setTabOrder();

    void showSettingsAndRecompute();
    void transferSolids();
    void wyczysc();
    void showToneSettings();
    void applyToneSettings();
    /// The Yule-Nielsen factor as lblWzor and the report show it.
    QString yuleNielsenN() const;
    void followIncreases();
    void showChart();
    void updateChart();
    void updateChart(const ShownIncreases &increases);
    QString toneSettingsPath() const;

    Workspace &m_workspace;
    ToneGrid *m_grid = nullptr;
    ToneSettings m_toneSettings;
    QPointer<frmwykres> m_chart;

    QLabel *lblWzor = nullptr;

    QLineEdit *txtopis = nullptr;
    QLineEdit *txtdata = nullptr;
    QComboBox *cbomaszyna = nullptr;
    QComboBox *cbofarba = nullptr;

    QPushButton *cmdtrf = nullptr;
    QPushButton *Command1 = nullptr;
    QPushButton *cmdcele = nullptr;
    QPushButton *cmdwyczyść = nullptr;
    QPushButton *cmdzachowaj = nullptr;
    QPushButton *cmdkopiuj = nullptr;
    QPushButton *cmddruk = nullptr;
    QPushButton *cmdwykres = nullptr;
    QPushButton *cmdzapamietaj = nullptr;
    QPushButton *cmdhistoria = nullptr;
    QCheckBox *chkdołącz = nullptr;
    QCheckBox *chkdołdopl = nullptr;
};

} // namespace tiskal
