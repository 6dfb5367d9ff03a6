#include "fortune/fortune_tables.h"

#include <QFile>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <map>

namespace qiming::fortune {

namespace {

using Row = std::vector<std::string>;

// The rows of a built-in table: comment lines (#) and the header line are skipped.
std::vector<Row> TableRows(const char* name) {
    QFile file(QStringLiteral(":/fortune/") + QString::fromLatin1(name));
    std::vector<Row> rows;
    if (!file.open(QIODevice::ReadOnly))
        return rows;
    bool headerSeen = false;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        if (line.startsWith(QLatin1Char('#')))
            continue;
        if (!headerSeen) {
            headerSeen = true;
            continue;
        }
        Row row;
        for (const QString& field : line.split(QLatin1Char('\t')))
            row.push_back(field.toStdString());
        rows.push_back(std::move(row));
    }
    return rows;
}

const std::string& Field(const Row& row, std::size_t index) {
    static const std::string none;
    return index < row.size() ? row[index] : none;
}

int Number(const std::string& text) { return QString::fromStdString(text).toInt(); }

struct PairTable {
    std::vector<std::string> names;  // first column, in table order
    std::map<std::pair<std::string, std::string>, PairReading> pairs;
};

// Columns: a, b, [relation,] verdict, score, text.
PairTable ReadPairTable(const char* name, bool withRelation) {
    PairTable table;
    const std::size_t first = withRelation ? 3 : 2;
    for (const Row& row : TableRows(name)) {
        if (std::find(table.names.begin(), table.names.end(), Field(row, 0)) == table.names.end())
            table.names.push_back(Field(row, 0));
        table.pairs[{Field(row, 0), Field(row, 1)}] = {withRelation ? Field(row, 2) : std::string(), Field(row, first),
                                                       Number(Field(row, first + 1)), Field(row, first + 2)};
    }
    return table;
}

const PairTable& Constellations() {
    static const PairTable table = ReadPairTable("constellation_pairs.tsv", false);
    return table;
}
const PairTable& Zodiac() {
    static const PairTable table = ReadPairTable("zodiac_pairs.tsv", true);
    return table;
}
const PairTable& BloodTypes() {
    static const PairTable table = ReadPairTable("blood_pairs.tsv", false);
    return table;
}

const PairReading* Find(const PairTable& table, std::string_view own, std::string_view partner) {
    const auto found = table.pairs.find({std::string(own), std::string(partner)});
    return found == table.pairs.end() ? nullptr : &found->second;
}

// Columns: god, grade or kind, [good_for, bad_for,] text.
std::vector<DayGodRow> ReadDayGods(const char* name, bool withAdvice) {
    std::vector<DayGodRow> gods;
    for (const Row& row : TableRows(name))
        gods.push_back(withAdvice ? DayGodRow{Field(row, 0), Field(row, 1), Field(row, 2), Field(row, 3), Field(row, 4)}
                                  : DayGodRow{Field(row, 0), Field(row, 1), {}, {}, Field(row, 2)});
    return gods;
}

}  // namespace

const std::vector<std::string>& ConstellationNames() { return Constellations().names; }
const std::vector<std::string>& AnimalNames() { return Zodiac().names; }
const std::vector<std::string>& BloodTypeNames() { return BloodTypes().names; }

const PairReading* ConstellationPair(std::string_view own, std::string_view partner) {
    return Find(Constellations(), own, partner);
}
const PairReading* ZodiacPair(std::string_view own, std::string_view partner) { return Find(Zodiac(), own, partner); }
const PairReading* BloodTypePair(std::string_view own, std::string_view partner) {
    return Find(BloodTypes(), own, partner);
}

const WhorlReading* WhorlCountReading(int whorls) {
    static const std::vector<WhorlReading> readings = [] {
        std::vector<WhorlReading> rows(11);
        for (const Row& row : TableRows("fingerprint.tsv"))
            if (const int count = Number(Field(row, 0)); count >= 0 && count <= 10)
                rows[static_cast<std::size_t>(count)] = {Field(row, 1), Field(row, 2)};
        return rows;
    }();
    return whorls >= 0 && whorls <= 10 ? &readings[static_cast<std::size_t>(whorls)] : nullptr;
}

const std::vector<FingerReading>& FingerReadings() {
    static const std::vector<FingerReading> fingers = [] {
        std::vector<FingerReading> rows;
        for (const Row& row : TableRows("fingerprint_fingers.tsv"))
            rows.push_back({Field(row, 0), Field(row, 1), Field(row, 2)});
        return rows;
    }();
    return fingers;
}

const std::vector<DayGodRow>& JianchuGods() {
    static const std::vector<DayGodRow> gods = ReadDayGods("jianchu.tsv", true);
    return gods;
}

const std::vector<DayGodRow>& YellowPathGods() {
    static const std::vector<DayGodRow> gods = ReadDayGods("huangdao.tsv", false);
    return gods;
}

const YearRelationRow* YearRelation(std::string_view relation) {
    static const std::vector<YearRelationRow> relations = [] {
        std::vector<YearRelationRow> rows;
        for (const Row& row : TableRows("tai_sui_relations.tsv"))
            rows.push_back({Field(row, 0), Field(row, 1), Field(row, 2)});
        return rows;
    }();
    const auto found = std::find_if(relations.begin(), relations.end(),
                                    [relation](const YearRelationRow& row) { return row.relation == relation; });
    return found == relations.end() ? nullptr : &*found;
}

std::string AnimalTrait(int animal) {
    static const std::vector<Row> traits = TableRows("zodiac_traits.tsv");
    return animal >= 0 && animal < static_cast<int>(traits.size()) ? Field(traits[static_cast<std::size_t>(animal)], 1)
                                                                   : std::string();
}

}  // namespace qiming::fortune
