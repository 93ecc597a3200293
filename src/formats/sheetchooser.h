#pragma once
// The frame "&Formaty papieru" of the formats window: the nine A and nine B sheet options, the
// "szereg A brutto" switch, the custom format with its two boxes, and the two margin boxes.
// It only holds and arranges the controls and looks after their caption colours; the formats
// window connects them and does the work.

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
    QRadioButton *option(SheetSeriesName series, int index) const;

    /// Every one of the 19 sheet options in the window-text colour.
    void resetCaptionColours();
    /// The selected option's caption in blue.
    void markSelected(QRadioButton *option);
    /// Leaves none of the 19 options selected.
    void deselectAll();
    /// Selects an option without running its click.
    void select(QRadioButton *option);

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

private:
    QButtonGroup *m_options = nullptr;
};

} // namespace tiskal
