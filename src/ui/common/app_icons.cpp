#include "ui/common/app_icons.h"

#include <QDir>
#include <QFont>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <algorithm>

namespace qiming::ui {

namespace {

const QColor kDisabledTile(160, 160, 160);

// Draws the tile at whatever size is asked, so toolbar icons stay sharp at any screen
// scale instead of being stretched from a few fixed pixmaps.
class GlyphIconEngine final : public QIconEngine {
public:
    GlyphIconEngine(QString glyph, QColor colour) : glyph_(std::move(glyph)), colour_(colour) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
        const int side = std::min(rect.width(), rect.height());
        const QRectF square(rect.x() + (rect.width() - side) / 2.0, rect.y() + (rect.height() - side) / 2.0, side,
                            side);
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setRenderHint(QPainter::TextAntialiasing);
        QPainterPath tile;
        tile.addRoundedRect(square.adjusted(side / 16.0, side / 16.0, -side / 16.0, -side / 16.0), side / 5.0,
                            side / 5.0);
        painter->fillPath(tile, mode == QIcon::Disabled ? kDisabledTile : colour_);
        QFont font;
        font.setPixelSize(std::max(1, side * 5 / 8));
        font.setBold(true);
        painter->setFont(font);
        painter->setPen(Qt::white);
        painter->drawText(square, Qt::AlignCenter, glyph_);
        painter->restore();
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        QPixmap pixmap(size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        paint(&painter, QRect(QPoint(), size), mode, state);
        return pixmap;
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> sizes;
        for (int side : {16, 24, 32, 48, 64, 128})
            sizes.append(QSize(side, side));
        return sizes;
    }

    QIconEngine* clone() const override { return new GlyphIconEngine(glyph_, colour_); }
    QString key() const override { return QStringLiteral("qiming-glyph"); }

private:
    QString glyph_;
    QColor colour_;
};

}  // namespace

QIcon GlyphIcon(const QString& glyph, const QColor& colour) { return QIcon(new GlyphIconEngine(glyph, colour)); }

QIcon ProgramIcon() {
    // The launcher's picture, rendered at build time: no font to load, one icon everywhere.
    // Each size's folder is named by its size, which spares reading the files until drawn.
    QList<int> sides;
    for (const QString& folder : QDir(QStringLiteral(":/program-icon")).entryList())
        sides.append(folder.toInt());
    std::sort(sides.begin(), sides.end());
    QIcon icon;
    for (int side : sides)
        icon.addFile(QStringLiteral(":/program-icon/%1/" QIMING_APP_ID ".png").arg(side), QSize(side, side));
    return icon;
}

}  // namespace qiming::ui
