#pragma once

#include <memory>
#include <optional>
#include <string>

namespace fangrove {

/// A GET in flight, for a routine to check each frame. Deleting it abandons the request.
class WebRequest {
public:
    virtual ~WebRequest() = default;
    virtual bool IsDone() const = 0;
    /// Set when it is done and has failed, an HTTP error status included.
    virtual std::optional<std::string> Error() const = 0;
    virtual std::string Text() const = 0;
};

/// Simple web requests that never hold up a frame.
class WebClient {
public:
    virtual ~WebClient() = default;
    virtual std::unique_ptr<WebRequest> Get(const std::string& url) = 0;
    /// Moves the requests on, once a frame.
    virtual void Poll() = 0;
};

} // namespace fangrove
