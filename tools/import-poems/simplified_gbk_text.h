#pragma once
// Turns corpus text into what the poem database stores: Simplified Chinese (OpenCC,
// traditional to simplified) that GBK can hold. A character GBK cannot hold becomes "□";
// the rest of the text is kept as it is.
#include <QString>

#include <memory>
#include <string_view>

namespace opencc {
class SimpleConverter;
}

namespace qiming::import_poems {

// Stands in for a character that GBK cannot hold.
inline const QString kMissingCharacter = QStringLiteral("□");

class SimplifiedGbkText {
public:
    SimplifiedGbkText();
    ~SimplifiedGbkText();
    SimplifiedGbkText(const SimplifiedGbkText&) = delete;
    SimplifiedGbkText& operator=(const SimplifiedGbkText&) = delete;

    QString operator()(std::string_view utf8) const;

private:
    std::unique_ptr<opencc::SimpleConverter> converter_;
};

// Replaces every character of a Unicode text that GBK cannot hold by kMissingCharacter.
QString FitToGbk(const QString& text);

}  // namespace qiming::import_poems
