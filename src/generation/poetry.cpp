#include "generation/poetry.h"

#include <QRegularExpression>
#include <QString>
#include <QUrl>

#include <algorithm>
#include <array>
#include <unordered_set>

#include "core/lookups.h"
#include "core/text.h"
#include "qtgbk/gbk_qstring.h"

namespace qiming::generation {

namespace {

std::string WithoutCreditLink(const std::string& gbk) {
    static const QRegularExpression creditLink(
        QStringLiteral("\\n<a\\b[^>]*text-decoration:\\s*none[^>]*>\\s*<font\\b[^>]*#000000[^>]*>"
                       "[^<]*免费[^<]*</font>\\s*</a>"),
        QRegularExpression::CaseInsensitiveOption);
    QString text = qtgbk::FromGbk(gbk);
    text.remove(creditLink);
    return qtgbk::ToGbk(text);
}

}  // namespace

std::string PoemBoxText(std::string_view content) {
    constexpr std::string_view kBreak = "<br>";
    std::string box;
    std::size_t start = 0;
    while (true) {
        const std::size_t found = content.find(kBreak, start);
        box.append(content.substr(start, found == std::string_view::npos ? std::string_view::npos : found - start));
        box.append("\r\n");
        if (found == std::string_view::npos)
            break;
        start = found + kBreak.size();
    }
    return WithoutCreditLink(box);
}

std::vector<std::string> PoemNameCharacters(std::string_view poemText) {
    // Grouped in the order of core::Element: 金 木 水 火 土.
    std::array<std::vector<std::string>, core::kElementSlots - 1> groups;
    std::unordered_set<core::Hanzi> taken;
    for (const core::Hanzi character : core::HanziIn(core::ToHalfWidth(poemText))) {
        const core::Element element = core::CharacterElement(character);
        if (element != core::Element::None && taken.insert(character).second)
            groups[static_cast<int>(element)].push_back(character.Gbk());
    }
    std::vector<std::string> characters;
    for (auto& group : groups)
        characters.insert(characters.end(), std::make_move_iterator(group.begin()),
                          std::make_move_iterator(group.end()));
    return characters;
}

QString NameSearchAddress(const QString& host, const QString& name) {
    QString address = host;
    if (!address.startsWith(QStringLiteral("http://")) && !address.startsWith(QStringLiteral("https://")))
        address.prepend(QStringLiteral("https://"));
    return address + QStringLiteral("/s?wd=") + QString::fromLatin1(QUrl::toPercentEncoding(name)) +
           QStringLiteral("&rsv_spt=1&issp=1&rsv_bp=0&ie=utf-8&tn=baiduhome_pg&inputT=5296");
}

}  // namespace qiming::generation
