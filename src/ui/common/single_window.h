#pragma once
// At most one open window of a kind: opening it again raises the window already open
// instead of stacking a copy on top of it.
#include <QPointer>
#include <QWidget>

namespace qiming::ui {

class SingleWindow {
public:
    // Raises the open window; otherwise makes one with `make` (which returns a new, not yet
    // shown window), shows it and keeps it. A window that was hidden but not deleted is
    // replaced. Returns the window that is showing.
    template <typename Make>
    QWidget* Open(Make make) {
        if (window_ && window_->isVisible()) {
            window_->raise();
            window_->activateWindow();
            return window_;
        }
        if (window_)
            window_->deleteLater();
        window_ = make();
        window_->show();
        return window_;
    }
    QWidget* Current() const { return window_ && window_->isVisible() ? window_.data() : nullptr; }

private:
    QPointer<QWidget> window_;
};

}  // namespace qiming::ui
