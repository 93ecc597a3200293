#include "tone/tonechartwindow.h"

#include "shell/workspace.h"
#include "tone/tonechartpainter.h"

namespace tiskal {

ToneChartView::ToneChartView(const NumberFormat &format, QWidget *parent)
    : ChartView([this](QPainter &painter, QSize area) { paintToneChart(painter, m_data, area, m_format); },
                QSize(560, 340),
                QSize(chartLeftMargin + chartRightMargin + 120, chartTopMargin + chartBottomMargin + 100),
                parent)
    , m_format(format)
{
    setObjectName(QStringLiteral("picwykres"));
}

void ToneChartView::setData(const ToneChartData &data)
{
    m_data = data;
    update();
}

frmwykres::frmwykres(Workspace &workspace, QWidget *owner)
    : frmwykres(workspace, owner, new ToneChartView(workspace.numbers()))
{
}

frmwykres::frmwykres(Workspace &workspace, QWidget *owner, ToneChartView *view)
    : ChartWindow(workspace, owner, view)
    , m_view(view)
{
    setObjectName(QStringLiteral("frmwykres"));
    setWindowTitle(QStringLiteral(" Tiskal - Przyrost wartości tonalnych"));
}

void frmwykres::setData(const ToneChartData &data)
{
    m_view->setData(data);
}

} // namespace tiskal
