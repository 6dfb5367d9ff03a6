#include "ui/common/app_icons.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace qiming::ui {

QIcon GlyphIcon(const QString& glyph, const QColor& colour) {
    QIcon icon;
    for (int size : {16, 24, 32, 48}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath tile;
        tile.addRoundedRect(QRectF(1, 1, size - 2, size - 2), size / 5.0, size / 5.0);
        painter.fillPath(tile, colour);
        QFont font;
        font.setPixelSize(size * 5 / 8);
        font.setBold(true);
        painter.setFont(font);
        painter.setPen(Qt::white);
        painter.drawText(QRect(0, 0, size, size), Qt::AlignCenter, glyph);
        icon.addPixmap(pixmap);
    }
    return icon;
}

QIcon ProgramIcon() { return GlyphIcon(QStringLiteral("名"), QColor(192, 32, 48)); }

}  // namespace qiming::ui
