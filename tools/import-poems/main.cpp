// qiming-import-poems --corpus DIR --out FILE [--home-page URL]
// Builds the query service's poem database from an installed chinese-poetry package.
// The home page stored as the download address defaults to the one in deploy.ini of the
// folder the database is written to (the data folder).
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>

#include <cstdio>
#include <iostream>

#include "data/deploy_settings.h"
#include "import-poems/poem_importer.h"

namespace {

void ShowProgress(const qiming::import_poems::ImportProgress& progress) {
    std::fprintf(stderr, "\r[%4d/%4d] %8lld poems  %-60.60s", progress.fileIndex, progress.fileCount,
                 progress.poems, progress.relativePath.toUtf8().constData());
    if (progress.fileIndex == progress.fileCount)
        std::fputc('\n', stderr);
    std::fflush(stderr);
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
    const QCommandLineOption out(QStringLiteral("out"), QStringLiteral("The database to write."), QStringLiteral("FILE"));
    const QCommandLineOption homePage(QStringLiteral("home-page"), QStringLiteral("The download address notice."),
                                      QStringLiteral("URL"));
    parser.addOptions({corpus, out, homePage});
    parser.process(app);
    if (!parser.isSet(corpus) || !parser.isSet(out)) {
        std::cerr << "usage: qiming-import-poems --corpus DIR --out FILE [--home-page URL]\n";
        return 2;
    }

    qiming::import_poems::ImportOptions options;
    options.corpusDir = parser.value(corpus);
    options.outFile = parser.value(out);
    options.homePage = parser.isSet(homePage)
        ? parser.value(homePage)
        : qiming::data::ReadDeploySettings(QFileInfo(options.outFile).absolutePath()).homePage;
    options.progress = ShowProgress;

    QElapsedTimer timer;
    timer.start();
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
