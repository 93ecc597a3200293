#include "about/aboutframes.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <cmath>
#include <numbers>

namespace tiskal {

namespace {

const QColor faceYellow(255, 204, 0);
const QColor faceEdge(160, 96, 0);
const QColor paperFront(255, 255, 255);
const QColor paperBack(200, 200, 208);
const QColor printedLine(120, 120, 120);

// `gaze` is -1 or 1: the side the face looks to, towards the sheet.
void drawFace(QPainter &painter, QPointF centre, double gaze)
{
    constexpr double radius = 21;
    painter.setPen(QPen(faceEdge, 1.5));
    painter.setBrush(faceYellow);
    painter.drawEllipse(centre, radius, radius);

    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    const QPointF leftEye = centre + QPointF(-7, -6);
    const QPointF rightEye = centre + QPointF(7, -6);
    painter.drawEllipse(leftEye, 4.5, 5.5);
    painter.drawEllipse(rightEye, 4.5, 5.5);
    painter.setBrush(Qt::black);
    painter.drawEllipse(leftEye + QPointF(2 * gaze, 1), 2, 2.5);
    painter.drawEllipse(rightEye + QPointF(2 * gaze, 1), 2, 2.5);

    QPainterPath smile;
    smile.moveTo(centre + QPointF(-11, 5));
    smile.quadTo(centre + QPointF(0, 18), centre + QPointF(11, 5));
    painter.setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(smile);
}

// The sheet seen at `angle` about its vertical axis: as wide as the cosine allows, its nearer
// edge a little taller than the farther one; the front printed, the back plain.
void drawSheet(QPainter &painter, QPointF centre, double angle)
{
    constexpr double halfWidth = 17;
    constexpr double halfHeight = 24;
    constexpr double depth = 0.12;
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    const double left = centre.x() - halfWidth * std::abs(c);
    const double right = centre.x() + halfWidth * std::abs(c);
    // Turning one way brings the right edge nearer, the other way the left.
    const double leftHalf = halfHeight * (1 - depth * s);
    const double rightHalf = halfHeight * (1 + depth * s);
    const QPolygonF outline = {
        {left, centre.y() - leftHalf},
        {right, centre.y() - rightHalf},
        {right, centre.y() + rightHalf},
        {left, centre.y() + leftHalf},
    };
    const bool front = c >= 0;
    painter.setPen(QPen(Qt::gray, 1));
    painter.setBrush(front ? paperFront : paperBack);
    painter.drawPolygon(outline);
    if (!front)
        return;

    // A heading and a few lines of text, drawn across the sheet as it stands.
    const auto across = [&](double along, double down) {
        const double x = left + (right - left) * along;
        const double half = leftHalf + (rightHalf - leftHalf) * along;
        return QPointF(x, centre.y() + half * down);
    };
    painter.setPen(QPen(Qt::red, 2));
    painter.drawLine(across(0.2, -0.75), across(0.8, -0.75));
    painter.setPen(QPen(printedLine, 1));
    for (double down = -0.45; down < 0.8; down += 0.25)
        painter.drawLine(across(0.15, down), across(0.85, down));
}

} // namespace

QImage aboutFrame(int index)
{
    QImage frame(aboutFrameWidth, aboutFrameHeight, QImage::Format_RGB32);
    frame.fill(Qt::black);
    {
        QPainter painter(&frame);
        painter.setRenderHint(QPainter::Antialiasing);
        const double midY = aboutFrameHeight / 2.0;
        drawFace(painter, QPointF(24, midY), 1);
        drawFace(painter, QPointF(aboutFrameWidth - 24, midY), -1);
        const double turn = 2 * std::numbers::pi * (index % aboutFrameCount) / aboutFrameCount;
        drawSheet(painter, QPointF(aboutFrameWidth / 2.0, midY), turn);
    }
    // A fixed threshold rather than error diffusion keeps the faces free of stray dots.
    return frame.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither);
}

} // namespace tiskal
