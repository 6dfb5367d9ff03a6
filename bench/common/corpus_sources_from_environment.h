#pragma once
// Benchmarks of name quality run with the whole corpus's source index when QIMING_POEMS_DB
// names a poems.db: it is read once, before any timing, as the program reads it on first
// use; its size and reading time go to stderr. Without the variable only the compiled-in
// index answers. Needs the application object (the database driver is a plug-in).
#include <chrono>
#include <cstdlib>
#include <iostream>

#include "quality/corpus_sources.h"
#include "queryd/corpus_source_reader.h"

inline void ReadCorpusSourcesFromEnvironment() {
    const char* file = std::getenv("QIMING_POEMS_DB");
    if (file == nullptr || *file == '\0')
        return;
    qiming::quality::UseCorpusSources(
        [path = QString::fromLocal8Bit(file)] { return qiming::queryd::ReadCorpusSources(path); });
    const auto start = std::chrono::steady_clock::now();
    const auto index = qiming::quality::CorpusSources();
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    if (index == nullptr)
        std::cerr << "corpus sources: " << file << " holds no source index\n";
    else
        std::cerr << "corpus sources: " << index->PairCount() << " pairs, " << index->LineCount() << " lines from "
                  << file << ", read in " << took.count() << " ms\n";
}
