#include "cli/verdict_source.h"

#include "cli/data_folder_access.h"
#include "data/local_database.h"
#include "data/numerology_texts.h"

namespace qiming::cli {

const core::ThreeTalentsTable& VerdictSource(CliContext& context) {
    // Read once from the data folder's database; without a database the table is empty
    // and scores carry no three-talents penalty.
    static const core::ThreeTalentsTable verdicts = [&context] {
        data::LocalDatabase database;
        database.OpenDatabase(CliDatabasePath(context));
        return data::LoadThreeTalentsTable(database);
    }();
    return verdicts;
}

}  // namespace qiming::cli
