#include "web/tool_runners.h"

#include <string>

#include "web/page_decoding.h"

namespace qiming::web {

namespace {

template <typename Output>
void RunTool(PageClient& client, const ToolRequest& request, QObject* context,
             std::function<Output(std::string_view page)> read, std::function<Output(std::string)> message,
             ToolDone<Output> done) {
    if (!request.ready()) {
        Output output = message(MissingSiteText(request.missingSetting));
        QMetaObject::invokeMethod(
            context ? context : &client, [done = std::move(done), output] { done(output); }, Qt::QueuedConnection);
        return;
    }
    PageOptions options;
    options.usePost = true;
    options.body = request.body;
    client.FetchPage(request.url, std::move(options), context,
                     [read = std::move(read), done = std::move(done)](const PageResult& result) {
                         done(read(UpToFirstZero(result.body)));
                     });
}

}  // namespace

void RunConstellationMatch(PageClient& client, const SiteHosts& hosts, std::string_view ownSign,
                           std::string_view partnerSign, QObject* context, ToolDone<ConstellationMatch> done) {
    RunTool<ConstellationMatch>(client, ConstellationMatchRequest(hosts, ownSign, partnerSign), context,
                                ReadConstellationMatchPage, ConstellationMatchMessage, std::move(done));
}

void RunZodiacMatch(PageClient& client, const SiteHosts& hosts, std::string_view ownAnimal,
                    std::string_view partnerAnimal, QObject* context, ToolDone<ZodiacMatch> done) {
    RunTool<ZodiacMatch>(client, ZodiacMatchRequest(hosts, ownAnimal, partnerAnimal), context, ReadZodiacMatchPage,
                         ZodiacMatchMessage, std::move(done));
}

void RunBloodTypeMatch(PageClient& client, const SiteHosts& hosts, std::string_view ownType,
                       std::string_view partnerType, QObject* context, ToolDone<BloodTypeMatch> done) {
    RunTool<BloodTypeMatch>(client, BloodTypeMatchRequest(hosts, ownType, partnerType), context,
                            ReadBloodTypeMatchPage, BloodTypeMatchMessage, std::move(done));
}

void RunBoyOrGirlPrediction(PageClient& client, const SiteHosts& hosts, std::string_view motherName,
                            std::string_view age, std::string_view month, QObject* context,
                            ToolDone<BoyOrGirlPrediction> done) {
    RunTool<BoyOrGirlPrediction>(client, BoyOrGirlRequest(hosts, motherName, age, month), context,
                                 ReadBoyOrGirlPage, BoyOrGirlMessage, std::move(done));
}

void RunNumberReading(PageClient& client, const SiteHosts& hosts, std::string_view number, NumberKind kind,
                      QObject* context, ToolDone<NumberReading> done) {
    RunTool<NumberReading>(client, NumberReadingRequest(hosts, number, kind), context, ReadNumberReadingPage,
                           NumberReadingMessage, std::move(done));
}

void RunFingerprintReading(PageClient& client, const SiteHosts& hosts, std::string_view code, QObject* context,
                           ToolDone<FingerprintReading> done) {
    RunTool<FingerprintReading>(
        client, FingerprintRequest(hosts, code), context,
        [code = std::string(code)](std::string_view page) { return ReadFingerprintPage(page, code); },
        FingerprintMessage, std::move(done));
}

void RunAcrosticPoem(PageClient& client, const SiteHosts& hosts, std::string_view characters,
                     std::string_view form, std::string_view mode, QObject* context, ToolDone<AcrosticPoem> done) {
    RunTool<AcrosticPoem>(client, AcrosticPoemRequest(hosts, characters, form, mode), context, ReadAcrosticPoemPage,
                          AcrosticPoemMessage, std::move(done));
}

void RunNameTest(PageClient& client, const SiteHosts& hosts, std::string_view familyName,
                 std::string_view givenName, const core::ThreeTalentsTable& verdicts, QObject* context,
                 ToolDone<NameTest> done) {
    RunTool<NameTest>(
        client, NameTestRequest(hosts, familyName, givenName), context,
        [family = std::string(familyName), given = std::string(givenName), &verdicts](std::string_view page) {
            return ReadNameTestPage(page, family, given, verdicts);
        },
        NameTestMessage, std::move(done));
}

}  // namespace qiming::web
