#pragma once
// Reads the whole corpus's classical-source index (tables source_line and source_pair, which
// qiming-import-poems writes) from poems.db, for quality::FindSource.
#include <QString>

#include <memory>

#include "quality/corpus_sources.h"

namespace qiming::queryd {

// nullptr when the file is missing or unreadable, or was imported before the index existed.
std::shared_ptr<const quality::CorpusSourceIndex> ReadCorpusSources(const QString& poemsFile);

// Hands quality the index of the data folder's poems.db (else the installed copy's), to be
// read on the first lookup that needs it, not now.
void UseCorpusSourcesOf(const QString& dataFolder);

}  // namespace qiming::queryd
