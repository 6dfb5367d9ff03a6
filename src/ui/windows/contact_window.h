#pragma once
// "联系我们": the maker's contact details, a link to the home page and a picture that
// opens the messenger contact address.
#include <QDialog>

namespace qiming::platform {
class Desktop;
}

namespace qiming::ui {

class ContactWindow : public QDialog {
    Q_OBJECT
public:
    ContactWindow(const QString& homePage, const QString& messenger, platform::Desktop& desktop,
                  QWidget* parent = nullptr);
};

}  // namespace qiming::ui
