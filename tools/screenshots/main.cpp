// qiming-screenshots --out DIR: one PNG per page and window of the program, rendered
// offscreen on a temporary data folder, for review.
#include <QApplication>
#include <QCommandLineParser>
#include <QFont>
#include <QTemporaryDir>

#include <cstdio>

#include "data/data_folder.h"
#include "platform/web_engine_setup.h"
#include "screenshot_session.h"
#include "ui/common/chinese_texts.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qiming::platform::PrepareWebEngineForUser();
    QApplication application(argc, argv);
    QApplication::setApplicationVersion(QStringLiteral(QIMING_VERSION));
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Renders every page and window of qiming to PNG files, offscreen, on a temporary\n"
                       "data folder. QT_SCALE_FACTOR=1.5 renders them at 150 % scale, --font-scale 1.25\n"
                       "with the fonts of a 120 DPI screen."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption({QStringLiteral("out"), QStringLiteral("Folder for the PNG files."), QStringLiteral("DIR")});
    parser.addOption({QStringLiteral("font-scale"),
                      QStringLiteral("Multiplies the font size, as a screen of more dots per inch does\n"
                                     "(1.25 for 120 DPI; the offscreen platform ignores QT_FONT_DPI)."),
                      QStringLiteral("FACTOR")});
    parser.process(application);
    if (parser.isSet(QStringLiteral("font-scale"))) {
        bool valid = false;
        const double factor = parser.value(QStringLiteral("font-scale")).toDouble(&valid);
        if (!valid || factor < 0.5 || factor > 4) {
            std::fprintf(stderr, "--font-scale takes a factor between 0.5 and 4\n");
            return 2;
        }
        QFont font = QApplication::font();
        font.setPointSizeF(font.pointSizeF() * factor);
        QApplication::setFont(font);
    }
    qiming::ui::InstallChineseQtTexts(application);
    if (!parser.isSet(QStringLiteral("out"))) {
        std::fprintf(stderr, "usage: qiming-screenshots --out DIR\n");
        return 2;
    }
    QTemporaryDir dataFolder;
    qiming::tools::ScreenshotSession session(qiming::data::PrepareDataFolder(dataFolder.path()),
                                             parser.value(QStringLiteral("out")));
    const int written = session.Run();
    std::printf("wrote %d screenshots to %s\n", written, qPrintable(parser.value(QStringLiteral("out"))));
    return written > 0 ? 0 : 1;
}
