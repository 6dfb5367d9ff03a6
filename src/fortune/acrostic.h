#pragma once
// The acrostic poem composed from the poem corpus: for each typed character one line of
// the chosen length (5 or 7 characters) that holds the character at the chosen place,
// each line from a different poem and credited to its poet and title. Texts are UTF-8.
#include <QObject>

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace qiming::remote {
class QueryService;
}

namespace qiming::fortune {

enum class HiddenPlace { Head, Middle, Tail };

struct CorpusPoem {
    std::string poet;
    std::string title;
    std::string text;  // lines end in punctuation; "<br>" may separate them
};

struct AcrosticLine {
    std::string character;
    std::string line;  // empty when no line of the corpus fits
    std::string poet;
    std::string title;
};

struct AcrosticRequest {
    std::vector<std::string> characters;  // one UTF-8 character each, in the typed order
    int lineLength = 5;
    HiddenPlace place = HiddenPlace::Head;
};

// The request for the tool's texts: the Chinese characters of `typed`, 5 for "五言绝句"
// (anything else 7), and the place of "藏头" (head; also any unknown mode), "藏中", "藏尾".
AcrosticRequest AcrosticRequestOf(std::string_view typed, std::string_view form, std::string_view mode);

// The lines of a poem's text: the stretches between punctuation marks and line breaks.
std::vector<std::string> PoemLines(std::string_view text);

// One line per requested character, taken in the order the candidates are given; a poem
// gives at most one line.
std::vector<AcrosticLine> ComposeAcrostic(const AcrosticRequest& request,
                                          const std::map<std::string, std::vector<CorpusPoem>>& poemsByCharacter);

// The poem as the tool shows it: "line  ——poet《title》" per found line, and for a
// character without a line "“X”：诗库中没有合适的诗句".
std::string AcrosticText(const std::vector<AcrosticLine>& lines);
// "已完成", or a message naming the characters that found no line; "请输入要藏的汉字" when
// nothing was typed.
std::string AcrosticStatus(const AcrosticRequest& request, const std::vector<AcrosticLine>& lines);

// The poems of the service's reply to the poems-with-character statement (GBK reply).
std::vector<CorpusPoem> PoemsOfReply(std::string_view gbkReply);

// Asks the query service for the poems of each distinct character, one after another,
// then composes. `done` runs on the context's thread.
void ComposeAcrosticFromService(remote::QueryService& service, AcrosticRequest request, QObject* context,
                                std::function<void(const std::vector<AcrosticLine>&)> done);

}  // namespace qiming::fortune
