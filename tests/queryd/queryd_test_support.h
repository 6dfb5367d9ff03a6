#pragma once
// Shared by the query-service tests: the key list they scramble with and reply reading.
#include <QString>
#include <QStringList>

#include <string>

#include "core/text.h"
#include "gbk_test_text.h"
#include "remote/reply_rows.h"

namespace queryd_test {

inline constexpr char kKeys[] = "17,42,08,63,25,91";

// The values of a reply, as UTF-8 texts.
inline QStringList Rows(const std::string& reply) {
    QStringList rows;
    for (const auto& row : qiming::remote::SplitReplyRows(reply))
        rows << QString::fromStdString(qiming::core::GbkToUtf8(row));
    return rows;
}

}  // namespace queryd_test
