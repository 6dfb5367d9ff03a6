#include "fortune/acrostic.h"

#include <QString>

#include <memory>
#include <set>

#include "core/text.h"
#include "qtgbk/gbk_qstring.h"
#include "remote/query_service.h"
#include "remote/reply_rows.h"
#include "remote/statements.h"

namespace qiming::fortune {

namespace {

bool IsHan(QChar c) { return c.script() == QChar::Script_Han; }

int PlaceIndex(HiddenPlace place, int length) {
    switch (place) {
        case HiddenPlace::Head: return 0;
        case HiddenPlace::Middle: return length / 2;
        case HiddenPlace::Tail: return length - 1;
    }
    return 0;
}

// The line of `poem` that fits, or empty.
std::string FittingLine(const CorpusPoem& poem, const std::string& character, int length, HiddenPlace place) {
    const QString wanted = QString::fromStdString(character);
    for (const std::string& line : PoemLines(poem.text)) {
        const QString text = QString::fromStdString(line);
        if (text.size() == length && text.mid(PlaceIndex(place, length), 1) == wanted)
            return line;
    }
    return {};
}

using PoemMap = std::map<std::string, std::vector<CorpusPoem>>;

// Asks for the characters from `next` on, one request at a time.
void AskFrom(remote::QueryService& service, std::shared_ptr<AcrosticRequest> request, std::shared_ptr<PoemMap> poems,
             std::size_t next, QObject* context, std::function<void(const std::vector<AcrosticLine>&)> done) {
    while (next < request->characters.size() && poems->count(request->characters[next]))
        ++next;
    if (next == request->characters.size()) {
        done(ComposeAcrostic(*request, *poems));
        return;
    }
    const std::string& character = request->characters[next];
    const auto condition = remote::PoemsWithCharacterCondition(core::Utf8ToGbk(character));
    if (!condition) {
        (*poems)[character];
        AskFrom(service, request, poems, next + 1, context, std::move(done));
        return;
    }
    service.RunSelect("poem", remote::kPoemsWithCharacterFields, *condition, context,
                      [&service, request, poems, next, context, done, character](const std::string& reply) {
                          (*poems)[character] = PoemsOfReply(reply);
                          AskFrom(service, request, poems, next + 1, context, done);
                      });
}

}  // namespace

AcrosticRequest AcrosticRequestOf(std::string_view typed, std::string_view form, std::string_view mode) {
    AcrosticRequest request;
    for (const QChar c : QString::fromUtf8(typed.data(), static_cast<qsizetype>(typed.size())))
        if (IsHan(c))
            request.characters.push_back(QString(c).toStdString());
    request.lineLength = form == "五言绝句" ? 5 : 7;
    request.place = mode == "藏中" ? HiddenPlace::Middle : mode == "藏尾" ? HiddenPlace::Tail : HiddenPlace::Head;
    return request;
}

std::vector<std::string> PoemLines(std::string_view text) {
    QString poem = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    poem.replace(QStringLiteral("<br>"), QStringLiteral("\n"), Qt::CaseInsensitive);
    std::vector<std::string> lines;
    QString line;
    for (const QChar c : poem) {
        if (IsHan(c)) {
            line += c;
            continue;
        }
        if (!line.isEmpty())
            lines.push_back(line.toStdString());
        line.clear();
    }
    if (!line.isEmpty())
        lines.push_back(line.toStdString());
    return lines;
}

std::vector<AcrosticLine> ComposeAcrostic(const AcrosticRequest& request, const PoemMap& poemsByCharacter) {
    std::vector<AcrosticLine> lines;
    std::set<std::pair<std::string, std::string>> usedPoems;
    for (const std::string& character : request.characters) {
        AcrosticLine chosen{character, {}, {}, {}};
        const auto candidates = poemsByCharacter.find(character);
        if (candidates != poemsByCharacter.end())
            for (const CorpusPoem& poem : candidates->second) {
                if (usedPoems.count({poem.poet, poem.title}))
                    continue;
                if (std::string line = FittingLine(poem, character, request.lineLength, request.place); !line.empty()) {
                    chosen = {character, std::move(line), poem.poet, poem.title};
                    usedPoems.insert({poem.poet, poem.title});
                    break;
                }
            }
        lines.push_back(std::move(chosen));
    }
    return lines;
}

std::string AcrosticText(const std::vector<AcrosticLine>& lines) {
    std::string text;
    for (const AcrosticLine& line : lines) {
        text += line.line.empty() ? "“" + line.character + "”：诗库中没有合适的诗句"
                                  : line.line + "  ——" + line.poet + "《" + line.title + "》";
        text += "\r\n";
    }
    return text;
}

std::string AcrosticStatus(const AcrosticRequest& request, const std::vector<AcrosticLine>& lines) {
    if (request.characters.empty())
        return "请输入要藏的汉字";
    std::string missing;
    for (const AcrosticLine& line : lines)
        if (line.line.empty())
            missing += line.character;
    return missing.empty()
               ? std::string("已完成")
               : "已完成；诗库中没有能藏“" + missing + "”的" + std::to_string(request.lineLength) + "字诗句";
}

std::vector<CorpusPoem> PoemsOfReply(std::string_view gbkReply) {
    std::vector<CorpusPoem> poems;
    for (const std::string& row : remote::SplitReplyRows(gbkReply)) {
        const QStringList fields = qtgbk::FromGbk(row).split(QLatin1Char('\t'));
        if (fields.size() == 3)
            poems.push_back({fields[0].toStdString(), fields[1].toStdString(), fields[2].toStdString()});
    }
    return poems;
}

void ComposeAcrosticFromService(remote::QueryService& service, AcrosticRequest request, QObject* context,
                                std::function<void(const std::vector<AcrosticLine>&)> done) {
    AskFrom(service, std::make_shared<AcrosticRequest>(std::move(request)), std::make_shared<PoemMap>(), 0, context,
            std::move(done));
}

}  // namespace qiming::fortune
