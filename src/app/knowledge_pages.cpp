#include "app/knowledge_pages.h"

#include "ui/main/knowledge_page.h"
#include "ui/main/main_window.h"

namespace qiming::app {

void InstallKnowledgePages(ui::MainWindow& window, const std::string& knowledgeBaseUrl) {
    window.InstallPage(ui::kKnowledgePage, new ui::KnowledgePage(QString::fromStdString(knowledgeBaseUrl)));
}

}  // namespace qiming::app
