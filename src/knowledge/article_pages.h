#pragma once
// The article pages: article n carries title n and its text, with the tables it asks for
// built from the program's own data.
#include <QString>

#include <optional>

namespace qiming::knowledge {

// The page of article `number` (1 to kKnowledgeTitleCount); nothing for other numbers.
std::optional<QString> ArticlePage(int number);

}  // namespace qiming::knowledge
