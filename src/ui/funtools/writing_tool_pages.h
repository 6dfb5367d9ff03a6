#pragma once
// Pages whose answer an outside naming site writes: the acrostic poem (inner page 14 of
// the fun tools) and the online name test (main page 1 "生辰八字").
#include <QWidget>

#include <functional>

#include "core/three_talents.h"
#include "report/birth_moment.h"
#include "ui/funtools/online_tool_context.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace qiming::ui {

class AcrosticPoemPage : public QWidget {
    Q_OBJECT
public:
    explicit AcrosticPoemPage(OnlineToolContext context, QWidget* parent = nullptr);

protected:
    // A left click released in the character box empties it.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OnWrite();

    OnlineToolContext context_;
    QLineEdit* characters_ = nullptr;
    QComboBox* form_ = nullptr;
    QComboBox* mode_ = nullptr;
    QPushButton* write_ = nullptr;
    QLabel* status_ = nullptr;
    QPlainTextEdit* poem_ = nullptr;
};

class NameTestPage : public QWidget {
    Q_OBJECT
public:
    // `familyName` reads the family-name box of the settings area; `verdicts` outlive the page.
    NameTestPage(OnlineToolContext context, std::function<QString()> familyName,
                 const core::ThreeTalentsTable& verdicts, QWidget* parent = nullptr);
    // The birth the offline test analyses (its eight characters and favourable elements).
    void SetBirthSource(std::function<report::BirthFields()> birth) { birth_ = std::move(birth); }

private:
    void OnTest();

    OnlineToolContext context_;
    std::function<QString()> familyName_;
    const core::ThreeTalentsTable& verdicts_;
    std::function<report::BirthFields()> birth_;
    QLineEdit* givenName_ = nullptr;
    QPlainTextEdit* result_ = nullptr;
};

}  // namespace qiming::ui
