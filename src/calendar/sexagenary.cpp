#include "calendar/sexagenary.h"

#include <array>

namespace qiming::calendar {
namespace {

constexpr std::array<std::string_view, 10> kStems = {"甲", "乙", "丙", "丁", "戊", "己", "庚", "辛", "壬", "癸"};
constexpr std::array<std::string_view, 12> kBranches = {"子", "丑", "寅", "卯", "辰", "巳",
                                                        "午", "未", "申", "酉", "戌", "亥"};
constexpr std::array<std::string_view, 12> kAnimals = {"鼠", "牛", "虎", "兔", "龙", "蛇",
                                                       "马", "羊", "猴", "鸡", "狗", "猪"};
// One name for each two consecutive pairs, from 甲子 乙丑 on.
constexpr std::array<std::string_view, 30> kNayin = {
    "海中金", "炉中火", "大林木", "路旁土", "剑锋金", "山头火", "涧下水", "城头土", "白蜡金", "杨柳木",
    "泉中水", "屋上土", "霹雳火", "松柏木", "长流水", "沙中金", "山下火", "平地木", "壁上土", "金箔金",
    "覆灯火", "天河水", "大驿土", "钗钏金", "桑柘木", "大溪水", "沙中土", "天上火", "石榴木", "大海水"};

int Modulo(int value, int divisor) { return ((value % divisor) + divisor) % divisor; }

}  // namespace

std::string StemName(int stem) { return std::string(kStems[static_cast<std::size_t>(Modulo(stem, 10))]); }

std::string BranchName(int branch) { return std::string(kBranches[static_cast<std::size_t>(Modulo(branch, 12))]); }

std::string SexagenaryName(int n) {
    if (n < 1 || n > kCycleLength) {
        return {};
    }
    return StemName(n - 1) + BranchName(n - 1);
}

int SexagenaryNumber(std::string_view pair) {
    for (int n = 1; n <= kCycleLength; ++n) {
        if (SexagenaryName(n) == pair) {
            return n;
        }
    }
    return 0;
}

int CycleIndexOf(int stem, int branch) {
    // The index i with i mod 10 = stem and i mod 12 = branch.
    return Modulo(6 * Modulo(stem, 10) - 5 * Modulo(branch, 12), kCycleLength);
}

std::string AnimalOfBranch(int branch) { return std::string(kAnimals[static_cast<std::size_t>(Modulo(branch, 12))]); }

std::string ZodiacAnimalOf(int year) { return AnimalOfBranch(year - 4); }

std::string NayinOf(std::string_view pair) {
    const int n = SexagenaryNumber(pair);
    if (n == 0) {
        return {};
    }
    return std::string(kNayin[static_cast<std::size_t>((n - 1) / 2)]);
}

}  // namespace qiming::calendar
