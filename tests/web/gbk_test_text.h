#pragma once
// Test shorthands: GBK text from a UTF-8 literal, and bytes for exact comparisons.
#include <QByteArray>

#include <string>
#include <string_view>

#include "core/text.h"

inline std::string G(std::string_view utf8) { return qiming::core::Utf8ToGbk(utf8); }

inline QByteArray B(std::string_view bytes) {
    return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
}
