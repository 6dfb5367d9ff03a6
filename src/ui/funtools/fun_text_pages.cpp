#include "ui/funtools/fun_text_pages.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "report/auspicious_days.h"
#include "report/zodiac_year_table.h"
#include "report/zodiac_year_texts.h"
#include "ui/common/named_widgets.h"
#include "ui/funtools/tool_page_widgets.h"

namespace qiming::ui {

namespace {

constexpr int kAuspiciousYear = 2012;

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

QWidget* MakeAuspiciousDaysPage() {
    return MakeTextPage(QStringLiteral("编辑框3"), ShownLines(report::AuspiciousDaysTable(kAuspiciousYear)));
}

QWidget* MakeFestivalsPage() {
    return MakeTextPage(QStringLiteral("编辑框4"), ReadUtf8File(QStringLiteral(":/festivals/festivals.txt")));
}

QWidget* MakeZodiacTablePage() {
    return MakeTextPage(QStringLiteral("编辑框12"), ShownLines(report::ZodiacYearTable()));
}

ZodiacYearPage::ZodiacYearPage(QString textFolder, QWidget* parent)
    : QWidget(parent), textFolder_(std::move(textFolder)) {
    QStringList items;
    for (int animal = 0; animal < report::kZodiacAnimals; ++animal)
        items << QString::fromStdString(report::ZodiacYearItem(animal));
    animals_ = NamedList(QStringLiteral("组合框生肖人士运程"), items, this);
    text_ = NamedTextBox(QStringLiteral("编辑框龙年总体运势"), this);
    text_->setReadOnly(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(animals_);
    layout->addWidget(text_);
    connect(animals_, &QComboBox::activated, this, &ZodiacYearPage::ShowZodiacYearText);
}

void ZodiacYearPage::ShowZodiacYearText() {
    const int animal = report::ZodiacYearAnimalOf(animals_->currentText().toStdString());
    if (animal < 0)
        return;
    const QString file = QString::fromStdString(report::ZodiacYearTextFile(animal));
    text_->setPlainText(ReadUtf8File(QDir(textFolder_).filePath(file)));
}

}  // namespace qiming::ui
