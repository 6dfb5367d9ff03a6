#pragma once
// What the program says when it has no poem database, and how the user gets one: the one
// place that knows it, for the window and for qiming-cli alike. An installed program gets
// its poems from the qiming-poems package; a program run from its build tree has them
// built by scripts/build-poems.sh.
#include <QString>

#include <optional>
#include <string>
#include <string_view>

namespace qiming::queryd {

// The Debian package that installs poems.db beside the program's read-only data.
inline constexpr std::string_view kPoemsPackage = "qiming-poems";

struct MissingPoems {
    QString path;     // where the program looked for poems.db
    bool present;     // a file is there, but it is not a poem database the program can read
    QString command;  // what gets the poems: the package to install or the script to run
    bool buildTree;   // the program runs from its build tree (the command is the script)
};

// Why the program whose executable lies in `executableDir` has no poem database for the
// data folder `dataFolder` (the folder's own poems.db, else the installed one; from a build
// folder always the folder's own), and the remedy; std::nullopt when it has a usable one.
std::optional<MissingPoems> FindMissingPoems(const QString& dataFolder, const QString& executableDir);

// The same for the running program and its data folder.
std::optional<MissingPoems> FindMissingPoems(const QString& dataFolder);

// The window's text, beginning "诗词库没有找到".
QString MissingPoemsText(const MissingPoems& missing);

// The command line's message (English, one line).
std::string MissingPoemsMessage(const MissingPoems& missing);

}  // namespace qiming::queryd
