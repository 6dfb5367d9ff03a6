#pragma once
// Builds poems.db from an installed chinese-poetry package: every JSON file under its
// "dist" folder, read by collection (collection_map.h), converted to simplified GBK-safe
// text, poem lines joined with "<br>". The same poem met twice under the same poet is
// stored once. The table sys gets "gonggao3" (the program's version tag) and "gonggao4"
// (the home page). Files are read and converted on several threads and written in the
// order of their paths, so the database is the same whatever the number of threads. The
// tables source_line and source_pair get the classical sources of given names
// (source_pair_collector.h).
#include <QString>

#include <functional>

namespace qiming::import_poems {

struct ImportProgress {
    int fileIndex = 0;  // 1-based
    int fileCount = 0;
    QString relativePath;
    long long poems = 0;  // stored so far
};

struct ImportOptions {
    QString corpusDir;  // the package folder (holding "dist") or its "dist" folder
    QString outFile;
    QString homePage;
    int threads = 0;  // reading and converting threads; 0: one per core
    std::function<void(const ImportProgress&)> progress;
};

struct ImportSummary {
    bool ok = false;
    QString error;
    int files = 0;
    int filesLeftOut = 0;
    int unreadableFiles = 0;
    long long poets = 0;
    long long poems = 0;
    long long duplicates = 0;
};

ImportSummary ImportCorpus(const ImportOptions& options);

}  // namespace qiming::import_poems
