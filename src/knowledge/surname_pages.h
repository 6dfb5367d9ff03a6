#pragma once
// The two surname pages of the knowledge site: the origins of the common family names and
// the classic surname list with pinyin.
#include <QString>

namespace qiming::knowledge {

QString SurnameOriginsPage();
QString SurnameListPage();

}  // namespace qiming::knowledge
