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
