#pragma once
// The poem collection of the query service as the poetry page and the command line browse
// it: the statements of each step and their replies turned into rows. Texts are GBK.
#include <QObject>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qiming::remote {

// The raw reply of a select statement, or std::nullopt when the service could not be
// reached or refused the statement.
using SelectHandler = std::function<void(std::optional<std::string>)>;

// What answers select statements: the query service, or a recording stand-in in tests.
// `done` runs on the context's thread and never after the context is gone.
class SelectRunner {
public:
    virtual ~SelectRunner() = default;
    virtual void Select(std::string_view table, std::string_view fields, std::string_view condition, QObject* context,
                        SelectHandler done) = 0;
};

// The dynasties of the collection by their number (poem.id1), 1 to kDynastyCount; texts are
// UTF-8. A number outside that range reads as the last one, 不详.
inline constexpr int kDynastyCount = 14;
std::string_view DynastyName(int number);

struct PoetRow {
    std::string id;    // 编号: the poet identifier
    std::string name;  // 诗人
};

// One row per poet name of the names reply, with the identifier of the same piece of the
// identifiers reply (empty when that reply has fewer pieces). The piece before the first
// row marker is no row.
std::vector<PoetRow> PoetRows(std::string_view namesReply, std::string_view idsReply);

struct TitleRow {
    std::string title;   // 诗词标题
    std::string number;  // the poem's own number; empty when the service gave none
};

// One row per title of the titles reply, with the number of the same piece of the numbers
// reply (the same condition with the field "id"); the list numbers the rows from 1.
std::vector<TitleRow> TitleRows(std::string_view titlesReply, std::string_view numbersReply);

// A step's rows, or std::nullopt when the service failed.
template <typename T>
using CatalogHandler = std::function<void(std::optional<T>)>;

class PoemCatalog {
public:
    explicit PoemCatalog(SelectRunner& runner) : runner_(runner) {}

    // The poets of a dynasty (1 to 14): two statements of the same condition, names and
    // identifiers paired by position.
    void Poets(int dynasty, QObject* context, CatalogHandler<std::vector<PoetRow>> done);
    // The titles of a poet of a dynasty with each poem's number: two statements of the same
    // condition, paired by position (a service that gives no numbers leaves them empty). No
    // rows, and nothing sent, when the poet identifier is not a whole number.
    void Titles(int dynasty, std::string_view poetId, QObject* context, CatalogHandler<std::vector<TitleRow>> done);
    // The text of the poem of that number; the empty text when there is none, or when the
    // number is not a whole number (then nothing is sent).
    void NumberedPoemText(std::string_view number, QObject* context, CatalogHandler<std::string> done);
    // The text of the first poem of exactly that title by that poet; with an empty poet
    // identifier the first poem whose title contains the title (for services and callers
    // that know only the title). The empty text when there is none.
    void PoemText(std::string_view title, std::string_view poetId, QObject* context, CatalogHandler<std::string> done);
    // The poem of a row of a poet's titles: by its number, or, from a service that gave no
    // numbers, by its title and the poet.
    void PoemOfRow(const TitleRow& row, std::string_view poetId, QObject* context, CatalogHandler<std::string> done);

private:
    SelectRunner& runner_;
};

}  // namespace qiming::remote
