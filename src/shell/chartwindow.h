#pragma once
// A chart window: a resizable window with a drawing area above the buttons "&kopiuj" (the picture
// to the clipboard) and "&zapisz…" (the picture as PNG, through the program's file writer). The
// calculator that owns it supplies the drawing area, a ChartView whose paint function draws the
// chart on any QPainter, so the screen, the clipboard and the saved file show the same pixels.
// ChartOf and ChartWindowOf hold a calculator's chart data and paint it with its painter.

#include "shell/numbers.h"

#include <QObject>
#include <QSize>
#include <QWidget>

#include <functional>
#include <memory>

class QPushButton;

namespace tiskal {

class Workspace;

/// The save-as dialog of the charts. The workspace holds one; tests install their own.
class ChartFileDialog : public QObject
{
    Q_OBJECT

public:
    /// The PNG file to save to; empty when cancelled.
    virtual QString savePictureName(QWidget *parent) = 0;
};

/// The Qt file dialog proposing "wykres.png".
class QtChartFileDialog : public ChartFileDialog
{
    Q_OBJECT

public:
    QString savePictureName(QWidget *parent) override;
};

ChartFileDialog &chartFileDialog(Workspace &workspace);
/// Replaces the workspace's chart file dialog; the workspace owns it from now on.
void setChartFileDialog(Workspace &workspace, std::unique_ptr<ChartFileDialog> dialog);

/// Draws a chart into the area (0, 0) to `area`, background included.
using ChartPaint = std::function<void(QPainter &painter, QSize area)>;

/// The drawing area of a chart window.
class ChartView : public QWidget
{
    Q_OBJECT

public:
    ChartView(ChartPaint paint, QSize preferredSize, QSize smallestSize, QWidget *parent = nullptr);

    /// The chart as it is drawn now, at the view's size.
    QImage picture() const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ChartPaint m_paint;
    QSize m_preferredSize;
};

/// A drawing area that paints one calculator's chart data with that calculator's painter.
template<class Data>
class ChartOf : public ChartView
{
public:
    using Painter = void (*)(QPainter &painter, const Data &data, QSize area, const NumberFormat &format);

    ChartOf(Painter painter, const NumberFormat &format, QSize preferredSize, QSize smallestSize,
            QWidget *parent = nullptr)
        : ChartView([this](QPainter &target, QSize area) { m_painter(target, m_data, area, m_format); },
                    preferredSize, smallestSize, parent)
        , m_painter(painter)
        , m_format(format)
    {
    }

    void setData(const Data &data)
    {
        m_data = data;
        update();
    }
    const Data &data() const { return m_data; }

private:
    Painter m_painter;
    NumberFormat m_format;
    Data m_data;
};

class ChartWindow : public QWidget
{
    Q_OBJECT

public:
    /// `owner` is the window the calculator windows belong to (the palette), or none. The window
    /// takes `view`.
    ChartWindow(Workspace &workspace, QWidget *owner, ChartView *view);

    /// The chart as it is drawn now, at the drawing area's size.
    QImage picture() const;

private:
    void copyPicture();
    void savePicture();

    Workspace &m_workspace;
    ChartView *m_view = nullptr;
    QPushButton *cmdkopiujwykres = nullptr;
    QPushButton *cmdzapiszwykres = nullptr;
};

/// A chart window around a ChartOf<Data>, which it hands new data.
template<class Data>
class ChartWindowOf : public ChartWindow
{
public:
    ChartWindowOf(Workspace &workspace, QWidget *owner, ChartOf<Data> *view)
        : ChartWindow(workspace, owner, view)
        , m_view(view)
    {
    }

    void setData(const Data &data) { m_view->setData(data); }

private:
    ChartOf<Data> *m_view;
};

} // namespace tiskal
