#pragma once
// Every online tool with its offline answer: the site's answer when its host is set and
// the site answers in the expected layout; otherwise the program's own answer (marked
// `offline`, beginning with the offline notice line, and for a set site that failed with
// the line saying why above it). `done` runs later on the context's thread
// (the client's when no context is given), never inside the call.
#include <QObject>

#include <functional>
#include <string_view>

#include "core/numerology_text_source.h"
#include "core/three_talents.h"
#include "report/birth_moment.h"
#include "web/matching_tools.h"
#include "web/page_client.h"
#include "web/prediction_tools.h"
#include "web/site_hosts.h"
#include "web/writing_tools.h"

namespace qiming::remote {
class QueryService;
}

namespace qiming::fortune {

template <typename Output>
struct ToolAnswer {
    Output output;
    bool offline = false;
};

template <typename Output>
using AnswerDone = std::function<void(const ToolAnswer<Output>&)>;

// What the offline answers read besides the typed values. Each pointer may be null: the
// 81-number texts are then left out, and the acrostic says that the poem corpus is not
// available.
struct OfflineSources {
    const core::NumerologyTexts* texts = nullptr;
    const core::ThreeTalentsTable* verdicts = nullptr;
    remote::QueryService* poems = nullptr;  // connected query service
};

struct ToolSite {
    web::PageClient& client;
    const web::SiteHosts& hosts;
    QObject* context = nullptr;
};

void AnswerConstellationMatch(ToolSite site, std::string_view ownSign, std::string_view partnerSign,
                              AnswerDone<web::ConstellationMatch> done);
void AnswerZodiacMatch(ToolSite site, std::string_view ownAnimal, std::string_view partnerAnimal,
                       AnswerDone<web::ZodiacMatch> done);
void AnswerBloodTypeMatch(ToolSite site, std::string_view ownType, std::string_view partnerType,
                          AnswerDone<web::BloodTypeMatch> done);
void AnswerBoyOrGirl(ToolSite site, std::string_view motherName, std::string_view age, std::string_view month,
                     AnswerDone<web::BoyOrGirlPrediction> done);
void AnswerNumberReading(ToolSite site, std::string_view number, web::NumberKind kind, const OfflineSources& sources,
                         AnswerDone<web::NumberReading> done);
void AnswerFingerprint(ToolSite site, std::string_view code, AnswerDone<web::FingerprintReading> done);
void AnswerAcrosticPoem(ToolSite site, std::string_view characters, std::string_view form, std::string_view mode,
                        const OfflineSources& sources, AnswerDone<web::AcrosticPoem> done);
// `sources.verdicts` must be set and, like the texts, outlive the request.
void AnswerNameTest(ToolSite site, std::string_view familyName, std::string_view givenName,
                    const report::BirthFields& birth, const OfflineSources& sources, AnswerDone<web::NameTest> done);

}  // namespace qiming::fortune
