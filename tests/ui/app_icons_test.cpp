// The program's glyph icons are drawn at the size asked for, so they stay sharp on
// screens scaled to 150 % or 200 %.
#include <QIcon>
#include <QImage>
#include <QtTest>

#include "ui/common/app_icons.h"

using qiming::ui::GlyphIcon;

class AppIconsTest : public QObject {
    Q_OBJECT
private slots:
    // Each row gives a logical side and a device pixel ratio. The pixmap must then be side × scale
    // device pixels on each edge, for example 24 at 1.5 gives 36.
    void drawnAtTheAskedSize_data() {
        QTest::addColumn<int>("side");
        QTest::addColumn<qreal>("scale");
        QTest::newRow("small toolbar") << 16 << 1.0;
        QTest::newRow("toolbar at 150 %") << 24 << 1.5;
        QTest::newRow("toolbar at 200 %") << 48 << 2.0;
        QTest::newRow("large") << 256 << 1.0;
    }
    void drawnAtTheAskedSize() {
        QFETCH(int, side);
        QFETCH(qreal, scale);
        const QColor colour(192, 32, 48);
        const QPixmap pixmap = GlyphIcon(QStringLiteral("名"), colour).pixmap(QSize(side, side), scale);
        const int pixels = qRound(side * scale);
        QCOMPARE(pixmap.size(), QSize(pixels, pixels));
        const QImage image = pixmap.toImage();
        // The pixel in the middle column, a tenth of the way down, must be the tile colour with
        // nothing blended in. The corner pixel at (0, 0) must be fully transparent.
        QCOMPARE(image.pixelColor(pixels / 2, pixels / 10), colour);  // the tile above the glyph
        QCOMPARE(image.pixelColor(0, 0).alpha(), 0);                  // rounded corner
    }

    // The disabled mode must give a grey tile. At (16, 3), near the top, the red, green and blue
    // channels are equal.
    void disabledIconsAreGrey() {
        const QPixmap pixmap =
            GlyphIcon(QStringLiteral("名"), QColor(192, 32, 48)).pixmap(QSize(32, 32), QIcon::Disabled);
        const QColor tile = pixmap.toImage().pixelColor(16, 3);
        QCOMPARE(tile.red(), tile.green());
        QCOMPARE(tile.green(), tile.blue());
    }
};

QTEST_MAIN(AppIconsTest)
#include "app_icons_test.moc"
