#include "ui/windows/report_window.h"

#include <QHideEvent>
#include <QTextEdit>
#include <QVBoxLayout>

#include <algorithm>

#include "report/name_report.h"
#include "ui/common/styled_text.h"

namespace qiming::ui {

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

    for (const report::StyledLine& line : report::BuildNameReport(request.toStdString(), ToCalendarFields(birth), texts))
        AppendStyledLine(box_, QString::fromStdString(line.text), line.lineBreakFirst,
                         QColor(line.colour.red, line.colour.green, line.colour.blue), line.pointSize);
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
