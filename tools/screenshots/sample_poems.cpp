#include "sample_poems.h"

#include <QDir>
#include <QFile>

#include "queryd/poem_database_writer.h"
#include "queryd/service_endpoint.h"

namespace qiming::tools {

QString WithSamplePoems(const QString& dataFolder) {
    const QString path = QDir(dataFolder).filePath(queryd::kPoemsFileName);
    if (QFile::exists(path))
        return dataFolder;
    queryd::PoemDatabaseWriter poems(path);
    const qint64 wangwei = poems.PoetId(6, QStringLiteral("王维"));
    const qint64 libai = poems.PoetId(6, QStringLiteral("李白"));
    poems.AddPoem(6, wangwei, QStringLiteral("山居秋暝"),
                  QStringLiteral("空山新雨后，天气晚来秋。<br>明月松间照，清泉石上流。<br>"
                                 "竹喧归浣女，莲动下渔舟。<br>随意春芳歇，王孙自可留。"));
    poems.AddPoem(6, libai, QStringLiteral("静夜思"),
                  QStringLiteral("床前明月光，疑是地上霜。<br>举头望明月，低头思故乡。"));
    poems.Finish();
    return dataFolder;
}

}  // namespace qiming::tools
