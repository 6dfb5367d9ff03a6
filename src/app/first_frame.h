#pragma once
// Running start-up work after the window is on screen.
#include <QObject>

#include <functional>

class QWindow;

namespace qiming::app {

// Calls `then` once, in the event loop's turn after `window` is first exposed (Qt draws a
// widget window's first frame while handling that expose), unless `context` is gone.
void AfterFirstFrame(QWindow& window, QObject& context, std::function<void()> then);

}  // namespace qiming::app
