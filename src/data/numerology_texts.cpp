#include "data/numerology_texts.h"

#include <utility>

#include "core/text.h"
#include "data/database_schema.h"
#include "data/html_breaks.h"
#include "data/recordset.h"
#include "qtgbk/gbk_qstring.h"

#include "data/numerology_seed.h"
#include "data/table_rows.h"

namespace qiming::data {

namespace {

// The record at the cursor of an SC recordset.
core::ThreeTalentsRecord CurrentThreeTalentsRecord(const Recordset& records) {
    return {
        qtgbk::ToGbk(records.ReadField(1)),
        qtgbk::ToGbk(records.ReadField(2)),
        qtgbk::ToGbk(ReplaceHtmlBreaks(records.ReadField(3), BreakField::ThreeTalentsExplanation)),
    };
}

void ReportError(const Recordset& records, QString* engineError) {
    if (engineError)
        *engineError = records.EngineError();
}

// Keeps the first of several errors.
void KeepFirstError(const QString& error, QString* engineError) {
    if (engineError && engineError->isEmpty())
        *engineError = error;
}

}  // namespace

core::ThreeTalentsRecord LookupThreeTalents(LocalDatabase& database, std::string_view gbkKey, QString* engineError) {
    Recordset records(QStringLiteral("记录集2"));
    records.BindRecordset(database);
    const auto key = core::TryGbkToUtf8(gbkKey);
    records.OpenQuery(QStringLiteral("SELECT * FROM SC WHERE title = ?"),
                      {key ? QString::fromStdString(*key) : QString()});
    ReportError(records, engineError);
    return CurrentThreeTalentsRecord(records);
}

core::ThreeTalentsTable LoadThreeTalentsTable(LocalDatabase& database, QString* engineError) {
    Recordset records(QStringLiteral("记录集2"));
    records.BindRecordset(database);
    records.OpenTable(kThreeTalentsTable);
    ReportError(records, engineError);
    core::ThreeTalentsTable table;
    for (records.MoveFirst(); !records.AtEnd(); records.MoveNext())
        table.Set(qtgbk::ToGbk(records.ReadField(0)), CurrentThreeTalentsRecord(records));
    return table;
}

core::ThreeTalentsTable CompiledThreeTalentsTable() {
    const std::string_view seed = ThreeTalentsSeedText();
    core::ThreeTalentsTable table;
    const auto rows = ParseTableRows(QString::fromUtf8(seed.data(), qsizetype(seed.size())));
    for (const QStringList& row : rows ? *rows : QList<QStringList>{})
        table.Set(qtgbk::ToGbk(row[0]), {qtgbk::ToGbk(row[1]), qtgbk::ToGbk(row[2]),
                                         qtgbk::ToGbk(ReplaceHtmlBreaks(row[3], BreakField::ThreeTalentsExplanation))});
    return table;
}

std::string ReadNumberText(LocalDatabase& database, int number, NumberField field, QString* engineError) {
    Recordset records(QStringLiteral("记录集1"));
    records.BindRecordset(database);
    records.OpenQuery(QStringLiteral("SELECT * FROM N81 WHERE num = ?"), {QString::number(number)});
    ReportError(records, engineError);
    const BreakField breaks = field == NumberField::Summary ? BreakField::NumberSummary : BreakField::NumberDetail;
    return qtgbk::ToGbk(ReplaceHtmlBreaks(records.ReadField(static_cast<int>(field)), breaks));
}

NumberTexts ReadNumberTexts(LocalDatabase& database, int number, QString* engineError) {
    static const std::pair<NumberField, std::string NumberTexts::*> fields[] = {
        {NumberField::Summary, &NumberTexts::summary},
        {NumberField::Verdict, &NumberTexts::verdict},
        {NumberField::Foundation, &NumberTexts::foundation},
        {NumberField::Meaning, &NumberTexts::meaning},
    };
    if (engineError)
        engineError->clear();
    NumberTexts texts;
    for (const auto& [field, text] : fields) {
        QString error;
        texts.*text = ReadNumberText(database, number, field, &error);
        KeepFirstError(error, engineError);
    }
    return texts;
}

}  // namespace qiming::data
