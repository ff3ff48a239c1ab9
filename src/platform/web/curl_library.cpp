/*
 * Opens libcurl at run time and fills a table of function pointers through which the web code
 * calls it. The first call of Curl() runs Load(), which opens the library, looks up each function
 * with a Loader and then starts libcurl. A failed opening or lookup throws out of the static's
 * initialization, so nothing is kept and the next call loads again.
 */
#include "platform/web/curl_library.h"

#include "platform/web/http.h"

#include <dlfcn.h>

namespace fangrove {
namespace {

class Loader {
public:
    explicit Loader(void* handle) : handle(handle) {}

    // Function is deduced from the table's field, so the cast gives the field's own type. Nothing
    // checks that the name belongs to that field.
    template <class Function>
    void operator()(Function& function, const char* name) const {
        function = reinterpret_cast<Function>(dlsym(handle, name));
        if (!function)
            throw HttpError(CurlLibrary::file + " lacks " + name);
    }

private:
    void* handle;
};

CurlLibrary Load() {
    // Never closed: an abandoned name lookup may still be running when the program ends.
    void* handle = dlopen(CurlLibrary::file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle)
        throw HttpError("Cannot go online without " + CurlLibrary::file + ": " + dlerror());
    const Loader load(handle);
    // Starts with null pointers, so a field added to the table needs its own line below before it
    // can be called.
    CurlLibrary curl{};
    load(curl.global_init, "curl_global_init");
    load(curl.free, "curl_free");
    load(curl.easy_init, "curl_easy_init");
    load(curl.easy_cleanup, "curl_easy_cleanup");
    load(curl.easy_setopt, "curl_easy_setopt");
    load(curl.easy_getinfo, "curl_easy_getinfo");
    load(curl.easy_perform, "curl_easy_perform");
    load(curl.easy_strerror, "curl_easy_strerror");
    load(curl.easy_nextheader, "curl_easy_nextheader");
    load(curl.slist_append, "curl_slist_append");
    load(curl.slist_free_all, "curl_slist_free_all");
    load(curl.multi_init, "curl_multi_init");
    load(curl.multi_cleanup, "curl_multi_cleanup");
    load(curl.multi_add_handle, "curl_multi_add_handle");
    load(curl.multi_remove_handle, "curl_multi_remove_handle");
    load(curl.multi_perform, "curl_multi_perform");
    load(curl.multi_poll, "curl_multi_poll");
    load(curl.multi_wakeup, "curl_multi_wakeup");
    load(curl.multi_info_read, "curl_multi_info_read");
    load(curl.url, "curl_url");
    load(curl.url_cleanup, "curl_url_cleanup");
    load(curl.url_get, "curl_url_get");
    load(curl.url_set, "curl_url_set");
    // Never undone, for the same reason.
    curl.global_init(CURL_GLOBAL_DEFAULT);
    return curl;
}

} // namespace

const CurlLibrary& Curl() {
    // The language lets one thread initialize the static while others wait, so simultaneous first
    // calls share one load.
    static const CurlLibrary library = Load();
    return library;
}

} // namespace fangrove
