#pragma once
// The text export of the pick box: GBK (the program's own files) or UTF-8 (what a Linux
// editor expects), chosen in the save dialog by its file-type filter and remembered in
// the settings file by a name.
#include <QString>
#include <QStringList>

#include <optional>
#include <string>

namespace qiming::generation {

enum class TextEncoding { Gbk, Utf8 };

// The save dialog's filters, GBK first.
QStringList TextExportFilters();
QString FilterOf(TextEncoding encoding);
// The encoding of a filter of TextExportFilters(); GBK for any other text.
TextEncoding EncodingOfFilter(const QString& filter);

// The name stored in the settings file ("GBK", "UTF-8") and back; nothing for another text.
QString EncodingName(TextEncoding encoding);
std::optional<TextEncoding> EncodingNamed(const QString& name);

// The bytes of `text` in the encoding; characters GBK cannot hold are left out.
std::string EncodeExportText(const QString& text, TextEncoding encoding);

}  // namespace qiming::generation
