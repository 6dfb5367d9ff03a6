#pragma once
// The statements the query service answers. The service never runs the text it receives:
// a statement is matched, as a whole, against the shapes the client sends, and the values
// taken from it are bound into the service's own prepared statements.
#include <QString>

#include <optional>
#include <string_view>

namespace qiming::queryd {

enum class QueryShape {
    PoetNames,          // select zuo from zuo where  n_id=D
    PoetIds,            // select z_id from zuo where  n_id=D
    PoetTitles,         // select title from poem where id1= D and  id2= P
    PoetTitleNumbers,   // select id from poem where id1= D and  id2= P       (the same rows' numbers)
    NumberedPoemText,   // select content from poem where id= N               (N a poem's number)
    PoemText,           // select content from poem where  title like '%T%'   (quotes in T doubled)
    PoetPoemText,       // select content from poem where id2= P and title='T'  (quotes in T doubled)
    Notice,             // select zhuangtai from sys where gongneng='K'
    PoemsWithCharacter  // select zuo,title,content from poem where  content like '%C%'   (C one character)
};

struct PoemQuery {
    QueryShape shape;
    qint64 dynasty = 0;
    qint64 poetId = 0;
    qint64 number = 0;  // a poem's own number (its row in the poem table)
    QString text;       // the title T (quotes undoubled), the notice key K or the character C
};

// The query a GBK statement stands for, or std::nullopt when it is not exactly one of
// the shapes above.
std::optional<PoemQuery> MatchStatement(std::string_view gbkStatement);

// A short name of a shape, for the service's log.
std::string_view ShapeName(QueryShape shape);

}  // namespace qiming::queryd
