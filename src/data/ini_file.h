#pragma once
// A small INI file reader and writer that keeps everything it does not change: comments
// (";" or "#"), blank lines, unknown sections and keys, line ends and, for GBK files, the
// exact bytes of every untouched line. Section and key names compare without regard to
// ASCII letter case; blanks around names and values are ignored; the first occurrence
// counts. Texts in the API are Unicode; the file is GBK or UTF-8.
#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

namespace qiming::data {

enum class IniEncoding { Gbk, Utf8 };

class IniFile {
public:
    IniFile(QString path, IniEncoding encoding) : path_(std::move(path)), encoding_(encoding) {}

    const QString& Path() const { return path_; }

    // The value of `key` in `section`; empty when the file, the section or the key is missing.
    QString Read(const QString& section, const QString& key) const;
    // Sets `key` in `section`, adding the key or the section when missing, and replaces the
    // file as a whole (a reader sees the old or the new file, never a mix); a value the
    // file already holds leaves it untouched. False when the
    // file cannot be written or the value cannot be stored (a line break, or a character
    // the file's encoding lacks); the file is then unchanged.
    bool Write(const QString& section, const QString& key, const QString& value) const;

private:
    struct Line {
        QByteArray bytes;  // without the line end
        QString text;      // decoded; empty when the bytes do not decode
    };
    struct Document {
        std::vector<Line> lines;
        QByteArray lineEnd = "\n";
    };
    struct Location {
        int sectionLine = -1;  // index of the section header, -1 when missing
        int keyLine = -1;      // index of the key line, -1 when missing
        int insertAt = -1;     // where a missing key of an existing section goes
    };

    // The file's lines; an empty document when there is no file, nothing when the file
    // exists but cannot be read (it must then not be replaced).
    std::optional<Document> Load() const;
    Location Find(const Document& document, const QString& section, const QString& key) const;
    static QString ValueOf(const Line& keyLine);
    bool Encode(const QString& text, QByteArray& bytes) const;
    QString Decode(const QByteArray& bytes) const;

    QString path_;
    IniEncoding encoding_;
};

}  // namespace qiming::data
