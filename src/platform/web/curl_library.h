#pragma once

#include <curl/curl.h>

#include <string>

namespace fangrove {

/// libcurl, loaded the first time that the game goes online. It brings some 7 MiB of libraries
/// for encryption, name lookup and logins, which a game with no server set never needs.
struct CurlLibrary {
    /// What Curl() opens: at first the name under which every build of libcurl's current interface
    /// is installed. It is read until a load succeeds, so a test that names a missing file before
    /// then plays a machine without libcurl.
    static inline std::string file = "libcurl.so.4";

    decltype(&curl_global_init) global_init;
    decltype(&curl_free) free;
    decltype(&curl_easy_init) easy_init;
    decltype(&curl_easy_cleanup) easy_cleanup;
    decltype(&curl_easy_setopt) easy_setopt;
    decltype(&curl_easy_getinfo) easy_getinfo;
    decltype(&curl_easy_perform) easy_perform;
    decltype(&curl_easy_strerror) easy_strerror;
    decltype(&curl_easy_nextheader) easy_nextheader;
    decltype(&curl_slist_append) slist_append;
    decltype(&curl_slist_free_all) slist_free_all;
    decltype(&curl_multi_init) multi_init;
    decltype(&curl_multi_cleanup) multi_cleanup;
    decltype(&curl_multi_add_handle) multi_add_handle;
    decltype(&curl_multi_remove_handle) multi_remove_handle;
    decltype(&curl_multi_perform) multi_perform;
    decltype(&curl_multi_poll) multi_poll;
    decltype(&curl_multi_wakeup) multi_wakeup;
    decltype(&curl_multi_info_read) multi_info_read;
    decltype(&curl_url) url;
    decltype(&curl_url_cleanup) url_cleanup;
    decltype(&curl_url_get) url_get;
    decltype(&curl_url_set) url_set;
};

/// Loads and starts libcurl on the first call, from any thread. Throws HttpError naming what is
/// missing when it cannot be loaded, and tries again at the next call.
const CurlLibrary& Curl();

} // namespace fangrove
