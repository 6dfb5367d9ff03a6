#include "remote/poem_catalog.h"

#include <array>

#include "remote/reply_rows.h"
#include "remote/statements.h"

namespace qiming::remote {

std::string_view DynastyName(int number) {
    static constexpr std::array<std::string_view, kDynastyCount> kNames = {
        "先秦", "汉", "魏晋", "南北朝", "隋", "唐", "宋", "元", "辽", "金", "明", "清", "现当代", "不详"};
    return number >= 1 && number <= kDynastyCount ? kNames[static_cast<std::size_t>(number - 1)] : kNames.back();
}

std::vector<PoetRow> PoetRows(std::string_view namesReply, std::string_view idsReply) {
    std::vector<std::string> names = SplitReplyRows(namesReply);
    const std::vector<std::string> ids = SplitReplyRows(idsReply);
    std::vector<PoetRow> rows;
    rows.reserve(names.size());
    for (std::size_t i = 0; i < names.size(); ++i)
        rows.push_back({i < ids.size() ? ids[i] : std::string(), std::move(names[i])});
    return rows;
}

std::vector<TitleRow> TitleRows(std::string_view titlesReply, std::string_view numbersReply) {
    std::vector<std::string> titles = SplitReplyRows(titlesReply);
    std::vector<std::string> numbers = SplitReplyRows(numbersReply);
    std::vector<TitleRow> rows;
    rows.reserve(titles.size());
    for (std::size_t i = 0; i < titles.size(); ++i)
        rows.push_back({std::move(titles[i]), i < numbers.size() ? std::move(numbers[i]) : std::string()});
    return rows;
}

void PoemCatalog::Poets(int dynasty, QObject* context, CatalogHandler<std::vector<PoetRow>> done) {
    const std::string condition = DynastyCondition(dynasty);
    runner_.Select("zuo", "zuo", condition, context,
                   [this, condition, context, done = std::move(done)](std::optional<std::string> names) {
                       if (!names) {
                           done(std::nullopt);
                           return;
                       }
                       runner_.Select("zuo", "z_id", condition, context,
                                      [names = std::move(*names), done](std::optional<std::string> ids) {
                                          if (!ids)
                                              done(std::nullopt);
                                          else
                                              done(PoetRows(names, *ids));
                                      });
                   });
}

void PoemCatalog::Titles(int dynasty, std::string_view poetId, QObject* context,
                         CatalogHandler<std::vector<TitleRow>> done) {
    const auto condition = PoetTitlesCondition(dynasty, poetId);
    if (!condition) {
        done(std::vector<TitleRow>{});
        return;
    }
    runner_.Select("poem", "title", *condition, context,
                   [this, condition = *condition, context, done = std::move(done)](std::optional<std::string> titles) {
                       if (!titles) {
                           done(std::nullopt);
                           return;
                       }
                       runner_.Select("poem", "id", condition, context,
                                      [titles = std::move(*titles), done](std::optional<std::string> numbers) {
                                          done(TitleRows(titles, numbers.value_or(std::string())));
                                      });
                   });
}

namespace {

// The first value of a poem-text reply; std::nullopt when the service failed.
SelectHandler FirstValueTo(CatalogHandler<std::string> done) {
    return [done = std::move(done)](std::optional<std::string> reply) {
        if (!reply)
            done(std::nullopt);
        else
            done(FirstReplyValue(*reply));
    };
}

}  // namespace

void PoemCatalog::NumberedPoemText(std::string_view number, QObject* context, CatalogHandler<std::string> done) {
    const auto condition = PoemNumberCondition(number);
    if (!condition) {
        done(std::string());
        return;
    }
    runner_.Select("poem", "content", *condition, context, FirstValueTo(std::move(done)));
}

void PoemCatalog::PoemText(std::string_view title, std::string_view poetId, QObject* context,
                           CatalogHandler<std::string> done) {
    const auto byPoet = PoetPoemTextCondition(title, poetId);
    const std::string condition = byPoet ? *byPoet : PoemTextCondition(title);
    runner_.Select("poem", "content", condition, context, FirstValueTo(std::move(done)));
}

void PoemCatalog::PoemOfRow(const TitleRow& row, std::string_view poetId, QObject* context,
                            CatalogHandler<std::string> done) {
    if (row.number.empty())
        PoemText(row.title, poetId, context, std::move(done));
    else
        NumberedPoemText(row.number, context, std::move(done));
}

}  // namespace qiming::remote
