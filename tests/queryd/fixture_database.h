#pragma once
// A poem database of a few rows for the service's tests.
#include <QString>

namespace qiming::queryd::testing {

// Dynasty 6: poets 1 李白 and 2 杜甫; dynasty 7: poets 3 苏轼 and 4 毛滂. 李白 has 静夜思 and
// 独坐敬亭山; 毛滂 has a 水调歌头 and 苏轼 two (毛滂's stored first, then 苏轼's 明月几时有 and
// 落日绣帘卷); one poem is titled "O'Brien's 石". The poems are numbered 1 to 7 in that order
// (静夜思 1, 独坐敬亭山 2, 春夜喜雨 3, O'Brien's 石 4, the 水调歌头 5, 6 and 7). sys: gonggao3 = 4.1, gonggao4 = the
// home page below.
bool WriteFixtureDatabase(const QString& path);

inline const QString kFixtureHomePage = QStringLiteral("http://127.0.0.1/home");

}  // namespace qiming::queryd::testing
