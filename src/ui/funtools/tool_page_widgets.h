#pragma once
// Texts of the fun tools' inner pages as their text boxes show them.
#include <QString>

#include <string_view>

namespace qiming::ui {

// UTF-8 text with "\r\n" line breaks as a text box shows it, with "\n" breaks.
QString ShownLines(std::string_view utf8);

}  // namespace qiming::ui
