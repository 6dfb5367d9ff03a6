#pragma once
// The answers the online tools give without their sites, from the program's own tables
// and computations. Inputs and outputs are GBK like the online tools'; every answer
// starts with the offline notice line.
#include <string>
#include <string_view>
#include <vector>

#include "core/numerology_text_source.h"
#include "core/three_talents.h"
#include "fortune/acrostic.h"
#include "report/birth_moment.h"
#include "web/matching_tools.h"
#include "web/prediction_tools.h"
#include "web/writing_tools.h"

namespace qiming::fortune {

// "以下为本机离线结果" (GBK), the line above every offline answer.
std::string OfflineNotice();

web::ConstellationMatch OfflineConstellationMatch(std::string_view ownSign, std::string_view partnerSign);
web::ZodiacMatch OfflineZodiacMatch(std::string_view ownAnimal, std::string_view partnerAnimal);
web::BloodTypeMatch OfflineBloodTypeMatch(std::string_view ownType, std::string_view partnerType);

// By the conception chart: the sex the chart gives for the mother's age and the lunar
// month of conception, then the chart's months for that sex.
web::BoyOrGirlPrediction OfflineBoyOrGirl(std::string_view motherName, std::string_view age, std::string_view month);

// The 81-number reading of the number: its last four digits divided by 80, the remainder
// (0 counts as 80) looked up in the 81-number texts (`texts` may be null: the luck
// category alone).
web::NumberReading OfflineNumberReading(std::string_view number, const core::NumerologyTexts* texts);
// The number the reading looks up for a typed number; 0 when it holds no digit.
int NumberReadingNumber(std::string_view number);

// The code: one letter per finger from the left thumb, "o" for a whorl (斗), "x" for a
// loop (箕), letter case ignored; five to ten letters. The reading of the count of
// whorls, then of each finger typed.
web::FingerprintReading OfflineFingerprintReading(std::string_view code);

// The composed lines under the status the composition gives.
web::AcrosticPoem OfflineAcrosticPoem(const AcrosticRequest& request, const std::vector<AcrosticLine>& lines);

// The program's own test of the full name: the name report (five grids, three talents,
// eight characters of the birth, 81-number texts) with the program's score, and the
// favourable elements of the birth.
web::NameTest OfflineNameTest(std::string_view familyName, std::string_view givenName, const report::BirthFields& birth,
                              const core::NumerologyTexts* texts, const core::ThreeTalentsTable& verdicts);

}  // namespace qiming::fortune
