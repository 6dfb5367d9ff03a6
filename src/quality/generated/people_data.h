#pragma once
// The rows of the generated well-known people (tools/quality/generate_people.py).
#include <cstddef>
#include <iterator>

namespace qiming::quality::generated {

struct FamousPersonRow {
    const char* name;  // UTF-8: the full name, or the given name alone when givenOnly
    const char* who;   // UTF-8: how parents know them (唐太宗, 网球运动员); empty when unknown
    bool givenOnly;    // a pen name or stage name that any family name repeats (琼瑶)
};

extern const FamousPersonRow kFamousPeople[];  // ascending by the GBK codes of the name
extern const std::size_t kFamousPersonCount;

}  // namespace qiming::quality::generated
