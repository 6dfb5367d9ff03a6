#include "web/tool_runners.h"

#include <optional>
#include <string>

#include "web/page_decoding.h"

namespace qiming::web {

namespace {

// The tool's answer when its site gives no reading: the one line to `failed` when given,
// else an output showing the line.
template <typename Output>
std::function<void(const std::string&)> FailureTo(ToolDone<Output> done, ToolFailed failed,
                                                  std::function<Output(std::string)> message) {
    if (failed)
        return failed;
    return [done = std::move(done), message = std::move(message)](const std::string& line) { done(message(line)); };
}

// A site that fails, or answers a page the tool reads nothing from (an empty page reads
// the same), gets one line saying so instead of empty boxes and bare prefixes. With
// `readsPage` false the reading does not depend on the page, which is then not judged.
template <typename Output>
void RunTool(PageClient& client, const ToolRequest& request, QObject* context,
             std::function<Output(std::string_view page)> read, std::function<Output(std::string)> message,
             ToolDone<Output> done, ToolFailed failed, bool readsPage = true) {
    auto fail = FailureTo<Output>(done, std::move(failed), std::move(message));
    if (!request.ready()) {
        QMetaObject::invokeMethod(
            context ? context : &client, [fail, line = MissingSiteText(request.missingSetting)] { fail(line); },
            Qt::QueuedConnection);
        return;
    }
    PageOptions options;
    options.usePost = true;
    options.body = request.body;
    client.FetchPage(request.url, std::move(options), context,
                     [request, readsPage, read = std::move(read), fail = std::move(fail),
                      done = std::move(done)](const PageResult& result) {
                         if (!readsPage) {
                             done(read({}));
                             return;
                         }
                         if (const auto failure = SiteFailureText(request, result)) {
                             fail(*failure);
                             return;
                         }
                         Output output = read(UpToFirstZero(result.body));
                         if (output == read({}))
                             fail(UnreadableSiteText(request.site));
                         else
                             done(output);
                     });
}

}  // namespace

std::optional<std::string> SiteFailureText(const ToolRequest& request, const PageResult& result) {
    if (result.timedOut)
        return UnreachableSiteText(request.site, kSiteTimeoutReason);
    if (!result.failure.empty())
        return UnreachableSiteText(request.site, result.failure);
    return std::nullopt;
}

void RunConstellationMatch(PageClient& client, const SiteHosts& hosts, std::string_view ownSign,
                           std::string_view partnerSign, QObject* context, ToolDone<ConstellationMatch> done,
                           ToolFailed failed) {
    RunTool<ConstellationMatch>(client, ConstellationMatchRequest(hosts, ownSign, partnerSign), context,
                                ReadConstellationMatchPage, ConstellationMatchMessage, std::move(done),
                                std::move(failed));
}

void RunZodiacMatch(PageClient& client, const SiteHosts& hosts, std::string_view ownAnimal,
                    std::string_view partnerAnimal, QObject* context, ToolDone<ZodiacMatch> done, ToolFailed failed) {
    RunTool<ZodiacMatch>(client, ZodiacMatchRequest(hosts, ownAnimal, partnerAnimal), context, ReadZodiacMatchPage,
                         ZodiacMatchMessage, std::move(done), std::move(failed));
}

void RunBloodTypeMatch(PageClient& client, const SiteHosts& hosts, std::string_view ownType,
                       std::string_view partnerType, QObject* context, ToolDone<BloodTypeMatch> done,
                       ToolFailed failed) {
    RunTool<BloodTypeMatch>(client, BloodTypeMatchRequest(hosts, ownType, partnerType), context, ReadBloodTypeMatchPage,
                            BloodTypeMatchMessage, std::move(done), std::move(failed));
}

void RunBoyOrGirlPrediction(PageClient& client, const SiteHosts& hosts, std::string_view motherName,
                            std::string_view age, std::string_view month, QObject* context,
                            ToolDone<BoyOrGirlPrediction> done, ToolFailed failed) {
    RunTool<BoyOrGirlPrediction>(client, BoyOrGirlRequest(hosts, motherName, age, month), context, ReadBoyOrGirlPage,
                                 BoyOrGirlMessage, std::move(done), std::move(failed));
}

void RunNumberReading(PageClient& client, const SiteHosts& hosts, std::string_view number, NumberKind kind,
                      QObject* context, ToolDone<NumberReading> done, ToolFailed failed) {
    RunTool<NumberReading>(client, NumberReadingRequest(hosts, number, kind), context, ReadNumberReadingPage,
                           NumberReadingMessage, std::move(done), std::move(failed));
}

void RunFingerprintReading(PageClient& client, const SiteHosts& hosts, std::string_view code, QObject* context,
                           ToolDone<FingerprintReading> done, ToolFailed failed) {
    RunTool<FingerprintReading>(
        client, FingerprintRequest(hosts, code), context,
        [code = std::string(code)](std::string_view page) { return ReadFingerprintPage(page, code); },
        FingerprintMessage, std::move(done), std::move(failed), FingerprintCodeIsReadable(code));
}

void RunAcrosticPoem(PageClient& client, const SiteHosts& hosts, std::string_view characters, std::string_view form,
                     std::string_view mode, QObject* context, ToolDone<AcrosticPoem> done, ToolFailed failed) {
    RunTool<AcrosticPoem>(client, AcrosticPoemRequest(hosts, characters, form, mode), context, ReadAcrosticPoemPage,
                          AcrosticPoemMessage, std::move(done), std::move(failed));
}

void RunNameTest(PageClient& client, const SiteHosts& hosts, std::string_view familyName, std::string_view givenName,
                 const core::ThreeTalentsTable& verdicts, QObject* context, ToolDone<NameTest> done,
                 ToolFailed failed) {
    RunTool<NameTest>(
        client, NameTestRequest(hosts, familyName, givenName), context,
        [family = std::string(familyName), given = std::string(givenName), &verdicts](std::string_view page) {
            return ReadNameTestPage(page, family, given, verdicts);
        },
        NameTestMessage, std::move(done), std::move(failed));
}

}  // namespace qiming::web
