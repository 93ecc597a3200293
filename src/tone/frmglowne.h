#pragma once
// The tone values window: densities of the control strip in, tone values, their increases and
// the relative contrasts out, computed as the user types.
//
// Each of the twelve density fields recomputes, on every change of its text, only the blocks
// of przeliczTony() that depend on it (its ToneMask); the window reads all twelve texts and
// the settings pole1 and pole2 into a ToneInput and writes back the labels of the blocks that
// ran. The settings push renews the six patch headings and the machine and ink lists. "=>"
// hands the cyan, magenta and yellow solids to the ink parameters window, which hands them
// back through its own "=>"; the report buttons read the window through ToneReportSource.

#include "report/reportdata.h"
#include "shell/workspace.h"
#include "tone/solidsexchange.h"
#include "tone/tonevalues.h"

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

class frmglowne : public QWidget, public WorkspaceWindow, public ToneReportSource, public SolidDensityReceiver
{
    Q_OBJECT

public:
    explicit frmglowne(Workspace &workspace);

    /// Reads the settings (which also creates the paper and measures windows) and dates the
    /// window today.
    void load() override;
    void applySettings(const Settings &settings) override;
    void fillLists(const ListTexts &lists) override;

    ToneReportData toneReportData() const override;
    /// Writes txtC100in, txtM100in and txtY100in; their change events recompute those colours.
    void receiveSolids(const SolidDensityTexts &solids) override;

    void przeliczTony(ToneMask maska);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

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
    };

    QLayout *createTopRows();
    void createGridControls();
    QGridLayout *createGrid();
    QLayout *createButtons();
    void connectControls();
    void setTabOrder();

    void showSettingsAndRecompute();
    void transferSolids();
    void wyczysc();

    Workspace &m_workspace;
    std::array<Row, 4> m_rows{};

    QLineEdit *txtopis = nullptr;
    QLineEdit *txtdata = nullptr;
    QComboBox *cbomaszyna = nullptr;
    QComboBox *cbofarba = nullptr;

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

    QLabel *lblC40out = nullptr, *lblC80out = nullptr, *lblC40pout = nullptr, *lblC80pout = nullptr,
           *lblCkon = nullptr;
    QLabel *lblM40out = nullptr, *lblM80out = nullptr, *lblM40pout = nullptr, *lblM80pout = nullptr,
           *lblMkon = nullptr;
    QLabel *lblY40out = nullptr, *lblY80out = nullptr, *lblY40pout = nullptr, *lblY80pout = nullptr,
           *lblYkon = nullptr;
    QLabel *lblK40out = nullptr, *lblK80out = nullptr, *lblK40pout = nullptr, *lblK80pout = nullptr,
           *lblKkon = nullptr;

    QPushButton *cmdtrf = nullptr;
    QPushButton *Command1 = nullptr;
    QPushButton *cmdwyczyść = nullptr;
    QPushButton *cmdzachowaj = nullptr;
    QPushButton *cmdkopiuj = nullptr;
    QPushButton *cmddruk = nullptr;
    QCheckBox *chkdołącz = nullptr;
    QCheckBox *chkdołdopl = nullptr;
};

} // namespace tiskal
