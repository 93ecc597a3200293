#pragma once
// Paints the history's trend chart on any QPainter with the shell's chart painter: the times
// of the measurements across, the recorded values up, the target band behind, one line with a
// marker at each measurement (markers only while they stand apart), and a legend.

#include "history/historytrend.h"
#include "shell/numbers.h"

#include <QSize>
#include <QString>
#include <QWidget>

class QPainter;

namespace tiskal {

/// Paints the trend of the series named `caption` into the area (0, 0) to `area`.
void paintTrendChart(QPainter &painter, const TrendChartData &data, const QString &caption, QSize area,
                     const NumberFormat &format);

/// The drawing area `wykreshist` of the history window.
class TrendChartView : public QWidget
{
    Q_OBJECT

public:
    explicit TrendChartView(const NumberFormat &format, QWidget *parent = nullptr);
    void setData(const TrendChartData &data, const QString &caption);
    const TrendChartData &data() const { return m_data; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    TrendChartData m_data;
    QString m_caption;
    NumberFormat m_format;
};

} // namespace tiskal
