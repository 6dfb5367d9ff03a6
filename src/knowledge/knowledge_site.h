#pragma once
// The knowledge site inside the program's own process: served on 127.0.0.1 with an
// ephemeral port, on a thread of its own. The paths of the latest requests are logged
// (a bounded log), and request bodies above a small limit are refused unread.
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace qiming::knowledge {

// Requests whose paths the log keeps: older ones are dropped.
inline constexpr std::size_t kRequestLogLimit = 1000;
// The site only answers GET; a body larger than this is refused (413) without being read.
inline constexpr std::size_t kMaxRequestBody = 4 * 1024;

class KnowledgeSite {
public:
    // Stops the server and waits for its thread.
    ~KnowledgeSite();
    KnowledgeSite(const KnowledgeSite&) = delete;
    KnowledgeSite& operator=(const KnowledgeSite&) = delete;

    // "http://127.0.0.1:PORT", to which the site's paths are appended.
    const std::string& BaseUrl() const { return baseUrl_; }
    // The paths of the latest requests (at most kRequestLogLimit), oldest first.
    std::vector<std::string> RequestedPaths() const;

private:
    friend std::unique_ptr<KnowledgeSite> StartKnowledgeSite();
    struct Impl;
    KnowledgeSite();

    std::unique_ptr<Impl> impl_;
    std::string baseUrl_;
};

// Starts the site; nullptr when no port could be bound.
std::unique_ptr<KnowledgeSite> StartKnowledgeSite();

}  // namespace qiming::knowledge
