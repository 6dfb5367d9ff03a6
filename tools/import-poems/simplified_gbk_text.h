#pragma once
// Turns corpus text into what the poem database stores: Simplified Chinese (OpenCC,
// traditional to simplified) that GBK can hold. A character GBK cannot hold becomes "□";
// the rest of the text is kept as it is.
#include <QString>

#include <QStringList>

#include <memory>
#include <string_view>
#include <vector>

#include "core/text.h"

namespace opencc {
class Converter;
}

namespace qiming::import_poems {

// Stands in for a character that GBK cannot hold.
inline const QString kMissingCharacter = QStringLiteral("□");

// Holds one OpenCC converter and one GBK encoder, neither safe to share: one object per
// thread.
class SimplifiedGbkText {
public:
    SimplifiedGbkText();
    ~SimplifiedGbkText();
    SimplifiedGbkText(const SimplifiedGbkText&) = delete;
    SimplifiedGbkText& operator=(const SimplifiedGbkText&) = delete;

    QString operator()(std::string_view utf8);
    // The same as converting each text alone, in fewer converter calls (each call has a
    // cost of its own beside the text's).
    QStringList operator()(const std::vector<std::string_view>& utf8Texts);

private:
    std::shared_ptr<opencc::Converter> converter_;
    core::Utf8ToGbkEncoder gbk_;
};

// Replaces every character of a Unicode text that GBK cannot hold by kMissingCharacter.
QString FitToGbk(const QString& text, core::Utf8ToGbkEncoder& gbk);
QString FitToGbk(const QString& text);

}  // namespace qiming::import_poems
