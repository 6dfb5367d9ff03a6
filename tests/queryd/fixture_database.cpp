#include "fixture_database.h"

#include "queryd/poem_database_writer.h"

namespace qiming::queryd::testing {

bool WriteFixtureDatabase(const QString& path) {
    PoemDatabaseWriter writer(path);
    const qint64 liBai = writer.PoetId(6, QStringLiteral("李白"));
    const qint64 duFu = writer.PoetId(6, QStringLiteral("杜甫"));
    const qint64 suShi = writer.PoetId(7, QStringLiteral("苏轼"));
    const qint64 maoPang = writer.PoetId(7, QStringLiteral("毛滂"));
    return writer.IsOpen() &&
           writer.AddPoem(6, liBai, QStringLiteral("静夜思"),
                          QStringLiteral("床前明月光，疑是地上霜。<br>举头望明月，低头思故乡。")) &&
           writer.AddPoem(6, liBai, QStringLiteral("独坐敬亭山"),
                          QStringLiteral("众鸟高飞尽，孤云独去闲。<br>相看两不厌，只有敬亭山。")) &&
           writer.AddPoem(6, duFu, QStringLiteral("春夜喜雨"), QStringLiteral("好雨知时节，当春乃发生。")) &&
           writer.AddPoem(6, duFu, QStringLiteral("O'Brien's 石"), QStringLiteral("山中石在")) &&
           writer.AddPoem(7, maoPang, QStringLiteral("水调歌头"), QStringLiteral("九金增宋重，八玉变秦余。")) &&
           writer.AddPoem(7, suShi, QStringLiteral("水调歌头"), QStringLiteral("明月几时有？把酒问青天。")) &&
           writer.AddPoem(7, suShi, QStringLiteral("水调歌头"), QStringLiteral("落日绣帘卷，亭下水连空。")) &&
           writer.SetNotice(QStringLiteral("gonggao3"), QStringLiteral("4.1")) &&
           writer.SetNotice(QStringLiteral("gonggao4"), kFixtureHomePage) && writer.Finish();
}

}  // namespace qiming::queryd::testing
