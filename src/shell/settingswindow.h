#pragma once
// The settings window: the tone values of the two control patches, the two VAT rates, the scan
// price with its unit and the machine and ink lists. It is created from the settings files,
// always shown modally, and only hidden by OK and "&Anuluj", so it shows what was left in it at
// the next opening; its close box discards it. OK checks every number before every range,
// stores the values, writes both settings files and pushes the values into the windows.

#include "shell/settings.h"

#include <QDialog>

#include <memory>

class QLineEdit;
class QPushButton;
class QRadioButton;

namespace tiskal {

class ListField;
class Workspace;

class frmcfg : public QDialog
{
    Q_OBJECT

public:
    struct Creation
    {
        std::unique_ptr<frmcfg> window; // set when creation succeeded
        std::optional<FileFailure> failure;
    };

    /// Reads the settings files into the workspace's settings values and the fields; a file
    /// that cannot be read gives no window and the failure.
    static Creation create(Workspace &workspace);

    /// True once the close box was used: the window is to be discarded.
    bool discarded() const { return m_discarded; }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    explicit frmcfg(Workspace &workspace);
    void createControls();
    void fill(const Settings &settings, const ListTexts &lists);
    void confirm();

    Workspace &m_workspace;
    bool m_discarded = false;

    QLineEdit *Text1 = nullptr;
    QLineEdit *Text2 = nullptr;
    QLineEdit *txtvatp = nullptr;
    QLineEdit *txtvatn = nullptr;
    QLineEdit *txtcenas = nullptr;
    QRadioButton *optzaMb = nullptr;
    QRadioButton *optzaMm = nullptr;
    ListField *txtmaszyny = nullptr;
    ListField *txtfarby = nullptr;
    QPushButton *Command1 = nullptr;
    QPushButton *Command2 = nullptr;
};

} // namespace tiskal
