#pragma once
// An inner page holding one embedded web browser. The browser is created the first time
// the page is shown and then goes to its start address; afterwards it keeps whatever
// page the user navigated to.
#include <QUrl>
#include <QWidget>

namespace qiming::ui {

class BrowserPage : public QWidget {
    Q_OBJECT
public:
    // `browserName` is the browser's objectName; an empty or invalid address shows an
    // empty browser.
    BrowserPage(QString browserName, QUrl startAddress, QWidget* parent = nullptr);

    QUrl StartAddress() const { return startAddress_; }
    // The browser (or the line saying why there is none); null until the page has been shown.
    QWidget* Browser() const { return browser_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QString browserName_;
    QUrl startAddress_;
    QWidget* browser_ = nullptr;
};

}  // namespace qiming::ui
