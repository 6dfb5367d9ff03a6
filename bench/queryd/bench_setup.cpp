// queryd_bench_setup DB_FILE BODIES_DIR KEY_LIST
// Writes a generated poem database about the size of the real one (唐 3600 poets, 宋 9700,
// 200 in each other dynasty, 20 poems each) and two request bodies for the load test:
// poets.body (the poets of 唐) and titles.body (the titles of one 唐 poet), scrambled
// with the key list behind a time prefix of the current time of day.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTime>

#include <iostream>

#include "queryd/poem_database_writer.h"
#include "remote/scrambler.h"
#include "remote/statements.h"
#include "remote/time_prefix.h"

namespace {

constexpr int kDynasties = 14;
constexpr int kTang = 6;
constexpr int kPoemsPerPoet = 20;
const QString kNameCharacters = QStringLiteral("李王张刘陈杨赵黄周吴徐孙胡朱高林何郭马罗白甫维居易商隐牧之轼游");

int PoetsOf(int dynasty) { return dynasty == kTang ? 3600 : dynasty == 7 ? 9700 : 200; }

// The identifier of a poet in the middle of the 唐 poets (identifiers count on across dynasties).
std::string TangPoetId() {
    int before = 0;
    for (int dynasty = 1; dynasty < kTang; ++dynasty)
        before += PoetsOf(dynasty);
    return std::to_string(before + PoetsOf(kTang) / 2);
}

QString PoetName(int index) {
    const int n = static_cast<int>(kNameCharacters.size());
    return QString(kNameCharacters[index % n]) + kNameCharacters[(index / n) % n] +
           kNameCharacters[(index / n / n) % n];
}

bool WriteDatabase(const QString& path) {
    qiming::queryd::PoemDatabaseWriter writer(path);
    int poetIndex = 0;
    for (int dynasty = 1; dynasty <= kDynasties && writer.IsOpen(); ++dynasty)
        for (int p = 0; p < PoetsOf(dynasty); ++p, ++poetIndex) {
            const qint64 poet = writer.PoetId(dynasty, PoetName(poetIndex) + QString::number(poetIndex));
            for (int k = 0; k < kPoemsPerPoet; ++k)
                writer.AddPoem(dynasty, poet, QStringLiteral("无题 其%1").arg(k + 1),
                               QStringLiteral("春眠不觉晓，处处闻啼鸟。<br>夜来风雨声，花落知多少。"));
        }
    writer.SetNotice(QStringLiteral("gonggao3"), QStringLiteral("4.1"));
    return writer.Finish();
}

bool WriteBody(const QString& path, const std::string& statement, const std::string& keyList) {
    const std::string body =
        "AC=" + qiming::remote::ScrambleText("2", keyList) +
        "&SQL=" + qiming::remote::ScrambleText(qiming::remote::TimePrefixOf(QTime::currentTime()) + statement, keyList);
    QFile file(path);
    return file.open(QIODevice::WriteOnly) &&
           file.write(body.data(), static_cast<qint64>(body.size())) == qint64(body.size());
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 4) {
        std::cerr << "usage: queryd_bench_setup DB_FILE BODIES_DIR KEY_LIST\n";
        return 2;
    }
    const QString db = QString::fromLocal8Bit(argv[1]);
    const QDir bodies(QString::fromLocal8Bit(argv[2]));
    const std::string keyList = argv[3];
    using namespace qiming::remote;
    const std::string poets = SelectStatement("zuo", "zuo", DynastyCondition(kTang));
    const std::string titles = SelectStatement("poem", "title", *PoetTitlesCondition(kTang, TangPoetId()));
    if (!WriteDatabase(db) || !WriteBody(bodies.filePath(QStringLiteral("poets.body")), poets, keyList) ||
        !WriteBody(bodies.filePath(QStringLiteral("titles.body")), titles, keyList)) {
        std::cerr << "queryd_bench_setup: cannot write " << argv[1] << " or the bodies\n";
        return 1;
    }
    return 0;
}
