#pragma once
// Inner pages of the fun tools that ask outside sites how well two people match: blood
// type (page 3), constellation (page 7) and zodiac animal (page 11).
#include <QWidget>

#include "ui/funtools/online_tool_context.h"

class QComboBox;
class QLabel;
class QPlainTextEdit;

namespace qiming::ui {

class BloodTypeMatchPage : public QWidget {
    Q_OBJECT
public:
    explicit BloodTypeMatchPage(OnlineToolContext context, QWidget* parent = nullptr);

private:
    void OnMatch();

    OnlineToolContext context_;
    QComboBox* own_ = nullptr;
    QComboBox* partner_ = nullptr;
    QPlainTextEdit* result_ = nullptr;
};

class ConstellationMatchPage : public QWidget {
    Q_OBJECT
public:
    explicit ConstellationMatchPage(OnlineToolContext context, QWidget* parent = nullptr);

private:
    void OnMatch();

    OnlineToolContext context_;
    QComboBox* own_ = nullptr;
    QComboBox* partner_ = nullptr;
    QLabel* result_ = nullptr;
    QLabel* detail_ = nullptr;
    QPlainTextEdit* text_ = nullptr;
};

class ZodiacMatchPage : public QWidget {
    Q_OBJECT
public:
    explicit ZodiacMatchPage(OnlineToolContext context, QWidget* parent = nullptr);

private:
    void OnMatch();

    OnlineToolContext context_;
    QComboBox* own_ = nullptr;
    QComboBox* partner_ = nullptr;
    QPlainTextEdit* result_ = nullptr;
};

}  // namespace qiming::ui
