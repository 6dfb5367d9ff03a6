#include "app/first_frame.h"

#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWindow>

namespace qiming::app {

namespace {

class FirstExposeWatch : public QObject {
public:
    FirstExposeWatch(QWindow& window, QObject& context, std::function<void()> then)
        : QObject(&window), window_(window), context_(&context), then_(std::move(then)) {
        window.installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Expose && window_.isExposed() && then_) {
            if (context_)
                QTimer::singleShot(0, context_.data(), std::exchange(then_, {}));
            deleteLater();
        }
        return false;
    }

private:
    QWindow& window_;
    QPointer<QObject> context_;
    std::function<void()> then_;
};

}  // namespace

void AfterFirstFrame(QWindow& window, QObject& context, std::function<void()> then) {
    new FirstExposeWatch(window, context, std::move(then));
}

}  // namespace qiming::app
