#include "colour/colourchartwindow.h"

#include "colour/colourchartpainter.h"
#include "shell/workspace.h"

namespace tiskal {

ColourChartView::ColourChartView(const NumberFormat &format, QWidget *parent)
    : ChartView([this](QPainter &painter, QSize area) { paintColourChart(painter, m_data, area, m_format); },
                QSize(460, 460), QSize(2 * colourChartMargin + 160, 2 * colourChartMargin + 160), parent)
    , m_format(format)
{
    setObjectName(QStringLiteral("picwykresbarwy"));
}

void ColourChartView::setData(const ColourChartData &data)
{
    m_data = data;
    update();
}

frmwykresbarwy::frmwykresbarwy(Workspace &workspace, QWidget *owner)
    : frmwykresbarwy(workspace, owner, new ColourChartView(workspace.numbers()))
{
}

frmwykresbarwy::frmwykresbarwy(Workspace &workspace, QWidget *owner, ColourChartView *view)
    : ChartWindow(workspace, owner, view)
    , m_view(view)
{
    setObjectName(QStringLiteral("frmwykresbarwy"));
    setWindowTitle(QStringLiteral(" Tiskal - Pomiar barwy - a*b*"));
}

void frmwykresbarwy::setData(const ColourChartData &data)
{
    m_view->setData(data);
}

} // namespace tiskal
