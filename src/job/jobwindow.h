#pragma once
// The job calculator window, "Tiskal - Zlecenie": a tab control with the paper to order, the
// ink to buy and the spine and cover of a book.
//
// Every change of an entry, list, box or option reads the three tabs into their inputs and writes
// what obliczPapier(), obliczFarbe() and obliczOprawe() return into the result labels (the ink
// reads the gross sheets the first tab shows). "zap&roponuj" fills make-ready and running overs
// from the colours with the rule of "tiskal.ini" [naddatek], read at each click. The "<=" buttons
// take the count and sheet of the formats window and the grammage or thickness of the paper
// window through the interfaces those windows implement, when they are on screen. The report
// buttons hand the active tab's captions and texts to the report actions.

#include "job/jobreport.h"
#include "shell/workspace.h"

#include <QWidget>

#include <array>
#include <functional>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace tiskal {

struct ShownPaper;

class frmzlecenie : public QWidget, public WorkspaceWindow
{
    Q_OBJECT

public:
    explicit frmzlecenie(Workspace &workspace, QWidget *parent = nullptr);

    /// Reads the settings when no window has read them yet: the gross price needs the paper VAT.
    void load() override;

    /// The active tab as a report reads it.
    JobTabSnapshot reportSnapshot() const;

protected:
    void changeEvent(QEvent *event) override;

private:
    // A line of the report: the caption as its control shows it, the text beside it, and
    // whether the line is on the tab now (the fields of the other cover are not).
    struct ReportedRow
    {
        std::function<QString()> caption;
        std::function<QString()> value;
        std::function<bool()> present;
    };
    struct ReportedTab
    {
        QList<ReportedRow> entries;
        QList<ReportedRow> results;
    };

    QWidget *createPaperTab();
    QWidget *createInkTab();
    QWidget *createBindingTab();
    QLayout *createReportButtons();
    void connectControls();

    /// A caption before `field` in `grid`, recorded as an entry line of the report.
    QLabel *addEntry(ReportedTab &tab, QGridLayout *grid, int row, const QString &captionText, QWidget *field,
                     std::function<QString()> value = {});
    /// An entry field with its caption (and a "<=" beside it) in `grid`, recorded as an entry
    /// line of the report. The next row.
    int addField(ReportedTab &tab, QGridLayout *grid, int row, const QString &captionText, QLineEdit *field,
                 QPushButton *take = nullptr);
    /// A result label with its caption (and unit) in `grid`, recorded as a result line.
    QLabel *addResult(ReportedTab &tab, QGridLayout *grid, int row, const QString &captionText,
                      const QString &name, const QString &unit = QString());

    void przelicz();
    void zaproponuj();
    void zFormatow();
    void zPapieru(QLineEdit *target, QString ShownPaper::*field);
    void chooseStock(int index);
    void chooseCover();

    void kopiuj();
    void zachowaj();
    void drukuj();

    Workspace &m_workspace;
    std::array<ReportedTab, 3> m_reported;

    QTabWidget *tabzlecenie = nullptr;

    // Papier
    QLineEdit *txtnaklad = nullptr;
    QLineEdit *txtarkegz = nullptr;
    QLineEdit *txtuzytki = nullptr;
    QPushButton *cmdzformatow = nullptr;
    QLineEdit *txtszerark = nullptr;
    QLineEdit *txtwysark = nullptr;
    QLineEdit *txtciecia = nullptr;
    QLineEdit *txtkolprzod = nullptr;
    QLineEdit *txtkoltyl = nullptr;
    QLineEdit *txtnarzad = nullptr;
    QLineEdit *txtprzebieg = nullptr;
    QLineEdit *txtwykonczenie = nullptr;
    QPushButton *cmdzaproponuj = nullptr;
    QLineEdit *txtgramatura = nullptr;
    QPushButton *cmdzpapieru = nullptr;
    QLineEdit *txtcena = nullptr;
    QComboBox *cbojednostka = nullptr;
    QLineEdit *txtryza = nullptr;
    QCheckBox *chkpelneryzy = nullptr;
    QLabel *lblnetto = nullptr;
    QLabel *lblnaddatek = nullptr;
    QLabel *lblbrutto = nullptr;
    QLabel *lblarkpapieru = nullptr;
    QLabel *lblryz = nullptr;
    QLabel *lblmasa = nullptr;
    QLabel *lblcenanetto = nullptr;
    QLabel *lblcenabrutto = nullptr;
    QLabel *lblcenabruttoCaption = nullptr;
    QLabel *lblwyliczenie = nullptr;

    // Farba
    QLineEdit *txtpokrprzod = nullptr;
    QLineEdit *txtpokrtyl = nullptr;
    QComboBox *cbopodloze = nullptr;
    QLineEdit *txtwydajnosc = nullptr;
    QLineEdit *txtnarzadfarby = nullptr;
    QLabel *lblfarbaprzod = nullptr;
    QLabel *lblfarbatyl = nullptr;
    QLabel *lblfarba = nullptr;

    // Oprawa
    QLineEdit *txtstron = nullptr;
    QLineEdit *txtgrubpap = nullptr;
    QPushButton *cmdzgrubosci = nullptr;
    QLineEdit *txtszerbl = nullptr;
    QLineEdit *txtwysbl = nullptr;
    QRadioButton *optmiekka = nullptr;
    QRadioButton *opttwarda = nullptr;
    QList<QWidget *> m_softFields; // captions and fields of a soft cover
    QList<QWidget *> m_hardFields; // … and of a case
    QLineEdit *txtdodatek = nullptr;
    QLineEdit *txtspadokl = nullptr;
    QLineEdit *txttektura = nullptr;
    QLineEdit *txtrowek = nullptr;
    QLineEdit *txtzawiniecie = nullptr;
    QLineEdit *txtkrawedz = nullptr;
    QLabel *lblblok = nullptr;
    QLabel *lblgrzbiet = nullptr;
    QLabel *lblokladka = nullptr;
    QLabel *lbltektura = nullptr;
    std::array<QWidget *, 3> m_boardRow{}; // caption, board size, unit: only for a case

    // The report, for the active tab.
    QPushButton *cmdkopiujzl = nullptr;
    QPushButton *cmdzachowajzl = nullptr;
    QCheckBox *chkdołdopl = nullptr;
    QPushButton *cmddrukzl = nullptr;
};

} // namespace tiskal
