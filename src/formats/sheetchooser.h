#pragma once
// The frame "&Formaty papieru" of the formats window: the nine A and nine B sheet options, the
// "szereg A brutto" switch, the custom format with its two boxes, and the two margin boxes.
// It arranges its controls, reports what the user does with them and looks after the
// selection and the caption colours; the formats window decides what each report does.

#include "formats/nearestformat.h"
#include "formats/sheetformats.h"

#include <QGroupBox>

#include <array>
#include <optional>

class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace tiskal {

class ArrowPicture;
class SeriesOption;

class SheetChooser : public QGroupBox
{
    Q_OBJECT

public:
    explicit SheetChooser(QWidget *parent = nullptr);

    /// Writes the nine A captions from the active A table.
    void writeACaptions(const SheetSeries &series);
    /// The row of the selected A option, if an A option is selected.
    std::optional<int> selectedA() const;
    bool customSelected() const;

    /// Whether "szereg A brutto" is checked.
    bool grossA() const;
    /// Checks or unchecks "szereg A brutto" without running its click.
    void setGrossA(bool gross);

    /// The texts of the custom boxes: the first (txtwłsz) and the second (txtwłws).
    QString customFirst() const;
    QString customSecond() const;
    /// Rewrites the custom boxes, the first box first; each change is reported by customEdited
    /// as typing would be.
    void setCustomTexts(const QString &first, const QString &second);

    /// The texts of the margin boxes: taken off the sheet's short side and its long side.
    QString marginShort() const;
    QString marginLong() const;

    /// Clicks a series option as the user would.
    void clickSeries(SheetSeriesName series, int index);
    /// Selects an option without running its click.
    void selectSeries(SheetSeriesName series, int index);
    void selectCustom();
    /// Leaves none of the 19 options selected.
    void deselectAll();

    /// Every one of the 19 sheet options in the window-text colour.
    void resetCaptionColours();
    /// A selected option's caption in blue.
    void markSeries(SheetSeriesName series, int index);
    void markCustom();

Q_SIGNALS:
    void seriesClicked(tiskal::SheetSeriesName series, int index);
    void customClicked();
    /// A custom box got the keyboard focus.
    void customFocused();
    /// The text of a custom box changed.
    void customEdited();
    /// "szereg A brutto" was clicked.
    void grossAClicked();
    /// The text of a margin box changed.
    void marginsEdited();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QRadioButton *option(SheetSeriesName series, int index) const;

    QButtonGroup *m_options = nullptr;
    std::array<SeriesOption *, seriesRows> lblformA{};
    std::array<SeriesOption *, seriesRows> lblformB{};
    QCheckBox *Check1 = nullptr;
    QRadioButton *lblformW = nullptr;
    QLineEdit *txtwłsz = nullptr;
    QLabel *Label9 = nullptr;
    QLineEdit *txtwłws = nullptr;
    QLabel *Label12 = nullptr;
    ArrowPicture *Image1 = nullptr;
    QLineEdit *txtmargws = nullptr;
    ArrowPicture *Image2 = nullptr;
    QLineEdit *txtmargsz = nullptr;
};

} // namespace tiskal
