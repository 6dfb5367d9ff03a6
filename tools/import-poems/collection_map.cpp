#include "import-poems/collection_map.h"

#include <array>

namespace qiming::import_poems {

namespace {

constexpr int kLeftOut = 0;

constexpr std::array kRules = {
    CollectionRule{"shijing", 1, "佚名"},
    CollectionRule{"chuci", 1, "屈原"},
    CollectionRule{"lunyu", 1, "孔子"},
    CollectionRule{"sishuwujing/daxue", 1, "曾子"},
    CollectionRule{"sishuwujing/zhongyong", 1, "子思"},
    CollectionRule{"sishuwujing/mengzi", 1, "孟子"},
    CollectionRule{"sishuwujing", 1, ""},
    CollectionRule{"caocaoshiji", 2, "曹操"},
    CollectionRule{"quantangshi/authors", kLeftOut, ""},
    CollectionRule{"quantangshi/error", kLeftOut, ""},
    CollectionRule{"quantangshi/表面结构字", kLeftOut, ""},
    CollectionRule{"quantangshi/poet.tang", 6, ""},
    CollectionRule{"quantangshi/poet.song", 7, ""},
    CollectionRule{"quantangshi", 6, ""},
    CollectionRule{"shuimotangshi", 6, ""},
    CollectionRule{"songci", 7, ""},
    CollectionRule{"wudaishici", 6, ""},
    CollectionRule{"yuanqu", 8, ""},
    CollectionRule{"mengxue/baijiaxing", 7, ""},
    CollectionRule{"mengxue/sanzijing", 7, "王应麟"},
    CollectionRule{"mengxue/qianziwen", 4, "周兴嗣"},
    CollectionRule{"mengxue/qianjiashi", 7, ""},
    CollectionRule{"mengxue/tangshisanbaishou", 6, ""},
    CollectionRule{"mengxue/youxueqionglin", 11, "程登吉"},
    CollectionRule{"mengxue/zengguangxianwen", 11, ""},
    CollectionRule{"mengxue/dizigui", 12, "李毓秀"},
    CollectionRule{"mengxue/guwenguanzhi", 12, ""},
    CollectionRule{"mengxue/shenglvqimeng", 12, "车万育"},
    CollectionRule{"mengxue/wenzimengqiu", 12, "王筠"},
    CollectionRule{"mengxue/zhuzijiaxun", 12, "朱柏庐"},
    CollectionRule{"nalanxingde", 12, "纳兰性德"},
    CollectionRule{"youmengying", 12, "张潮"},
    CollectionRule{"rank", kLeftOut, ""},
    CollectionRule{"strains", kLeftOut, ""},
    CollectionRule{"yudingquantangshi", kLeftOut, ""},
};

struct DynastyTag {
    std::string_view tag;
    int dynasty;
};

constexpr std::array kDynastyTags = {
    DynastyTag{"先秦", 1}, DynastyTag{"周", 1},  DynastyTag{"汉", 2},     DynastyTag{"漢", 2},    DynastyTag{"魏", 3},
    DynastyTag{"晋", 3},   DynastyTag{"晉", 3},  DynastyTag{"南北朝", 4}, DynastyTag{"南朝", 4},  DynastyTag{"北朝", 4},
    DynastyTag{"隋", 5},   DynastyTag{"唐", 6},  DynastyTag{"五代", 6},   DynastyTag{"宋", 7},    DynastyTag{"北宋", 7},
    DynastyTag{"南宋", 7}, DynastyTag{"元", 8},  DynastyTag{"辽", 9},     DynastyTag{"遼", 9},    DynastyTag{"金", 10},
    DynastyTag{"明", 11},  DynastyTag{"清", 12}, DynastyTag{"现代", 13},  DynastyTag{"當代", 13},
};

bool StartsWithCollection(std::string_view path, std::string_view prefix) {
    if (path.substr(0, prefix.size()) != prefix)
        return false;
    // "quantangshi/poet.tang" covers "poet.tang.0.json"; "songci" must not cover "songcix".
    if (path.size() == prefix.size())
        return true;
    const char next = path[prefix.size()];
    return next == '/' || next == '.' || next == '-';
}

}  // namespace

CollectionRule RuleFor(std::string_view relativePath) {
    const CollectionRule* best = nullptr;
    for (const CollectionRule& rule : kRules)
        if (StartsWithCollection(relativePath, rule.prefix) && (!best || rule.prefix.size() > best->prefix.size()))
            best = &rule;
    return best ? *best : CollectionRule{relativePath, kUnknownDynasty, ""};
}

std::optional<int> DynastyOfTag(std::string_view tag) {
    for (const DynastyTag& entry : kDynastyTags)
        if (entry.tag == tag)
            return entry.dynasty;
    return std::nullopt;
}

}  // namespace qiming::import_poems
