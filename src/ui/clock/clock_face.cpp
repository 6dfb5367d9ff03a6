#include "ui/clock/clock_face.h"

#include <QPainter>
#include <QtMath>

namespace qiming::ui {
namespace {

constexpr int kDialSize = 140;
const QColor kRimColour(120, 72, 40);
const QColor kFaceColour(255, 250, 235);
const QColor kNumberColour(60, 40, 30);
const QColor kSecondHandColour(255, 128, 0);
const QColor kCentreRim(192, 192, 192);
const QColor kCentreFill(96, 96, 96);

}  // namespace

ClockFace::ClockFace(QWidget* parent) : QWidget(parent) { setFixedSize(kCanvasSize, kCanvasSize); }

void ClockFace::DrawClockHands(int hour, int minute, int second) {
    hour_ = hour;
    minute_ = minute;
    second_ = second;
    update();
}

clocktool::ClockHandLines ClockFace::Hands() const {
    return clocktool::ClockHandsAt(width(), height(), hour_, minute_, second_);
}

void ClockFace::PaintDial(QPainter& painter) const {
    const QPointF centre(width() / 2.0, height() / 2.0);
    const double radius = kDialSize / 2.0;
    QRadialGradient face(centre, radius);
    face.setColorAt(0.0, Qt::white);
    face.setColorAt(1.0, kFaceColour);
    painter.setBrush(face);
    painter.setPen(QPen(kRimColour, 4));
    painter.drawEllipse(centre, radius - 2, radius - 2);
    for (int mark = 0; mark < 60; ++mark) {
        const double angle = qDegreesToRadians(mark * 6.0);
        const double outer = radius - 5;
        const double inner = mark % 5 == 0 ? radius - 11 : radius - 8;
        painter.setPen(QPen(kNumberColour, mark % 5 == 0 ? 2 : 1));
        painter.drawLine(QPointF(centre.x() + inner * std::sin(angle), centre.y() - inner * std::cos(angle)),
                         QPointF(centre.x() + outer * std::sin(angle), centre.y() - outer * std::cos(angle)));
    }
    QFont numbers = font();
    numbers.setPixelSize(12);
    numbers.setBold(true);
    painter.setFont(numbers);
    painter.setPen(kNumberColour);
    const double numberRadius = radius - 21;
    for (int hour = 1; hour <= 12; ++hour) {
        const double angle = qDegreesToRadians(hour * 30.0);
        const QPointF at(centre.x() + numberRadius * std::sin(angle), centre.y() - numberRadius * std::cos(angle));
        painter.drawText(QRectF(at.x() - 10, at.y() - 8, 20, 16), Qt::AlignCenter, QString::number(hour));
    }
}

void ClockFace::PaintHands(QPainter& painter) const {
    const clocktool::ClockHandLines hands = Hands();
    const auto draw = [&painter](const clocktool::HandLine& line, const QColor& colour, int width) {
        painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(line.x1, line.y1, line.x2, line.y2);
    };
    draw(hands.hour, Qt::black, 3);
    draw(hands.minute, Qt::black, 2);
    draw(hands.second, kSecondHandColour, 1);
    draw(hands.secondTail, kSecondHandColour, 1);
    const int cx = width() / 2;
    const int cy = height() / 2;
    painter.setPen(kCentreRim);
    painter.setBrush(kCentreFill);
    painter.drawEllipse(QRect(QPoint(cx - 3, cy - 3), QPoint(cx + 3, cy + 3)));
}

void ClockFace::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    PaintDial(painter);
    PaintHands(painter);
}

}  // namespace qiming::ui
