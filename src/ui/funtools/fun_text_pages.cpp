#include "ui/funtools/fun_text_pages.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include <algorithm>

#include "calendar/sexagenary.h"
#include "fortune/almanac.h"
#include "report/auspicious_days.h"
#include "report/zodiac_year_table.h"
#include "report/zodiac_year_texts.h"
#include "ui/common/named_widgets.h"
#include "ui/funtools/tool_page_widgets.h"

namespace qiming::ui {

namespace {

constexpr int kFixedAuspiciousYear = 2012;
constexpr int kFirstAlmanacYear = 1901;
constexpr int kLastAlmanacYear = 2100;

QString AlmanacText(int year) {
    return ShownLines(year == kFixedAuspiciousYear ? report::AuspiciousDaysTable(year) : fortune::YearAlmanac(year));
}

QString ReadUtf8File(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return ShownLines(file.readAll().toStdString());
}

}  // namespace

QWidget* MakeTextPage(const QString& name, const QString& text) {
    auto* page = new QWidget;
    auto* box = NamedTextBox(name, page);
    box->setReadOnly(true);
    box->setPlainText(text);
    (new QVBoxLayout(page))->addWidget(box);
    return page;
}

QWidget* MakeAuspiciousDaysPage(const QDate& today) {
    QStringList years;
    for (int year = kFirstAlmanacYear; year <= kLastAlmanacYear; ++year)
        years << QString::number(year);
    const int shownYear = std::clamp(today.year(), kFirstAlmanacYear, kLastAlmanacYear);
    QWidget* page = MakeTextPage(QStringLiteral("编辑框3"), AlmanacText(shownYear));
    auto* yearList = NamedList(QStringLiteral("组合框黄道吉日年份"), years, page);
    yearList->setCurrentText(QString::number(shownYear));
    static_cast<QVBoxLayout*>(page->layout())->insertWidget(0, yearList);
    auto* box = page->findChild<QPlainTextEdit*>(QStringLiteral("编辑框3"));
    QObject::connect(yearList, &QComboBox::currentTextChanged, box,
                     [box](const QString& year) { box->setPlainText(AlmanacText(year.toInt())); });
    return page;
}

QWidget* MakeFestivalsPage() {
    return MakeTextPage(QStringLiteral("编辑框4"), ReadUtf8File(QStringLiteral(":/festivals/festivals.txt")));
}

QWidget* MakeZodiacTablePage() {
    return MakeTextPage(QStringLiteral("编辑框12"), ShownLines(report::ZodiacYearTable()));
}

ZodiacYearPage::ZodiacYearPage(QString textFolder, const QDate& today, QWidget* parent)
    : QWidget(parent), textFolder_(std::move(textFolder)), today_(today) {
    QStringList items;
    for (int animal = 0; animal < report::kZodiacAnimals; ++animal)
        items << QString::fromStdString(report::ZodiacYearItem(animal));
    animals_ = NamedList(QStringLiteral("组合框生肖人士运程"), items, this);
    text_ = NamedTextBox(QStringLiteral("编辑框龙年总体运势"), this);
    text_->setReadOnly(true);
    auto* layout = new QVBoxLayout(this);
    QStringList currentItems;
    for (int animal = 0; animal < report::kZodiacAnimals; ++animal)
        currentItems
            << QStringLiteral("生肖%1的本年运程").arg(QString::fromStdString(calendar::AnimalOfBranch(animal)));
    currentYearAnimals_ = NamedList(QStringLiteral("组合框生肖本年运程"), currentItems, this);
    layout->addWidget(animals_);
    layout->addWidget(currentYearAnimals_);
    layout->addWidget(text_);
    connect(animals_, &QComboBox::activated, this, &ZodiacYearPage::ShowZodiacYearText);
    connect(currentYearAnimals_, &QComboBox::activated, this, [this](int animal) {
        text_->setPlainText(
            ShownLines(fortune::ZodiacYearOutlook({today_.year(), today_.month(), today_.day()}, animal)));
    });
}

void ZodiacYearPage::ShowZodiacYearText() {
    const int animal = report::ZodiacYearAnimalOf(animals_->currentText().toStdString());
    if (animal < 0)
        return;
    const QString file = QString::fromStdString(report::ZodiacYearTextFile(animal));
    text_->setPlainText(ReadUtf8File(QDir(textFolder_).filePath(file)));
}

}  // namespace qiming::ui
