#include "import-poems/progress_line.h"

#include <array>

namespace qiming::import_poems {

namespace {

struct CodeRange {
    char32_t first;
    char32_t last;
};

// The East Asian wide and full-width blocks a corpus path or count can hold.
constexpr std::array kWideRanges = {
    CodeRange{0x1100, 0x115F}, CodeRange{0x2E80, 0x303E}, CodeRange{0x3041, 0x33FF}, CodeRange{0x3400, 0x4DBF},
    CodeRange{0x4E00, 0x9FFF}, CodeRange{0xA000, 0xA4CF}, CodeRange{0xAC00, 0xD7A3}, CodeRange{0xF900, 0xFAFF},
    CodeRange{0xFE30, 0xFE4F}, CodeRange{0xFF00, 0xFF60}, CodeRange{0xFFE0, 0xFFE6}, CodeRange{0x20000, 0x3FFFD},
};

int Columns(char32_t codePoint) {
    for (const CodeRange& range : kWideRanges)
        if (codePoint >= range.first && codePoint <= range.last)
            return 2;
    return 1;
}

const QString kWipeLine = QStringLiteral("\r\x1b[K");

}  // namespace

QString FitToColumns(const QString& text, int columns) {
    int used = 0;
    qsizetype end = 0;
    while (end < text.size()) {
        const bool pair = text[end].isHighSurrogate() && end + 1 < text.size() && text[end + 1].isLowSurrogate();
        const char32_t codePoint = pair ? QChar::surrogateToUcs4(text[end], text[end + 1]) : text[end].unicode();
        used += Columns(codePoint);
        if (used > columns)
            break;
        end += pair ? 2 : 1;
    }
    return text.left(end);
}

QString ProgressLine::Next(const ImportProgress& progress, qint64 elapsedMs) {
    return columns_ > 0 ? Redraw(progress) : LogLine(progress, elapsedMs);
}

QString ProgressLine::Redraw(const ImportProgress& progress) const {
    if (progress.fileIndex == progress.fileCount)
        return kWipeLine;
    const QString line = QStringLiteral("[%1/%2] %3 poems  %4")
                             .arg(progress.fileIndex)
                             .arg(progress.fileCount)
                             .arg(progress.poems)
                             .arg(progress.relativePath);
    // The last column stays free: writing into it makes some terminals wrap.
    return kWipeLine + FitToColumns(line, columns_ - 1);
}

QString ProgressLine::LogLine(const ImportProgress& progress, qint64 elapsedMs) {
    if (progress.fileIndex == progress.fileCount ||
        (progress.fileIndex - loggedFile_ < kLogEveryFiles && elapsedMs - loggedMs_ < kLogEveryMs))
        return {};
    loggedFile_ = progress.fileIndex;
    loggedMs_ = elapsedMs;
    return QStringLiteral("qiming-import-poems: %1/%2 files, %3 poems, %4 s\n")
        .arg(progress.fileIndex)
        .arg(progress.fileCount)
        .arg(progress.poems)
        .arg(elapsedMs / 1000);
}

}  // namespace qiming::import_poems
