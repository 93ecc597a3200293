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
// window's job fields and this window's texts (colourreport.h).

#include "colour/coloursettings.h"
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

class frmbarwa : public QWidget, public WorkspaceWindow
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

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    QLayout *createTopLine();
    QWidget *createSctvGroup();
    QLayout *createButtons();
    void connectControls();
    void setTabOrder();

    SctvTexts sctvTexts() const;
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
};

} // namespace tiskal
