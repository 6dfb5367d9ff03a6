#pragma once
// Read-only access to the poem database poems.db (tables zuo, poem, sys). The service's
// request threads each get their own connection, opened on first use, because a Qt SQL
// connection belongs to the thread that opened it.
#include <QString>

#include <cstdint>
#include <vector>

#include "queryd/statement_whitelist.h"

namespace qiming::queryd {

// Rows the poem-text statement returns at most: a title pattern such as "%%" would
// otherwise send every poem of the database in one reply.
inline constexpr int kMaxPoemTextRows = 100;
// Rows the poems-with-character statement returns at most (a common character is in a
// large share of the corpus; the acrostic needs only a few candidates).
inline constexpr int kMaxPoemsWithCharacterRows = 200;
// The poems-with-character statement gives one value per poem: poet, tab, title, tab,
// content.
inline constexpr char kPoemFieldSeparator = '\t';

class PoemDatabase {
public:
    explicit PoemDatabase(QString path);
    PoemDatabase(const PoemDatabase&) = delete;
    PoemDatabase& operator=(const PoemDatabase&) = delete;

    const QString& Path() const { return path_; }

    // Whether the file opens read-only and holds the three tables (checked on the calling
    // thread).
    bool IsUsable() const;

    // The selected values in the order of the rows; empty on any database error.
    std::vector<QString> Select(const PoemQuery& query) const;

private:
    QString path_;
    std::uint64_t id_;
};

}  // namespace qiming::queryd
