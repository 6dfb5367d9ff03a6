#pragma once
// Test helpers: write expectations in UTF-8 and compare GBK results.
#include <QString>

#include <string>

#include "core/text.h"

inline std::string Gbk(const QString& utf8) { return qiming::core::Utf8ToGbk(utf8.toStdString()); }
inline QString Utf(const std::string& gbk) { return QString::fromStdString(qiming::core::GbkToUtf8(gbk)); }
