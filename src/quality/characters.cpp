#include "quality/characters.h"

#include <algorithm>
#include <array>
#include <vector>

#include "quality/generated/quality_data.h"
#include "quality/name_words.h"

namespace qiming::quality {

namespace {

// Every syllable of standard Mandarin, ü written as v; the position is the syllable's id.
constexpr std::string_view kSyllables =
    " a ai an ang ao ba bai ban bang bao bei ben beng bi bian biao bie bin bing bo bu ca cai can cang cao ce cen"
    " ceng cha chai chan chang chao che chen cheng chi chong chou chu chua chuai chuan chuang chui chun chuo ci"
    " cong cou cu cuan cui cun cuo da dai dan dang dao de dei den deng di dia dian diao die ding diu dong dou du"
    " duan dui dun duo e ei en eng er fa fan fang fei fen feng fo fou fu ga gai gan gang gao ge gei gen geng gong"
    " gou gu gua guai guan guang gui gun guo ha hai han hang hao he hei hen heng hong hou hu hua huai huan huang"
    " hui hun huo ji jia jian jiang jiao jie jin jing jiong jiu ju juan jue jun ka kai kan kang kao ke kei ken"
    " keng kong kou ku kua kuai kuan kuang kui kun kuo la lai lan lang lao le lei leng li lia lian liang liao lie"
    " lin ling liu lo long lou lu luan lun luo lv lve ma mai man mang mao me mei men meng mi mian miao mie min"
    " ming miu mo mou mu na nai nan nang nao ne nei nen neng ni nian niang niao nie nin ning niu nong nou nu nuan"
    " nun nuo nv nve o ou pa pai pan pang pao pei pen peng pi pian piao pie pin ping po pou pu qi qia qian qiang"
    " qiao qie qin qing qiong qiu qu quan que qun ran rang rao re ren reng ri rong rou ru rua ruan rui run ruo sa"
    " sai san sang sao se sen seng sha shai shan shang shao she shei shen sheng shi shou shu shua shuai shuan"
    " shuang shui shun shuo si song sou su suan sui sun suo ta tai tan tang tao te tei teng ti tian tiao tie ting"
    " tong tou tu tuan tui tun tuo wa wai wan wang wei wen weng wo wu xi xia xian xiang xiao xie xin xing xiong"
    " xiu xu xuan xue xun ya yan yang yao ye yi yin ying yo yong you yu yuan yue yun za zai zan zang zao ze zei"
    " zen zeng zha zhai zhan zhang zhao zhe zhei zhen zheng zhi zhong zhou zhu zhua zhuai zhuan zhuang zhui zhun"
    " zhuo zi zong zou zu zuan zui zun zuo m n ng hm";

std::vector<std::string_view> SortedSyllables() {
    std::vector<std::string_view> syllables;
    std::size_t start = 1;
    while (start < kSyllables.size()) {
        const std::size_t end = std::min(kSyllables.find(' ', start), kSyllables.size());
        syllables.push_back(kSyllables.substr(start, end - start));
        start = end + 1;
    }
    std::sort(syllables.begin(), syllables.end());
    return syllables;
}

std::uint16_t SyllableId(std::string_view letters) {
    static const std::vector<std::string_view> syllables = SortedSyllables();
    const auto it = std::lower_bound(syllables.begin(), syllables.end(), letters);
    return it != syllables.end() && *it == letters ? static_cast<std::uint16_t>(it - syllables.begin() + 1) : 0;
}

SexLean LeanOf(char sex) { return sex == 'm' ? SexLean::Masculine : sex == 'f' ? SexLean::Feminine : SexLean::Either; }

// The generated rows, indexed by GBK code; built once.
class CharacterTable {
public:
    CharacterTable() : index_(1u << 16, -1) {
        infos_.reserve(generated::kCharacterCount);
        for (std::size_t i = 0; i < generated::kCharacterCount; ++i) {
            const generated::CharacterRow& row = generated::kCharacters[i];
            index_[row.gbk] = static_cast<int>(infos_.size());
            infos_.push_back({ParseSyllable(row.givenReading), ParseSyllable(row.familyReading), row.gloss,
                              row.negative, row.negativeReason, row.note, LeanOf(row.sex), row.commonness, row.strokes,
                              row.misread, NameGradeOf(core::Hanzi::FromCode(row.gbk).value())});
        }
    }
    const CharacterInfo* Find(core::Hanzi c) const {
        const int at = index_[c.Code()];
        return at < 0 ? nullptr : &infos_[static_cast<std::size_t>(at)];
    }

private:
    std::vector<int> index_;
    std::vector<CharacterInfo> infos_;
};

constexpr std::array<std::string_view, 21> kInitials = {"zh", "ch", "sh", "b", "p", "m", "f", "d", "t", "n", "l",
                                                        "g",  "k",  "h",  "j", "q", "x", "r", "z", "c", "s"};

}  // namespace

std::string_view Syllable::Initial() const {
    for (std::string_view initial : kInitials)
        if (letters.size() > initial.size() && letters.substr(0, initial.size()) == initial)
            return initial;
    return {};
}

std::string_view Syllable::Final() const { return letters.substr(Initial().size()); }

Syllable ParseSyllable(std::string_view numbered) {
    Syllable syllable;
    syllable.letters = numbered;
    if (!numbered.empty() && numbered.back() >= '1' && numbered.back() <= '5') {
        syllable.tone = numbered.back() - '0';
        syllable.letters.remove_suffix(1);
    }
    syllable.id = SyllableId(syllable.letters);
    return syllable;
}

const CharacterInfo* FindCharacter(core::Hanzi c) {
    static const CharacterTable table;
    return table.Find(c);
}

}  // namespace qiming::quality
