#pragma once
// The small fixed pages of the main window: page 3 "名字评分" and page 10 "介绍".
#include <QWidget>

class QLineEdit;
class QPushButton;

namespace qiming::ui {

// Page 3: a given name typed after the family name, scored in the report window.
class ScorePage : public QWidget {
    Q_OBJECT
public:
    explicit ScorePage(QWidget* parent = nullptr);
    QLineEdit* GivenNameBox() const { return givenName_; }
    QPushButton* ScoreButton() const { return scoreButton_; }

private:
    QLineEdit* givenName_ = nullptr;
    QPushButton* scoreButton_ = nullptr;
};

// Page 10: the welcome texts.
class WelcomePage : public QWidget {
    Q_OBJECT
public:
    explicit WelcomePage(QWidget* parent = nullptr);
};

}  // namespace qiming::ui
