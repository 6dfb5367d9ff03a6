#include "ui/common/busy_window.h"

#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QRadialGradient>
#include <QTimer>

namespace qiming::ui {

namespace {

// An ink-brush seal: a warm disc with the character 诗.
QPixmap BusyPicture(const QSize& size) {
    QPixmap picture(size);
    picture.fill(QColor(250, 246, 236));
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF disc(6, 6, size.height() - 12, size.height() - 12);
    QRadialGradient ink(disc.center(), disc.width() / 2);
    ink.setColorAt(0, QColor(214, 64, 52));
    ink.setColorAt(1, QColor(150, 30, 30));
    painter.setBrush(ink);
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(disc);
    QFont font = painter.font();
    font.setPixelSize(static_cast<int>(disc.height() * 0.55));
    painter.setFont(font);
    painter.setPen(QColor(255, 250, 240));
    painter.drawText(disc, Qt::AlignCenter, QStringLiteral("诗"));
    return picture;
}

}  // namespace

BusyWindow::BusyWindow(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("忙碌窗口"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(109, 73);
    auto* picture = new QLabel(this);
    picture->setGeometry(rect());
    picture->setPixmap(BusyPicture(size()));
    counter_ = new QLabel(QStringLiteral("000%"), this);
    counter_->setObjectName(QStringLiteral("标签进度"));
    counter_->setAttribute(Qt::WA_TranslucentBackground);
    counter_->setGeometry(height() - 4, 0, width() - height() + 4, height());
    counter_->setAlignment(Qt::AlignCenter);
    timer_ = new QTimer(this);
    timer_->setObjectName(QStringLiteral("时钟忙碌"));
    timer_->setInterval(10);
    connect(timer_, &QTimer::timeout, this, &BusyWindow::Tick);
    timer_->start();
}

void BusyWindow::Tick() {
    ++ticks_;
    counter_->setText(QStringLiteral("%1%").arg(ticks_));
    if (ticks_ >= kLastTick) {
        timer_->stop();
        close();
    }
}

}  // namespace qiming::ui
