#pragma once
// The colour measurement window frmbarwa: L*a*b* of paper, solids and overprints against the aims
// of the print standard or of an approved sheet, with a ΔE verdict per patch, the SCTV of a tint,
// its chart, its report and the import of measurement files.
//
// Every change of an entry's text, of the reference list, and every confirmed "±" or "=> wzorzec"
// reads the 24 entries of the ColourGrid, the seven SCTV texts and the colour settings into a
// ColourInput, runs przeliczBarwe() (colourmeasurement.h) and writes the labels back; the chart
// "wykr&es" follows. The settings of "tiskal.ini" (coloursettings.h) are read at creation and
// written when "±", the list or "=> wzorzec" changes them. "w&czytaj…" fills the entries from a
// measurement file (measurementfile.h); the report buttons build the report from the tone values
// window's job fields and this window's texts (colourreport.h). "za&pamiętaj" records the
// entries, the results and the settings in force (with the tone values window's job fields) in
// the measurement history; "&historia…" opens it at the colour measurements.

#include "colour/coloursettings.h"
#include "history/measurement.h"
#include "shell/workspace.h"

#include <QPointer>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QLayout;
class QLineEdit;
class QPushButton;
class QWidget;

namespace tiskal {

class ColourGrid;
class frmwykresbarwy;
struct ColourReportData;
struct SctvTexts;

class frmbarwa : public QWidget, public WorkspaceWindow, public MeasurementWindow
{
    Q_OBJECT

public:
    explicit frmbarwa(Workspace &workspace);
    ~frmbarwa() override;

    /// Reads the colour settings and computes.
    void load() override;

    void przeliczBarwe();
    const ColourSettings &colourSettings() const { return m_settings; }
    ColourReportData reportData() const;

    MeasurementKind measurementKind() const override { return MeasurementKind::Colour; }
    /// The job fields are the tone values window's, as in the report.
    Measurement currentMeasurement() const override;
    /// Fills the 24 entries of the grid and the seven of the SCTV; the reference list, the
    /// formula and the tolerances stay as they are.
    void restoreMeasurement(const Measurement &measurement) override;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    QLayout *createTopLine();
    QWidget *createSctvGroup();
    QLayout *createButtons();
    QLayout *createHistoryButtons();
    void connectControls();
    void setTabOrder();

    SctvTexts sctvTexts() const;
    QList<QLineEdit *> sctvFields() const;
    QString settingsPath() const;
    bool storeSettings(const ColourSettings &settings);
    void chooseReference(int index);
    void showTolerances();
    void takeAsSheet();
    void importMeasurements();
    void wyczysc();
    void showChart();
    void updateChart();
    void saveReport();
    void copyReport();
    void printReport();

    Workspace &m_workspace;
    ColourSettings m_settings;
    ColourGrid *m_grid = nullptr;
    QPointer<frmwykresbarwy> m_chart;

    QComboBox *cbowzorzec = nullptr;
    QPushButton *cmdtolerancje = nullptr;
    QPushButton *cmdjakowzorzec = nullptr;

    QLineEdit *txtLs = nullptr, *txtas = nullptr, *txtbs = nullptr;
    QLineEdit *txtLt = nullptr, *txtat = nullptr, *txtbt = nullptr;
    QLineEdit *txtnominal = nullptr;
    QLabel *lblSCTV = nullptr;
    QLabel *lblSCTVodch = nullptr;

    QPushButton *cmdwczytaj = nullptr;
    QPushButton *cmdwyczyść = nullptr;
    QPushButton *cmdwykresbarwy = nullptr;
    QPushButton *cmdzachowaj = nullptr;
    QPushButton *cmdkopiuj = nullptr;
    QPushButton *cmddruk = nullptr;
    QCheckBox *chkdołdopl = nullptr;
    QPushButton *cmdzapamietaj = nullptr;
    QPushButton *cmdhistoria = nullptr;
};

} // namespace tiskal
