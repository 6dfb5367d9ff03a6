#pragma once
// Test shorthands: GBK text from UTF-8 literals and back, UTF-8 results as QString, bytes
// for exact comparisons, and characters and names from literals the test knows to be ones.
#include <QByteArray>
#include <QString>

#include <string>
#include <string_view>

#include "core/name.h"
#include "core/text.h"

inline std::string G(std::string_view utf8) { return qiming::core::Utf8ToGbk(utf8); }
inline std::string Gbk(const QString& utf8) { return qiming::core::Utf8ToGbk(utf8.toStdString()); }
inline QString Utf(const std::string& gbk) { return QString::fromStdString(qiming::core::GbkToUtf8(gbk)); }
inline QString Q(std::string_view utf8) { return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())); }

inline QByteArray B(std::string_view bytes) { return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())); }

inline qiming::core::Hanzi H(std::string_view utf8) { return qiming::core::Hanzi::FromUtf8(utf8).value(); }
inline qiming::core::Hanzi H(const char* utf8) { return H(std::string_view(utf8)); }
inline qiming::core::Hanzi H(const QString& utf8) { return H(utf8.toStdString()); }
inline qiming::core::Name N(std::string_view utf8) { return *qiming::core::ParseFullName(G(utf8)); }
inline qiming::core::Name N(const char* utf8) { return N(std::string_view(utf8)); }
inline qiming::core::Name N(const QString& utf8) { return N(utf8.toStdString()); }
