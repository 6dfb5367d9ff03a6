#pragma once
// The knowledge site inside the program's own process: served on 127.0.0.1 with an
// ephemeral port, on a thread of its own. Every request's path is logged.
#include <memory>
#include <string>
#include <vector>

namespace qiming::knowledge {

class KnowledgeSite {
public:
    // Stops the server and waits for its thread.
    ~KnowledgeSite();
    KnowledgeSite(const KnowledgeSite&) = delete;
    KnowledgeSite& operator=(const KnowledgeSite&) = delete;

    // "http://127.0.0.1:PORT", to which the site's paths are appended.
    const std::string& BaseUrl() const { return baseUrl_; }
    // The path of every request so far, in the order they arrived.
    std::vector<std::string> RequestedPaths() const;

private:
    friend std::unique_ptr<KnowledgeSite> StartKnowledgeSite();
    struct Impl;
    KnowledgeSite();
    bool Start();

    std::unique_ptr<Impl> impl_;
    std::string baseUrl_;
};

// Starts the site; nullptr when no port could be bound.
std::unique_ptr<KnowledgeSite> StartKnowledgeSite();

}  // namespace qiming::knowledge
