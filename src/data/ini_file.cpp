#include "data/ini_file.h"

#include <QFile>
#include <QSaveFile>

#include "core/text.h"

namespace qiming::data {

namespace {

bool IsComment(const QString& trimmed) {
    return trimmed.startsWith(QLatin1Char(';')) || trimmed.startsWith(QLatin1Char('#'));
}

// The name of a section header line ("[name]"), or a null text for any other line.
QString SectionName(const QString& text) {
    const QString trimmed = text.trimmed();
    const qsizetype close = trimmed.indexOf(QLatin1Char(']'));
    if (!trimmed.startsWith(QLatin1Char('[')) || close < 0)
        return {};
    return trimmed.mid(1, close - 1).trimmed();
}

// Splits "key = value" lines; false for comments, headers and lines without "=".
bool SplitKeyLine(const QString& text, QString& key, QString& value) {
    const QString trimmed = text.trimmed();
    const qsizetype equals = trimmed.indexOf(QLatin1Char('='));
    if (trimmed.isEmpty() || IsComment(trimmed) || trimmed.startsWith(QLatin1Char('[')) || equals <= 0)
        return false;
    key = trimmed.left(equals).trimmed();
    value = trimmed.mid(equals + 1).trimmed();
    return true;
}

bool SameName(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

}  // namespace

QString IniFile::Decode(const QByteArray& bytes) const {
    if (encoding_ == IniEncoding::Utf8)
        return QString::fromUtf8(bytes);
    const auto utf8 = core::TryGbkToUtf8(std::string_view(bytes.constData(), bytes.size()));
    return utf8 ? QString::fromStdString(*utf8) : QString();
}

bool IniFile::Encode(const QString& text, QByteArray& bytes) const {
    if (encoding_ == IniEncoding::Utf8) {
        bytes = text.toUtf8();
        return true;
    }
    const auto gbk = core::TryUtf8ToGbk(text.toStdString());
    if (!gbk)
        return false;
    bytes = QByteArray::fromStdString(*gbk);
    return true;
}

std::optional<IniFile::Document> IniFile::Load() const {
    Document document;
    QFile file(path_);
    if (!file.exists())
        return document;
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray content = file.readAll();
    if (content.isEmpty())
        return document;
    if (content.endsWith('\n'))
        content.chop(1);
    for (QByteArray bytes : content.split('\n')) {
        if (bytes.endsWith('\r')) {
            bytes.chop(1);
            document.lineEnd = "\r\n";
        }
        document.lines.push_back({bytes, Decode(bytes)});
    }
    return document;
}

IniFile::Location IniFile::Find(const Document& document, const QString& section, const QString& key) const {
    Location location;
    const int count = static_cast<int>(document.lines.size());
    for (int i = 0; i < count && location.sectionLine < 0; ++i) {
        const QString name = SectionName(document.lines[i].text);
        if (!name.isNull() && SameName(name, section))
            location.sectionLine = i;
    }
    if (location.sectionLine < 0)
        return location;
    location.insertAt = location.sectionLine + 1;
    for (int i = location.sectionLine + 1; i < count; ++i) {
        const QString& text = document.lines[i].text;
        if (!SectionName(text).isNull())
            break;
        QString lineKey;
        QString value;
        if (SplitKeyLine(text, lineKey, value) && SameName(lineKey, key)) {
            location.keyLine = i;
            return location;
        }
        if (!text.trimmed().isEmpty())
            location.insertAt = i + 1;
    }
    return location;
}

QString IniFile::Read(const QString& section, const QString& key) const {
    const std::optional<Document> document = Load();
    if (!document)
        return {};
    const Location location = Find(*document, section, key);
    return location.keyLine < 0 ? QString() : ValueOf(document->lines[location.keyLine]);
}

QString IniFile::ValueOf(const Line& keyLine) {
    QString key;
    QString value;
    SplitKeyLine(keyLine.text, key, value);
    return value;
}

bool IniFile::Write(const QString& section, const QString& key, const QString& value) const {
    if (value.contains(QLatin1Char('\n')) || value.contains(QLatin1Char('\r')))
        return false;
    QByteArray keyLine;
    QByteArray headerLine;
    if (!Encode(key + QLatin1Char('=') + value, keyLine) ||
        !Encode(QLatin1Char('[') + section + QLatin1Char(']'), headerLine))
        return false;

    std::optional<Document> loaded = Load();
    if (!loaded)
        return false;
    Document& document = *loaded;
    const Location location = Find(document, section, key);
    if (location.keyLine >= 0 && ValueOf(document.lines[location.keyLine]) == value)
        return true;  // already stored: the file (and its layout) stays as it is
    const Line newKeyLine{keyLine, Decode(keyLine)};
    if (location.keyLine >= 0) {
        document.lines[location.keyLine] = newKeyLine;
    } else if (location.sectionLine >= 0) {
        document.lines.insert(document.lines.begin() + location.insertAt, newKeyLine);
    } else {
        if (!document.lines.empty() && !document.lines.back().bytes.trimmed().isEmpty())
            document.lines.push_back({});
        document.lines.push_back({headerLine, Decode(headerLine)});
        document.lines.push_back(newKeyLine);
    }

    QSaveFile file(path_);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    for (const Line& line : document.lines) {
        file.write(line.bytes);
        file.write(document.lineEnd);
    }
    return file.commit();
}

}  // namespace qiming::data
