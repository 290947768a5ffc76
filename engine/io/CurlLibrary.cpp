/*
 * Loads libcurl at run time and resolves the functions into a table of pointers. Get runs Open
 * once and hands the same table to later callers. A failed load or a missing symbol leaves a table
 * of nulls, which loaded() detects through multi_init, and the load is not tried again.
 */
#include "engine/io/CurlLibrary.h"

#include <dlfcn.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

// F is deduced from the member passed in. dlsym looks up the name alone, so the signature declared
// in the header must match libcurl's.
template <class F>
bool Bind(void* library, const char* name, F& out) {
    out = reinterpret_cast<F>(dlsym(library, name));
    return out != nullptr;
}

CurlLibrary Open() {
    CurlLibrary c;
    // Never closed: its threads and handles live as long as the process.
    void* library = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    if (!library) {
        Log::Error("web", Str("libcurl could not be opened (", dlerror(), "); every request will fail"));
        return c;
    }
    const bool all =
        Bind(library, "curl_global_init", c.global_init) && Bind(library, "curl_global_cleanup", c.global_cleanup) &&
        Bind(library, "curl_easy_init", c.easy_init) && Bind(library, "curl_easy_setopt", c.easy_setopt) &&
        Bind(library, "curl_easy_getinfo", c.easy_getinfo) && Bind(library, "curl_easy_strerror", c.easy_strerror) &&
        Bind(library, "curl_easy_cleanup", c.easy_cleanup) &&
        Bind(library, "curl_multi_add_handle", c.multi_add_handle) &&
        Bind(library, "curl_multi_remove_handle", c.multi_remove_handle) &&
        Bind(library, "curl_multi_perform", c.multi_perform) &&
        Bind(library, "curl_multi_info_read", c.multi_info_read) &&
        Bind(library, "curl_multi_cleanup", c.multi_cleanup) && Bind(library, "curl_slist_append", c.slist_append) &&
        Bind(library, "curl_slist_free_all", c.slist_free_all) && Bind(library, "curl_url", c.url) &&
        Bind(library, "curl_url_set", c.url_set) && Bind(library, "curl_url_get", c.url_get) &&
        Bind(library, "curl_url_cleanup", c.url_cleanup) && Bind(library, "curl_free", c.free) &&
        Bind(library, "curl_multi_init", c.multi_init);  // last: it marks the whole set as there
    if (!all) {
        Log::Error("web", "libcurl is too old (a function is missing); every request will fail");
        // A new table, so that pointers bound before the missing one are not handed out.
        return CurlLibrary{};
    }
    return c;
}

}  // namespace

const CurlLibrary& CurlLibrary::Get() {
    // Initialising a local static is thread-safe, so simultaneous first calls still open the
    // library once.
    static const CurlLibrary library = Open();
    return library;
}

}  // namespace engine
