#pragma once
// The one edge between Qt's texts and the program's GBK bytes: windows, item models,
// regular expressions and the databases hand QString over here and get GBK back.
#include <QString>

#include <string>
#include <string_view>

#include "core/text.h"

namespace qiming::qtgbk {

inline std::string ToGbk(const QString& text) { return core::Utf8ToGbk(text.toStdString()); }

inline QString FromGbk(std::string_view gbk) { return QString::fromStdString(core::GbkToUtf8(gbk)); }

}  // namespace qiming::qtgbk
