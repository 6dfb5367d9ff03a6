#pragma once
// setsoft.ini, the program's settings file in the data folder: GBK INI text with the
// family name and the last birth-date entries, under section and key names that reuse
// the names of the controls they come from. A missing file or key reads as empty;
// writing is best effort (a failure changes nothing and callers may ignore it).
#include <QString>

#include "data/ini_file.h"

namespace qiming::data {

inline const QString kSettingsFileName = QStringLiteral("setsoft.ini");

inline const QString kFamilyNameSection = QStringLiteral("编辑框");
inline const QString kFamilyNameKey = QStringLiteral("编辑框_姓1");
inline const QString kBirthDateSection = QStringLiteral("年月日");
inline const QString kYearKey = QStringLiteral("年");
inline const QString kMonthKey = QStringLiteral("月");
inline const QString kDayKey = QStringLiteral("日");
inline const QString kHourKey = QStringLiteral("时");
inline const QString kMinuteKey = QStringLiteral("分");

// The generation request as the user left it: one key per control of the settings area,
// the key being the control's name (选择框自定义分数, 编辑框分数, 组合框设置名字个数 …):
// check and radio buttons "1" or "0", lists and boxes their text. The element chosen
// for a restriction is kept under its check box's name followed by "五行".
inline const QString kRequestSection = QStringLiteral("分组框设置");
inline const QString kElementSuffix = QStringLiteral("五行");

// The encoding of the last text export, "GBK" or "UTF-8".
inline const QString kExportSection = QStringLiteral("按钮导出");
inline const QString kExportEncodingKey = QStringLiteral("编码");

// The family name a new settings file starts with.
inline const QString kDefaultFamilyName = QStringLiteral("王");

class SettingsFile {
public:
    // The settings file of the data folder `dataFolder`.
    explicit SettingsFile(const QString& dataFolder);

    QString Read(const QString& section, const QString& key) const { return file_.Read(section, key); }
    bool Write(const QString& section, const QString& key, const QString& value) const {
        return file_.Write(section, key, value);
    }

    QString FamilyName() const { return Read(kFamilyNameSection, kFamilyNameKey); }
    bool WriteFamilyName(const QString& familyName) const {
        return Write(kFamilyNameSection, kFamilyNameKey, familyName);
    }

    const QString& Path() const { return file_.Path(); }

private:
    IniFile file_;
};

}  // namespace qiming::data
