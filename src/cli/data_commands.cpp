// qiming-cli favourites: the favourite names stored in the data folder's database.
#include <iostream>

#include "cli/cli_command.h"
#include "cli/data_folder_access.h"
#include "data/favourites_store.h"
#include "data/local_database.h"

namespace qiming::cli {

namespace {

constexpr std::string_view kFavouritesUsage = "favourites list | add NAME | delete NAME | clear";

[[noreturn]] void FavouritesUsage() { throw UsageError{"usage: qiming-cli " + std::string(kFavouritesUsage)}; }

// A name argument as stored: valid UTF-8 that GBK can represent, not empty.
QString NameArgument(const std::vector<std::string>& args) {
    if (args.size() != 2 || args[1].empty())
        FavouritesUsage();
    ArgumentToGbk(args[1]);
    return QString::fromStdString(args[1]);
}

int Failed(std::string_view action, const data::FavouritesStore& store, const data::LocalDatabase& database) {
    const QString reason = !store.EngineError().isEmpty() ? store.EngineError() : database.EngineError();
    std::cerr << "qiming-cli: favourites " << action << " failed: " << reason.toStdString() << '\n';
    return 1;
}

int RunFavourites(CliContext& context, const std::vector<std::string>& args) {
    if (args.empty())
        FavouritesUsage();
    const std::string& action = args.front();
    if (action != "list" && action != "add" && action != "delete" && action != "clear")
        FavouritesUsage();
    if ((action == "list" || action == "clear") && args.size() != 1)
        FavouritesUsage();
    const QString name = action == "add" || action == "delete" ? NameArgument(args) : QString();

    data::LocalDatabase database;
    data::FavouritesStore store(database);
    // Listing only reads, so it works in a read-only data folder.
    const QString path = CliDatabasePath(context);
    if (!(action == "list" ? database.OpenDatabaseReadOnly(path) : database.OpenDatabase(path)))
        return Failed(action, store, database);
    if (action == "list") {
        const QStringList names = store.List();
        if (!store.EngineError().isEmpty())
            return Failed(action, store, database);
        for (const QString& stored : names)
            context.out << stored.toStdString() << '\n';
        return 0;
    }
    const bool done = action == "add" ? store.Add(name) : action == "delete" ? store.Delete(name) : store.Clear();
    return done ? 0 : Failed(action, store, database);
}

}  // namespace

std::vector<CliCommand> DataCommands() {
    return {
        {"favourites", kFavouritesUsage, RunFavourites, "list, add, delete or clear the favourites of the data folder"},
    };
}

}  // namespace qiming::cli
