#pragma once
// Main page 6 "趣味工具": the roll-up menu 卷帘式菜单1 whose sixteen items switch the inner
// pages of 高级选择夹2 (captions "1" to "16").
#include <QUrl>
#include <QWidget>

#include "ui/funtools/online_tool_context.h"

class QListWidget;
class QTabWidget;
class QToolBox;

namespace qiming::ui {

class BoyOrGirlPage;

struct FunToolsServices {
    OnlineToolContext online;
    QUrl knowledgeSite;        // base address of the knowledge site (the four browsers)
    QString zodiacTextFolder;  // folder of the zodiac year texts
};

inline constexpr int kFunPageCount = 16;
inline constexpr int kBoyOrGirlFunPage = 2;
inline constexpr int kCalendarFunPage = 15;

class FunToolsPage : public QWidget {
    Q_OBJECT
public:
    explicit FunToolsPage(FunToolsServices services, QWidget* parent = nullptr);

    QTabWidget* InnerPages() const { return innerPages_; }
    QListWidget* MenuItems() const { return menuItems_; }

    // A click on menu item k: inner page k becomes current.
    void ShowFunPage(int k);

signals:
    // Inner page 15 "万年历" became current: the "农历时钟工具" window is wanted.
    void clockToolRequested();

private:
    void BuildMenu();
    void BuildInnerPages(const FunToolsServices& services);
    // On every change of the current inner page.
    void OnFunPageChanged(int k);

    QToolBox* menu_ = nullptr;
    QListWidget* menuItems_ = nullptr;
    QTabWidget* innerPages_ = nullptr;
    BoyOrGirlPage* boyOrGirl_ = nullptr;
};

}  // namespace qiming::ui
