#pragma once
// The message boxes and file dialogs the windows show, behind an interface so that
// widget tests can answer them without a modal loop.
#include <QString>

class QWidget;

namespace qiming::ui {

class UserDialogs {
public:
    virtual ~UserDialogs() = default;
    virtual void Inform(QWidget* parent, const QString& caption, const QString& text) = 0;
    virtual void Fail(QWidget* parent, const QString& caption, const QString& text) = 0;
    // Yes/No question; true for Yes.
    virtual bool Ask(QWidget* parent, const QString& caption, const QString& text) = 0;
    // A save dialog; the chosen path (with `defaultSuffix` added when the name has none)
    // or empty when cancelled.
    virtual QString ChooseSaveFile(QWidget* parent, const QString& filter, const QString& defaultSuffix) = 0;
};

// Real dialogs: QMessageBox and QFileDialog.
class SystemDialogs final : public UserDialogs {
public:
    void Inform(QWidget* parent, const QString& caption, const QString& text) override;
    void Fail(QWidget* parent, const QString& caption, const QString& text) override;
    bool Ask(QWidget* parent, const QString& caption, const QString& text) override;
    QString ChooseSaveFile(QWidget* parent, const QString& filter, const QString& defaultSuffix) override;
};

}  // namespace qiming::ui
