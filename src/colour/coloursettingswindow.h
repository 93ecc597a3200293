#pragma once
// The dialog "±" of the colour measurement window, frmtolbarwy: the difference formula and the
// tolerance of each kind of patch. It edits a copy of the window's colour settings; OK checks the
// texts (readColourDialog()), writes them into "tiskal.ini" and only then closes, so after a
// refused or failed OK nothing has changed.

#include "colour/coloursettings.h"

#include <QDialog>

class QLineEdit;
class QPushButton;
class QRadioButton;

namespace tiskal {

class Dialogs;

class frmtolbarwy : public QDialog
{
    Q_OBJECT

public:
    /// `iniPath` is the file OK writes.
    frmtolbarwy(const ColourSettings &settings, const NumberFormat &format, Dialogs &dialogs, QString iniPath,
                QWidget *parent = nullptr);

    /// The settings as stored by the last successful OK.
    const ColourSettings &settings() const { return m_settings; }

private:
    void createControls();
    void fill(const ColourDialogTexts &texts);
    ColourDialogTexts texts() const;
    void confirm();

    ColourSettings m_settings;
    NumberFormat m_format;
    Dialogs &m_dialogs;
    QString m_iniPath;

    QRadioButton *optdE00 = nullptr;
    QRadioButton *optdE94 = nullptr;
    QRadioButton *optdE76 = nullptr;
    QLineEdit *txttolpapier = nullptr;
    QLineEdit *txttolCMY = nullptr;
    QLineEdit *txttolK = nullptr;
    QLineEdit *txttolRGB = nullptr;
    QPushButton *cmdOK = nullptr;
    QPushButton *cmdAnuluj = nullptr;
};

} // namespace tiskal
