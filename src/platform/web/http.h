#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace fangrove {

/// The bounds of a request. Certificates and host names are always verified.
struct HttpOptions {
    /// From the name lookup to the last byte.
    std::chrono::milliseconds timeLimit = std::chrono::seconds(20);
    /// Of a reply's headers and body together, in bytes.
    std::size_t sizeLimit = std::size_t{4} << 20;
    int redirectLimit = 10;
    /// A PEM file of authorities to trust, in place of the system's bundle.
    std::filesystem::path trustedCertificates;
};

struct HttpHeader {
    std::string name;
    std::string value;
};

struct HttpRequest {
    std::string method = "GET";
    std::string url;
    std::vector<HttpHeader> headers;
    std::string body;
};

struct HttpReply {
    int status = 0;
    std::vector<HttpHeader> headers;
    std::string body;

    /// The value of each header of that name, whatever its case.
    std::vector<std::string> Values(std::string_view name) const;
    /// The first of them, or the empty text.
    std::string Value(std::string_view name) const;
    bool IsError() const { return status >= 400; }
};

/// Its text never quotes a path, a query, a header's value or a body: secrets travel in those.
class HttpError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// One exchange with an http or https server, blocking the caller. A redirect or an error status
/// is a reply like any other; no reply is an HttpError.
HttpReply SendHttp(const HttpRequest& request, const HttpOptions& options);

} // namespace fangrove
