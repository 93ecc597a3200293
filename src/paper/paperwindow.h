#pragma once
// The paper parameters window: the sheet format, the paper lot's quantity fields and its price.
// Every focus change and text change of a quantity field goes to the PaperQuantities model,
// whose written fields are copied back into their controls; the price is recomputed by
// obliczCene() from the unit price, the unit, the VAT box and the sheet count or mass.

#include "paper/paperquantities.h"
#include "paper/papersource.h"
#include "shell/workspace.h"

#include <QWidget>

#include <array>
#include <functional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace tiskal {

/// Runs the window's load steps; a failure stops them and shows "Bład lpap " with the failure's
/// description under the title "Oj". False after a failure.
bool runLoadSteps(Workspace &workspace, QWidget *window, const std::function<void()> &steps);

class frmpapiery : public QWidget, public WorkspaceWindow, public ShownPaperSource
{
    Q_OBJECT

public:
    explicit frmpapiery(Workspace &workspace);

    void load() override;
    void applySettings(const Settings &settings) override;

    /// The model behind the quantity fields.
    const PaperQuantities &quantities() const { return m_quantities; }

    ShownPaper shownPaper() const override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QGroupBox *createFormatFrame();
    QWidget *createOptionFrames();
    QLayout *createQuantityFields();
    void connectControls();

    void showReaction(const Reaction &reaction);
    void writeACaptions();
    void reprice();
    void openSettings();

    Workspace &m_workspace;
    PaperQuantities m_quantities;
    // Set while the window copies the model's results into the fields, whose change events
    // the model has already answered.
    bool m_writing = false;

    std::array<QRadioButton *, seriesRows> lblformA{};
    std::array<QRadioButton *, seriesRows> lblformB{};
    QRadioButton *lblformW = nullptr;
    QLineEdit *txtwłsz = nullptr;
    QLineEdit *txtwłws = nullptr;
    QCheckBox *Check1 = nullptr;

    QRadioButton *optma = nullptr;
    QRadioButton *optil = nullptr;
    QRadioButton *optparpap = nullptr;
    QRadioButton *optgrwk = nullptr;

    QLineEdit *txtgram = nullptr;
    QLineEdit *txtilość = nullptr;
    QLineEdit *txtmasa = nullptr;
    QLineEdit *txtgrub = nullptr;
    QLineEdit *txtgęst = nullptr;
    QLineEdit *txtwolum = nullptr;
    QLineEdit *txtilkart = nullptr;
    QLineEdit *txtgrubwkł = nullptr;

    QComboBox *Combo1 = nullptr;
    QLineEdit *txtcena = nullptr;
    QCheckBox *Check2 = nullptr;
    QLabel *lblcena = nullptr;

    // The quantity fields with the model's name for each.
    std::array<std::pair<PaperField, QLineEdit *>, paperFieldCount> m_fields{};
};

} // namespace tiskal
