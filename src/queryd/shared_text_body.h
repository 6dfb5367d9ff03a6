#pragma once
// A Beast message body that is a shared, unchanging text: a reply kept in the reply cache
// is written from the cache's own bytes, without a copy per request.
#include <boost/asio/buffer.hpp>
#include <boost/beast/http/message.hpp>
#include <boost/optional.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

namespace qiming::queryd {

struct SharedTextBody {
    using value_type = std::shared_ptr<const std::string>;  // null: no body

    static std::uint64_t size(const value_type& body) { return body ? body->size() : 0; }

    class writer {
    public:
        using const_buffers_type = boost::asio::const_buffer;

        template <bool isRequest, class Fields>
        writer(const boost::beast::http::header<isRequest, Fields>&, const value_type& body) : body_(body) {}

        void init(boost::beast::error_code& ec) { ec = {}; }

        // The whole text at once; nothing more after it.
        boost::optional<std::pair<const_buffers_type, bool>> get(boost::beast::error_code& ec) {
            ec = {};
            if (!body_ || body_->empty())
                return boost::none;
            return std::pair(const_buffers_type(body_->data(), body_->size()), false);
        }

    private:
        const value_type& body_;
    };
};

}  // namespace qiming::queryd
