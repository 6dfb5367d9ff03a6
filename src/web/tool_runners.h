#pragma once
// Fetch-and-read for each online tool: the form is posted with the page client's defaults
// and the reading is handed to `done` on the client's thread (unless `context` has been
// destroyed). When the site gives no reading (no host set, unreachable, too slow, or a
// page without the tool's markers) `done` gets an output holding one line that says so,
// or, when `failed` is given, `failed` gets that line (GBK) and `done` is not called.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/three_talents.h"
#include "web/matching_tools.h"
#include "web/page_client.h"
#include "web/prediction_tools.h"
#include "web/writing_tools.h"

namespace qiming::web {

// The line shown instead of a reading when a site gave no page (too slow, or unreachable
// for the reason the system gives); std::nullopt when a page came.
std::optional<std::string> SiteFailureText(const ToolRequest& request, const PageResult& result);

template <typename Output>
using ToolDone = std::function<void(const Output&)>;
using ToolFailed = std::function<void(const std::string& line)>;

void RunConstellationMatch(PageClient& client, const SiteHosts& hosts, std::string_view ownSign,
                           std::string_view partnerSign, QObject* context, ToolDone<ConstellationMatch> done,
                           ToolFailed failed = {});
void RunZodiacMatch(PageClient& client, const SiteHosts& hosts, std::string_view ownAnimal,
                    std::string_view partnerAnimal, QObject* context, ToolDone<ZodiacMatch> done,
                    ToolFailed failed = {});
void RunBloodTypeMatch(PageClient& client, const SiteHosts& hosts, std::string_view ownType,
                       std::string_view partnerType, QObject* context, ToolDone<BloodTypeMatch> done,
                       ToolFailed failed = {});
void RunBoyOrGirlPrediction(PageClient& client, const SiteHosts& hosts, std::string_view motherName,
                            std::string_view age, std::string_view month, QObject* context,
                            ToolDone<BoyOrGirlPrediction> done, ToolFailed failed = {});
void RunNumberReading(PageClient& client, const SiteHosts& hosts, std::string_view number, NumberKind kind,
                      QObject* context, ToolDone<NumberReading> done, ToolFailed failed = {});
void RunFingerprintReading(PageClient& client, const SiteHosts& hosts, std::string_view code, QObject* context,
                           ToolDone<FingerprintReading> done, ToolFailed failed = {});
void RunAcrosticPoem(PageClient& client, const SiteHosts& hosts, std::string_view characters, std::string_view form,
                     std::string_view mode, QObject* context, ToolDone<AcrosticPoem> done, ToolFailed failed = {});
// `verdicts` must outlive the request.
void RunNameTest(PageClient& client, const SiteHosts& hosts, std::string_view familyName, std::string_view givenName,
                 const core::ThreeTalentsTable& verdicts, QObject* context, ToolDone<NameTest> done,
                 ToolFailed failed = {});

}  // namespace qiming::web
