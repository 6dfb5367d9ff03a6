#include "fortune/tool_answers.h"

#include <optional>
#include <string>
#include <tuple>

#include "core/text.h"
#include "fortune/acrostic.h"
#include "fortune/offline_answers.h"
#include "web/tool_runners.h"

namespace qiming::fortune {

namespace {

template <typename Output>
using Give = std::function<void(Output)>;

auto Fields(web::ConstellationMatch& o) { return std::tie(o.result, o.detail, o.text); }
auto Fields(web::ZodiacMatch& o) { return std::tie(o.text); }
auto Fields(web::BloodTypeMatch& o) { return std::tie(o.text); }
auto Fields(web::BoyOrGirlPrediction& o) { return std::tie(o.text); }
auto Fields(web::NumberReading& o) { return std::tie(o.number, o.luck, o.personality); }
auto Fields(web::FingerprintReading& o) { return std::tie(o.codeTitle, o.code, o.personality); }
auto Fields(web::AcrosticPoem& o) { return std::tie(o.poem); }
auto Fields(web::NameTest& o) { return std::tie(o.text); }

bool PutAboveNotice(std::string& field, const std::string& line) {
    if (!field.starts_with(OfflineNotice()))
        return false;
    field.insert(0, line + "\r\n");
    return true;
}
bool PutAboveNotice(std::optional<std::string>& field, const std::string& line) {
    return field && PutAboveNotice(*field, line);
}

// The offline answer with the line saying why the site gave none above its notice line.
template <typename Output>
Output WithSiteFailure(Output output, const std::string& line) {
    std::apply([&line](auto&... field) { (PutAboveNotice(field, line) || ...); }, Fields(output));
    return output;
}

// The site's answer when its host is set and the site gives a reading; otherwise the
// offline one, below the line that says why the site gave none (no line for a site that
// is simply not set: answering offline is then the normal case).
template <typename Output>
void Answer(ToolSite site, const web::ToolRequest& request,
            std::function<void(web::ToolDone<Output>, web::ToolFailed)> askSite,
            std::function<void(Give<Output>)> offline, AnswerDone<Output> done) {
    auto giveOffline = [offline = std::move(offline), done](const std::string& failure) {
        offline([done, failure](Output output) {
            done({failure.empty() ? std::move(output) : WithSiteFailure(std::move(output), failure), true});
        });
    };
    if (!request.ready()) {
        QMetaObject::invokeMethod(
            site.context ? site.context : &site.client, [giveOffline] { giveOffline({}); }, Qt::QueuedConnection);
        return;
    }
    askSite([done](const Output& output) { done({output, false}); }, giveOffline);
}

template <typename Output>
std::function<void(Give<Output>)> Ready(Output output) {
    return [output = std::move(output)](Give<Output> give) { give(output); };
}

}  // namespace

void AnswerConstellationMatch(ToolSite site, std::string_view ownSign, std::string_view partnerSign,
                              AnswerDone<web::ConstellationMatch> done) {
    Answer<web::ConstellationMatch>(
        site, web::ConstellationMatchRequest(site.hosts, ownSign, partnerSign),
        [=, own = std::string(ownSign), partner = std::string(partnerSign)](auto then, auto failed) {
            web::RunConstellationMatch(site.client, site.hosts, own, partner, site.context, then, failed);
        },
        Ready(OfflineConstellationMatch(ownSign, partnerSign)), std::move(done));
}

void AnswerZodiacMatch(ToolSite site, std::string_view ownAnimal, std::string_view partnerAnimal,
                       AnswerDone<web::ZodiacMatch> done) {
    Answer<web::ZodiacMatch>(
        site, web::ZodiacMatchRequest(site.hosts, ownAnimal, partnerAnimal),
        [=, own = std::string(ownAnimal), partner = std::string(partnerAnimal)](auto then, auto failed) {
            web::RunZodiacMatch(site.client, site.hosts, own, partner, site.context, then, failed);
        },
        Ready(OfflineZodiacMatch(ownAnimal, partnerAnimal)), std::move(done));
}

void AnswerBloodTypeMatch(ToolSite site, std::string_view ownType, std::string_view partnerType,
                          AnswerDone<web::BloodTypeMatch> done) {
    Answer<web::BloodTypeMatch>(
        site, web::BloodTypeMatchRequest(site.hosts, ownType, partnerType),
        [=, own = std::string(ownType), partner = std::string(partnerType)](auto then, auto failed) {
            web::RunBloodTypeMatch(site.client, site.hosts, own, partner, site.context, then, failed);
        },
        Ready(OfflineBloodTypeMatch(ownType, partnerType)), std::move(done));
}

void AnswerBoyOrGirl(ToolSite site, std::string_view motherName, std::string_view age, std::string_view month,
                     AnswerDone<web::BoyOrGirlPrediction> done) {
    Answer<web::BoyOrGirlPrediction>(
        site, web::BoyOrGirlRequest(site.hosts, motherName, age, month),
        [=, name = std::string(motherName), a = std::string(age), m = std::string(month)](auto then, auto failed) {
            web::RunBoyOrGirlPrediction(site.client, site.hosts, name, a, m, site.context, then, failed);
        },
        Ready(OfflineBoyOrGirl(motherName, age, month)), std::move(done));
}

void AnswerNumberReading(ToolSite site, std::string_view number, web::NumberKind kind, const OfflineSources& sources,
                         AnswerDone<web::NumberReading> done) {
    Answer<web::NumberReading>(
        site, web::NumberReadingRequest(site.hosts, number, kind),
        [=, n = std::string(number)](auto then, auto failed) {
            web::RunNumberReading(site.client, site.hosts, n, kind, site.context, then, failed);
        },
        Ready(OfflineNumberReading(number, sources.texts)), std::move(done));
}

void AnswerFingerprint(ToolSite site, std::string_view code, AnswerDone<web::FingerprintReading> done) {
    Answer<web::FingerprintReading>(
        site, web::FingerprintRequest(site.hosts, code),
        [=, c = std::string(code)](auto then, auto failed) {
            web::RunFingerprintReading(site.client, site.hosts, c, site.context, then, failed);
        },
        Ready(OfflineFingerprintReading(code)), std::move(done));
}

void AnswerAcrosticPoem(ToolSite site, std::string_view characters, std::string_view form, std::string_view mode,
                        const OfflineSources& sources, AnswerDone<web::AcrosticPoem> done) {
    const AcrosticRequest request =
        AcrosticRequestOf(core::GbkToUtf8(characters), core::GbkToUtf8(form), core::GbkToUtf8(mode));
    remote::QueryService* poems = sources.poems;
    QObject* context = site.context ? site.context : &site.client;
    Answer<web::AcrosticPoem>(
        site, web::AcrosticPoemRequest(site.hosts, characters, form, mode),
        [=, c = std::string(characters), f = std::string(form), m = std::string(mode)](auto then, auto failed) {
            web::RunAcrosticPoem(site.client, site.hosts, c, f, m, site.context, then, failed);
        },
        [request, poems, context](Give<web::AcrosticPoem> give) {
            if (poems == nullptr || request.characters.empty()) {
                give({OfflineNotice(), core::Utf8ToGbk(poems ? AcrosticStatus(request, {})
                                                             : "诗词库不可用，无法作藏头诗（未连接查询服务）")});
                return;
            }
            ComposeAcrosticFromService(
                *poems, request, context,
                [request, give](const std::vector<AcrosticLine>& lines) { give(OfflineAcrosticPoem(request, lines)); });
        },
        std::move(done));
}

void AnswerNameTest(ToolSite site, std::string_view familyName, std::string_view givenName,
                    const report::BirthFields& birth, const OfflineSources& sources, AnswerDone<web::NameTest> done) {
    const core::ThreeTalentsTable& verdicts = *sources.verdicts;
    Answer<web::NameTest>(
        site, web::NameTestRequest(site.hosts, familyName, givenName),
        [=, &verdicts, family = std::string(familyName), given = std::string(givenName)](auto then, auto failed) {
            web::RunNameTest(site.client, site.hosts, family, given, verdicts, site.context, then, failed);
        },
        Ready(OfflineNameTest(familyName, givenName, birth, sources.texts, verdicts)), std::move(done));
}

}  // namespace qiming::fortune
