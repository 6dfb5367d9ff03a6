#pragma once
// Which dynasty of the poetry mode each collection of the chinese-poetry corpus belongs
// to. The poetry mode knows 14 dynasties: 1 先秦, 2 汉, 3 魏晋, 4 南北朝, 5 隋, 6 唐, 7 宋,
// 8 元, 9 辽, 10 金, 11 明, 12 清, 13 现当代, 14 不详. Collections are named by their path
// under the package's "dist" folder; the longest matching prefix decides.
//
//   shijing (诗经), chuci (楚辞), lunyu (论语), sishuwujing (大学, 中庸, 孟子)   1 先秦
//   caocaoshiji (曹操)            2 汉   曹操 lived and died a minister of the Han; his
//                                        poems are dated by the Han reign 建安.
//   quantangshi/poet.tang*, 唐诗三百首, 唐诗补录, shuimotangshi, mengxue/tangshisanbaishou   6 唐
//   quantangshi/poet.song*, songci    7 宋
//   wudaishici (花间集, 南唐二主词)    6 唐   五代 followed the Tang directly and its poets
//                                        (温庭筠, 韦庄, 李璟, 李煜, ...) were born under the
//                                        Tang or ruled Tang successor states — 南唐 even
//                                        kept the name — and wrote in the late-Tang manner.
//   yuanqu (元曲)                 8 元
//   mengxue: baijiaxing, sanzijing 7 宋; qianziwen 4 南北朝; qianjiashi 7 宋 (each poem's
//            own "（唐）" or "（宋）" tag wins); youxueqionglin, zengguangxianwen 11 明;
//            dizigui, guwenguanzhi, shenglvqimeng, wenzimengqiu, zhuzijiaxun 12 清
//   nalanxingde (纳兰性德), youmengying (幽梦影)   12 清
//   anything else                 14 不详
//
// Left out, because they hold no poems of their own: quantangshi/authors* (biographies),
// quantangshi/error (records the corpus itself flags as damaged), quantangshi/表面结构字
// (a character table), rank (search-engine hit counts), strains (tone patterns of the
// quantangshi poems), and yudingquantangshi, a second edition of the same 全唐诗 that
// would list every Tang poem twice under differently named poets.
#include <optional>
#include <string>
#include <string_view>

namespace qiming::import_poems {

inline constexpr int kUnknownDynasty = 14;

struct CollectionRule {
    std::string_view prefix;         // path under "dist", "/"-separated
    int dynasty;                     // 0: the collection is left out
    std::string_view defaultAuthor;  // for poems that name none (UTF-8); empty: "佚名"
};

// The rule for a file, by its path relative to "dist".
CollectionRule RuleFor(std::string_view relativePath);

// The dynasty named by a tag such as "唐" or "南北朝" (simplified or traditional), if any.
std::optional<int> DynastyOfTag(std::string_view tag);

}  // namespace qiming::import_poems
