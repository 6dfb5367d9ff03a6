#pragma once
// The embedded browser boxes run Chromium, which refuses to start its sandbox for the
// root user. Run as root (as on build and test machines), the program turns the sandbox
// off so the browser boxes work at all; a normal user keeps it. Call before QApplication.

namespace qiming::platform {

void PrepareWebEngineForUser();

}  // namespace qiming::platform
