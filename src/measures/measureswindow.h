#pragma once
// The measures window: a tab control with the unit converter and the scan calculator.
//
// Tab " j&ednostki ": every key release in one of the seven converter fields hands that field's
// text to przelicz() (measures/conversion.h), which returns the texts of the other fields of
// its group and the length backgrounds; text the window writes converts nothing further.
// Tab "r&ozmiar pliku": a key release in the width, height or resolution field, a change of the
// type, the price unit, the VAT box or the price text gathers all scan fields into a ScanInput
// and writes obliczSkan()'s result (measures/scan.h) into the size and price labels. The scan
// price, its unit and the VAT caption come from the settings, which the workspace pushes here.

#include "shell/workspace.h"

#include <QWidget>

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTabWidget;

namespace tiskal {

enum class ConverterField;

class frmjedn : public QWidget, public WorkspaceWindow
{
    Q_OBJECT

public:
    explicit frmjedn(Workspace &workspace, QWidget *parent = nullptr);

    void load() override;
    void applySettings(const Settings &settings) override;

private:
    QWidget *createUnitsTab();
    QWidget *createScanTab();
    void connectControls();

    QLineEdit *field(ConverterField which) const;
    void convert(ConverterField edited);
    void obliczSkan();
    void selectCmyk();
    void editSettings();

    Workspace &m_workspace;

    QTabWidget *tabjedn = nullptr;

    QLineEdit *txtmm = nullptr;
    QLineEdit *txtcm = nullptr;
    QLineEdit *txtcale = nullptr;
    QLineEdit *txtpunkty = nullptr;
    QLineEdit *txtlcm = nullptr;
    QLineEdit *txtlcal = nullptr;
    QLineEdit *txtstała = nullptr;

    QLineEdit *txtSzer = nullptr;
    QLineEdit *txtWys = nullptr;
    QLineEdit *txtRozd = nullptr;
    QComboBox *cboBit = nullptr;
    QLabel *lblWlkPl = nullptr;
    QRadioButton *optMb = nullptr;
    QRadioButton *optMm = nullptr;
    QLineEdit *txtCena = nullptr;
    QCheckBox *chkvat = nullptr;
    QLabel *lblCena = nullptr;
};

} // namespace tiskal
