#include "ui/windows/report_window.h"

#include <QHideEvent>
#include <QTextEdit>
#include <QVBoxLayout>

#include <algorithm>

#include "core/name.h"
#include "quality/quality_texts.h"
#include "report/name_report.h"
#include "ui/common/styled_text.h"

namespace qiming::ui {

namespace {

// After the report: the name's explanation, meaning, source, sound, era and warnings, as the
// best-names page shows them.
void AppendQualitySection(QTextEdit* box, const QString& request) {
    const auto name = core::ParseFullName(report::FullNameOfRequest(request.toStdString()));
    if (!name)
        return;
    const quality::NameQuality quality = quality::CheckName(*name);
    const quality::QualityTexts texts = quality::QualityTextsOf(quality);
    const auto orNone = [](const std::string& text) {
        return text.empty() ? QStringLiteral("无") : QString::fromStdString(text);
    };
    AppendStyledLine(box, QStringLiteral("名字品质"), true, QColor(255, 0, 0), 12);
    const std::pair<QString, QString> lines[] = {
        {QStringLiteral("解说"), orNone(quality.explanation)}, {QStringLiteral("寓意"), orNone(texts.meaning)},
        {QStringLiteral("出处"), orNone(texts.source)},        {QStringLiteral("音律"), orNone(texts.sound)},
        {QStringLiteral("时代感"), orNone(quality.era.text)},  {QStringLiteral("提示"), orNone(texts.hints)}};
    for (const auto& [label, text] : lines)
        AppendStyledLine(box, label + QStringLiteral("：") + text, true, QColor(0, 96, 192), 10);
}

}  // namespace

ReportWindow::ReportWindow(const QString& request, const BirthFields& birth, const core::NumerologyTexts* texts,
                           QWidget* mainWindow)
    : QDialog(mainWindow), mainWindow_(mainWindow) {
    setObjectName(QStringLiteral("名字评分"));
    setWindowTitle(QStringLiteral("名字评分"));
    setAttribute(Qt::WA_DeleteOnClose);
    // About 48 characters a line and 28 lines of the window's font; the user may resize it.
    resize(std::max(623, fontMetrics().horizontalAdvance(QString(48, QChar(0x5B57)))),
           std::max(429, fontMetrics().lineSpacing() * 28));
    box_ = new QTextEdit(this);
    box_->setObjectName(QStringLiteral("超级编辑框1"));
    box_->setReadOnly(true);
    auto* layout = new QVBoxLayout(this);
    // The box is as wide as the window less 5 and as high as the window less 25.
    layout->setContentsMargins(0, 0, 5, 25);
    layout->addWidget(box_);

    for (const report::StyledLine& line :
         report::BuildNameReport(request.toStdString(), ToCalendarFields(birth), texts))
        AppendStyledLine(box_, QString::fromStdString(line.text), line.lineBreakFirst,
                         QColor(line.colour.red, line.colour.green, line.colour.blue), line.pointSize);
    AppendQualitySection(box_, request);
    box_->moveCursor(QTextCursor::Start);
    if (mainWindow_)
        mainWindow_->hide();
}

void ReportWindow::hideEvent(QHideEvent* event) {
    // Every way of closing a dialog ends in hide(); a hide by the window system (being
    // minimised) is spontaneous and leaves the main window as it is.
    if (mainWindow_ && !event->spontaneous())
        mainWindow_->show();
    QDialog::hideEvent(event);
}

}  // namespace qiming::ui
