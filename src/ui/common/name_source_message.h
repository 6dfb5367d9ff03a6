#pragma once
// "查看出处": the classical source of a name (line, title, poet, dynasty), or a message
// saying it has none.
#include <string>

class QWidget;

namespace qiming::ui {

class UserDialogs;

// Shows the source of `gbkFullName`; nothing for an empty name.
void ShowNameSource(UserDialogs& dialogs, QWidget* parent, const std::string& gbkFullName);

}  // namespace qiming::ui
