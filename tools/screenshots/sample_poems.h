#pragma once
// A small poem database for the screenshots, so that the poetry page has something to
// browse without the full corpus.
#include <QString>

namespace qiming::tools {

// Writes DATAFOLDER/poems.db with a few Tang poems when the folder has none; returns
// `dataFolder`.
QString WithSamplePoems(const QString& dataFolder);

}  // namespace qiming::tools
