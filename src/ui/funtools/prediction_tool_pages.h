#pragma once
// Inner pages of the fun tools with predictions: boy or girl (page 2, the online
// prediction above the offline planner), fingerprint code (page 6) and number reading
// (page 10).
#include <QWidget>

#include "ui/funtools/online_tool_context.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;

namespace qiming::ui {

class BoyOrGirlPage : public QWidget {
    Q_OBJECT
public:
    explicit BoyOrGirlPage(OnlineToolContext context, QWidget* parent = nullptr);
    // Fills the month and the two age lists; a list already filled is left as it is.
    void FillLists();

private:
    void OnPredict();
    void OnPlan();

    OnlineToolContext context_;
    QLineEdit* motherName_ = nullptr;
    QComboBox* age_ = nullptr;
    QComboBox* month_ = nullptr;
    QLineEdit* plannerName_ = nullptr;
    QComboBox* plannerAge_ = nullptr;
    QComboBox* plannerSex_ = nullptr;
    QPlainTextEdit* result_ = nullptr;
};

class NumberReadingPage : public QWidget {
    Q_OBJECT
public:
    explicit NumberReadingPage(OnlineToolContext context, QWidget* parent = nullptr);

private:
    void OnRead();

    OnlineToolContext context_;
    QLineEdit* number_ = nullptr;
    QRadioButton* qq_ = nullptr;
    QRadioButton* mobile_ = nullptr;
    QRadioButton* other_ = nullptr;
    QPlainTextEdit* numberResult_ = nullptr;
    QPlainTextEdit* luckResult_ = nullptr;
    QPlainTextEdit* personalityResult_ = nullptr;
};

class FingerprintPage : public QWidget {
    Q_OBJECT
public:
    explicit FingerprintPage(OnlineToolContext context, QWidget* parent = nullptr);

private:
    void OnRead();

    OnlineToolContext context_;
    QLineEdit* code_ = nullptr;
    QLabel* codeTitle_ = nullptr;
    QLabel* codeText_ = nullptr;
    QLabel* personality_ = nullptr;
};

}  // namespace qiming::ui
