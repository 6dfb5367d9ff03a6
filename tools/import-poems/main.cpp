// qiming-import-poems --corpus DIR --out FILE [--home-page URL] [--threads N]
// Builds the query service's poem database from an installed chinese-poetry package.
// The home page stored as the download address defaults to the one in deploy.ini of the
// folder the database is written to (the data folder).
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>

#include <sys/ioctl.h>
#include <unistd.h>

#include <cstdio>
#include <iostream>

#include "data/deploy_settings.h"
#include "import-poems/poem_importer.h"
#include "import-poems/progress_line.h"

namespace {

// The terminal's width when stderr is a terminal, else 0.
int TerminalColumns() {
    if (!isatty(STDERR_FILENO))
        return 0;
    winsize size{};
    constexpr int kAssumedColumns = 80;
    return ioctl(STDERR_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 0 ? size.ws_col : kAssumedColumns;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationVersion(QStringLiteral(QIMING_VERSION));
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Builds poems.db from the chinese-poetry package."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption corpus(QStringLiteral("corpus"), QStringLiteral("The installed chinese-poetry package."),
                                    QStringLiteral("DIR"));
    const QCommandLineOption out(QStringLiteral("out"), QStringLiteral("The database to write."),
                                 QStringLiteral("FILE"));
    const QCommandLineOption homePage(QStringLiteral("home-page"), QStringLiteral("The download address notice."),
                                      QStringLiteral("URL"));
    const QCommandLineOption threads(QStringLiteral("threads"),
                                     QStringLiteral("Threads reading and converting files (default: one per core)."),
                                     QStringLiteral("N"), QStringLiteral("0"));
    parser.addOptions({corpus, out, homePage, threads});
    parser.process(app);
    bool threadsOk = false;
    const int threadCount = parser.value(threads).toInt(&threadsOk);
    if (!parser.isSet(corpus) || !parser.isSet(out) || !threadsOk || threadCount < 0) {
        std::cerr << "usage: qiming-import-poems --corpus DIR --out FILE [--home-page URL] [--threads N]\n";
        return 2;
    }

    qiming::import_poems::ImportOptions options;
    options.corpusDir = parser.value(corpus);
    options.outFile = parser.value(out);
    options.homePage = parser.isSet(homePage)
                           ? parser.value(homePage)
                           : qiming::data::ReadDeploySettings(QFileInfo(options.outFile).absolutePath()).homePage;
    options.threads = threadCount;
    QElapsedTimer timer;
    timer.start();
    qiming::import_poems::ProgressLine progressLine(TerminalColumns());
    options.progress = [&](const qiming::import_poems::ImportProgress& progress) {
        const QByteArray text = progressLine.Next(progress, timer.elapsed()).toUtf8();
        if (!text.isEmpty()) {
            std::fwrite(text.constData(), 1, static_cast<std::size_t>(text.size()), stderr);
            std::fflush(stderr);
        }
    };
    const auto summary = qiming::import_poems::ImportCorpus(options);
    if (!summary.ok) {
        std::cerr << "qiming-import-poems: " << summary.error.toStdString() << '\n';
        return 1;
    }
    std::cerr << "qiming-import-poems: " << summary.poems << " poems of " << summary.poets << " poets from "
              << summary.files - summary.filesLeftOut << " files (" << summary.filesLeftOut << " left out, "
              << summary.unreadableFiles << " unreadable, " << summary.duplicates << " duplicates skipped) in "
              << timer.elapsed() / 1000.0 << " s -> " << options.outFile.toStdString() << '\n';
    return 0;
}
