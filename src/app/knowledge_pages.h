#pragma once
// Page 5 "取名知识" of the main window, reading articles from the knowledge site.
#include <string>

namespace qiming::ui {
class MainWindow;
}

namespace qiming::app {

// `knowledgeBaseUrl`: "http://HOST[:PORT]" of the knowledge site (the embedded one by default).
void InstallKnowledgePages(ui::MainWindow& window, const std::string& knowledgeBaseUrl);

}  // namespace qiming::app
