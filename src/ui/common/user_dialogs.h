#pragma once
// The message boxes and file dialogs the windows show, behind an interface so that
// widget tests can answer them without a modal loop.
#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

namespace qiming::ui {

class UserDialogs {
public:
    virtual ~UserDialogs() = default;
    virtual void Inform(QWidget* parent, const QString& caption, const QString& text) = 0;
    // An information message that does not hold up its caller: `closed` runs once the
    // user has closed it. By default an Inform followed by `closed`.
    virtual void Notify(QWidget* parent, const QString& caption, const QString& text, std::function<void()> closed) {
        Inform(parent, caption, text);
        if (closed)
            closed();
    }
    virtual void Fail(QWidget* parent, const QString& caption, const QString& text) = 0;
    // Yes/No question; true for Yes.
    virtual bool Ask(QWidget* parent, const QString& caption, const QString& text) = 0;
    // A save dialog; the chosen path (with `defaultSuffix` added when the name has none)
    // or empty when cancelled. `filter` may offer several file types separated by ";;";
    // `selectedFilter`, when given, is the type shown first and receives the one chosen.
    virtual QString ChooseSaveFile(QWidget* parent, const QString& filter, const QString& defaultSuffix,
                                   QString* selectedFilter = nullptr) = 0;
};

// Real dialogs: QMessageBox and QFileDialog.
class SystemDialogs final : public UserDialogs {
public:
    void Inform(QWidget* parent, const QString& caption, const QString& text) override;
    // A modeless message box.
    void Notify(QWidget* parent, const QString& caption, const QString& text, std::function<void()> closed) override;
    void Fail(QWidget* parent, const QString& caption, const QString& text) override;
    bool Ask(QWidget* parent, const QString& caption, const QString& text) override;
    QString ChooseSaveFile(QWidget* parent, const QString& filter, const QString& defaultSuffix,
                           QString* selectedFilter = nullptr) override;
};

// Shows nothing: records every message and answers questions and save dialogs with
// preset values. For tests and the screenshot tool.
class RecordingDialogs final : public UserDialogs {
public:
    void Inform(QWidget*, const QString&, const QString& text) override { messages.append(text); }
    void Fail(QWidget*, const QString&, const QString& text) override { failures.append(text); }
    bool Ask(QWidget*, const QString&, const QString& text) override {
        questions.append(text);
        return answerYes;
    }
    // Records the offered filters and the one shown first; answers with `savePath` and,
    // when `chosenFilter` is set, that file type.
    QString ChooseSaveFile(QWidget*, const QString& filter, const QString&,
                           QString* selectedFilter = nullptr) override {
        offeredFilters = filter;
        shownFilter = selectedFilter ? *selectedFilter : QString();
        if (selectedFilter && !chosenFilter.isEmpty())
            *selectedFilter = chosenFilter;
        return savePath;
    }

    QStringList messages;
    QStringList failures;
    QStringList questions;
    bool answerYes = true;
    QString savePath;
    QString chosenFilter;
    QString offeredFilters;
    QString shownFilter;
};

}  // namespace qiming::ui
