#pragma once
// What a page of 高级选择夹1 can do for the main window. The window asks the current page:
// Generate acts on it, and the shared pop-up menu 右键菜单 calls its handlers; a toolbar
// button tells the page it opens.

#include <string>

namespace qiming::ui {

// A page on which "生成" does something (pages 0, 2, 7, 8, 9).
class GeneratingPage {
public:
    virtual ~GeneratingPage() = default;
    virtual void Generate() = 0;
};

// A page whose name list shows the pop-up menu 右键菜单 ("名字评分", "复制此名", "加入列表",
// "查看出处", "查看自选"; the last two are the window's own).
class NameMenuPage {
public:
    virtual ~NameMenuPage() = default;
    virtual void ReportOnSelected() = 0;   // 名字评分
    virtual void CopySelected() = 0;       // 复制此名
    virtual void AddSelectedToList() = 0;  // 加入列表
    // The selected full name (GBK), empty when none is selected: 查看出处 shows its source.
    virtual std::string SelectedFullName() const = 0;
};

// A page that prepares itself when its toolbar button shows it (page 5 fills its tree).
class ToolbarOpenedPage {
public:
    virtual ~ToolbarOpenedPage() = default;
    virtual void OpenedFromToolbar() = 0;
};

}  // namespace qiming::ui
