#pragma once
// What the importer writes about its progress. On a terminal: one line redrawn in place
// after every file, cut to the terminal's width so that it never wraps, and wiped after
// the last file (the summary takes its place). In a log: a plain line every
// kLogEveryFiles files or kLogEveryMs milliseconds, whichever comes first; never a
// carriage return or a control sequence.
#include <QString>

#include "import-poems/poem_importer.h"

namespace qiming::import_poems {

class ProgressLine {
public:
    static constexpr int kLogEveryFiles = 250;
    static constexpr qint64 kLogEveryMs = 5000;

    // `columns`: the terminal's width; 0 when the output is not a terminal.
    explicit ProgressLine(int columns) : columns_(columns) {}

    // The text to write after this file (empty: nothing), `elapsedMs` after the start.
    QString Next(const ImportProgress& progress, qint64 elapsedMs);

private:
    QString Redraw(const ImportProgress& progress) const;
    QString LogLine(const ImportProgress& progress, qint64 elapsedMs);

    int columns_;
    int loggedFile_ = 0;
    qint64 loggedMs_ = 0;
};

// The longest start of `text` that takes at most `columns` terminal columns; East Asian
// wide characters (Chinese, full-width forms) take two.
QString FitToColumns(const QString& text, int columns);

}  // namespace qiming::import_poems
