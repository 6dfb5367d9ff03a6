#pragma once
// Where the online tools send their forms. Filled by the caller from the deployment
// settings; an empty host means the tools of that site make no request.
#include <string>

namespace qiming::web {

// Values that identify the program to the platform hosting the blood-type page.
struct BloodTypeAppKeys {
    std::string appQid;  // 16 hexadecimal digits
    std::string bdUser;  // a 10-digit number
    std::string bdSig;   // 32 hexadecimal digits
};

struct SiteHosts {
    std::string a;  // fortune site: constellation and blood-type matching
    std::string b;  // second fortune site: zodiac matching
    std::string c;  // prediction pages: boy or girl, number reading, fingerprint
    std::string d;  // naming site: acrostic poems
    std::string e;  // second naming site: name test
    BloodTypeAppKeys bloodTypeApp;
};

// Names of the settings, as the missing-host message shows them.
inline constexpr const char* kSiteSettingA = "sites/A";
inline constexpr const char* kSiteSettingB = "sites/B";
inline constexpr const char* kSiteSettingC = "sites/C";
inline constexpr const char* kSiteSettingD = "sites/D";
inline constexpr const char* kSiteSettingE = "sites/E";

}  // namespace qiming::web
