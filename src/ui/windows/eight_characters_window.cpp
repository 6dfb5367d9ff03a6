#include "ui/windows/eight_characters_window.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

namespace qiming::ui {

namespace {

QString FromUtf8(const std::string& text) { return QString::fromStdString(text); }

QPlainTextEdit* StarBox(const QString& name, QWidget* parent) {
    auto* box = new QPlainTextEdit(QStringLiteral("*"), parent);
    box->setObjectName(name);
    box->setReadOnly(true);
    return box;
}

}  // namespace

EightCharactersWindow::EightCharactersWindow(const BirthFields& birth, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("生辰八字"));
    setWindowTitle(QStringLiteral("生辰八字"));
    setAttribute(Qt::WA_DeleteOnClose);

    auto* analysisGroup = new QGroupBox(QStringLiteral("五行分析"), this);
    analysis_ = StarBox(QStringLiteral("编辑框_分析"), analysisGroup);
    elements_ = new QListWidget(analysisGroup);
    elements_->setObjectName(QStringLiteral("列表框_五行"));
    elements_->setSelectionMode(QAbstractItemView::MultiSelection);
    elements_->setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral("金金金金金金金")) + 16);
    elements_->addItem(QStringLiteral("*"));
    auto* analysisRow = new QHBoxLayout(analysisGroup);
    analysisRow->addWidget(analysis_, 1);
    analysisRow->addWidget(elements_);

    auto* nameGroup = new QGroupBox(QStringLiteral("姓名分析"), this);
    missing_ = new QLabel(nameGroup);
    missing_->setObjectName(QStringLiteral("标签_五行"));
    missing_->setStyleSheet(QStringLiteral("color: rgb(200,0,0);"));
    advice_ = StarBox(QStringLiteral("编辑框_姓"), nameGroup);
    auto* nameColumn = new QVBoxLayout(nameGroup);
    nameColumn->addWidget(missing_);
    nameColumn->addWidget(advice_, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(analysisGroup, 1);
    layout->addWidget(nameGroup, 1);
    // Sized for its texts in the window's font (the analysis runs to about ten lines of
    // some thirty characters); the user may resize it.
    const QFontMetrics metrics = fontMetrics();
    resize(metrics.horizontalAdvance(QString(34, QChar(0x5B57))) + elements_->width() + 48, metrics.lineSpacing() * 26);

    connect(&watcher_, &QFutureWatcher<report::EightCharactersAnalysis>::finished, this,
            [this] { Show(watcher_.result()); });
    watcher_.setFuture(QtConcurrent::run(report::AnalyseEightCharacters, ToCalendarFields(birth)));
}

void EightCharactersWindow::Show(const report::EightCharactersAnalysis& analysis) {
    analysis_->setPlainText(FromUtf8(analysis.analysisText));
    if (!analysis.reasoningLines.empty())
        analysis_->appendPlainText(QString());
    for (const std::string& line : analysis.reasoningLines)
        analysis_->appendPlainText(FromUtf8(line));
    elements_->clear();
    for (const std::string& row : analysis.elementRows)
        elements_->addItem(FromUtf8(row));
    for (int row : analysis.selectedRows)
        if (QListWidgetItem* item = elements_->item(row))
            item->setSelected(true);
    missing_->setText(FromUtf8(analysis.missingCaption));
    missing_->setVisible(analysis.missingVisible);
    advice_->setPlainText(FromUtf8(analysis.surnameAdvice));
    emit analysisShown();
}

}  // namespace qiming::ui
