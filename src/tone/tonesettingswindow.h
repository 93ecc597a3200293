#pragma once
// The dialog "±" of the tone values window, frmcele: the formula (Murray-Davies or Yule-Nielsen
// with n), paper white, and the targets, tolerances and spread limits of the two patches. It
// edits a copy of the window's tone settings; OK checks the texts (readToneDialog()), writes them
// into "tiskal.ini" and only then closes, so after a refused or failed OK nothing has changed.

#include "tone/tonesettings.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace tiskal {

class Dialogs;

class frmcele : public QDialog
{
    Q_OBJECT

public:
    /// `headings` are the captions of the two patches ("40%", "80%"); `iniPath` is the file OK
    /// writes.
    frmcele(const ToneSettings &settings, const std::array<QString, 2> &headings, const NumberFormat &format,
            Dialogs &dialogs, QString iniPath, QWidget *parent = nullptr);

    /// The settings as stored by the last successful OK.
    const ToneSettings &settings() const { return m_settings; }

private:
    void createControls(const std::array<QString, 2> &headings);
    void fill(const ToneDialogTexts &texts);
    ToneDialogTexts texts() const;
    void confirm();

    ToneSettings m_settings;
    NumberFormat m_format;
    Dialogs &m_dialogs;
    QString m_iniPath;

    QRadioButton *optMurray = nullptr;
    QRadioButton *optYule = nullptr;
    QLineEdit *txtYuleN = nullptr;
    QCheckBox *chkPapier = nullptr;
    QCheckBox *chkCele = nullptr;
    QLineEdit *txtCel1CMY = nullptr, *txtCel2CMY = nullptr;
    QLineEdit *txtCel1K = nullptr, *txtCel2K = nullptr;
    QLineEdit *txtTol1 = nullptr, *txtTol2 = nullptr;
    QLineEdit *txtRozrzut1 = nullptr, *txtRozrzut2 = nullptr;
    QPushButton *cmdOK = nullptr;
    QPushButton *cmdAnuluj = nullptr;
};

} // namespace tiskal
