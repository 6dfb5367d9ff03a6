// Test helper: adds one favourite to the database given on the command line, prints
// "saved" once the store reports success, then waits to be killed.
//   favourite_adder DATABASE NAME
#include <QCoreApplication>

#include <cstdio>
#include <thread>

#include "data/favourites_store.h"
#include "data/local_database.h"

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    const QStringList args = application.arguments();
    if (args.size() != 3)
        return 2;
    qiming::data::LocalDatabase database;
    qiming::data::FavouritesStore store(database);
    if (!database.OpenDatabase(args[1]) || !store.Add(args[2]))
        return 1;
    std::puts("saved");
    std::fflush(stdout);
    for (;;)
        std::this_thread::sleep_for(std::chrono::seconds(1));
}
