#pragma once
// Fetch-and-read for each online tool, as the tool pages call them: the form is posted
// with the page client's defaults and the reading is handed to `done` on the client's
// thread (unless `context` has been destroyed). A site without a host makes no request:
// `done` then gets an output that names the missing setting.
#include <functional>
#include <string_view>

#include "core/three_talents.h"
#include "web/matching_tools.h"
#include "web/page_client.h"
#include "web/prediction_tools.h"
#include "web/writing_tools.h"

namespace qiming::web {

template <typename Output>
using ToolDone = std::function<void(const Output&)>;

void RunConstellationMatch(PageClient& client, const SiteHosts& hosts, std::string_view ownSign,
                           std::string_view partnerSign, QObject* context, ToolDone<ConstellationMatch> done);
void RunZodiacMatch(PageClient& client, const SiteHosts& hosts, std::string_view ownAnimal,
                    std::string_view partnerAnimal, QObject* context, ToolDone<ZodiacMatch> done);
void RunBloodTypeMatch(PageClient& client, const SiteHosts& hosts, std::string_view ownType,
                       std::string_view partnerType, QObject* context, ToolDone<BloodTypeMatch> done);
void RunBoyOrGirlPrediction(PageClient& client, const SiteHosts& hosts, std::string_view motherName,
                            std::string_view age, std::string_view month, QObject* context,
                            ToolDone<BoyOrGirlPrediction> done);
void RunNumberReading(PageClient& client, const SiteHosts& hosts, std::string_view number, NumberKind kind,
                      QObject* context, ToolDone<NumberReading> done);
void RunFingerprintReading(PageClient& client, const SiteHosts& hosts, std::string_view code, QObject* context,
                           ToolDone<FingerprintReading> done);
void RunAcrosticPoem(PageClient& client, const SiteHosts& hosts, std::string_view characters,
                     std::string_view form, std::string_view mode, QObject* context, ToolDone<AcrosticPoem> done);
// `verdicts` must outlive the request.
void RunNameTest(PageClient& client, const SiteHosts& hosts, std::string_view familyName,
                 std::string_view givenName, const core::ThreeTalentsTable& verdicts, QObject* context,
                 ToolDone<NameTest> done);

}  // namespace qiming::web
