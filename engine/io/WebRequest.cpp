/*
 * Drives HTTP transfers without blocking, through one curl multi handle shared by the process.
 * Start configures an easy handle and enters the request in the active map; PollAll then moves the
 * transfers on, while Collect gathers the body, and sorts each completed one into a redirect, an
 * error or a success. Every ending goes through Finish, which sets the result, releases the curl
 * objects and drops the map's reference. The map and the multi handle have no lock, so all calls
 * belong on the thread that polls.
 */
#include "engine/io/WebRequest.h"

#include <algorithm>
#include <cmath>
#include <map>

#include <cctype>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/io/CurlLibrary.h"

namespace engine {
namespace {
const CurlLibrary& Curl() { return CurlLibrary::Get(); }
}  // namespace

// The one multi handle of the process and the requests in flight.
struct WebRequest::Private {
    // Null when libcurl is not loaded or gave no handle; Start and PollAll check for it.
    CURLM* multi = nullptr;
    // Holds a reference to each running request. The raw pointers given to curl stay valid because
    // of it, until Finish erases the entry.
    std::map<CURL*, std::shared_ptr<WebRequest>> active;

    // The first call constructs the object and with it registers the frame hook and the reset
    // handler, so nothing is polled before a first use.
    static Private& Get() {
        static Private p;
        return p;
    }

    Private() {
        if (Curl().loaded()) {
            Curl().global_init(CURL_GLOBAL_DEFAULT);
            multi = Curl().multi_init();
        }
        if (!multi) Log::Error("web", "cannot start the HTTP layer; every request will fail");
        Engine::AddPhaseHook(
            FramePhase::Input, [] { WebRequest::PollAll(); }, PhaseOrder::kWebRequests);
        Engine::resetting().Add([] { AbortAll(); });
    }
    ~Private() {
        AbortAll();
        if (!multi) return;
        Curl().multi_cleanup(multi);
        Curl().global_cleanup();
    }
    static void AbortAll() {
        // Abort erases from active through Finish, which would break a loop over the map itself.
        auto copy = Get().active;
        for (auto& [easy, request] : copy) request->Abort();
    }
};

namespace {
constexpr int kMaxRedirects = 5;

bool HasLineBreak(const std::string& s) { return s.find_first_of("\r\n") != std::string::npos; }
}  // namespace

std::size_t WebRequest::Collect(char* data, std::size_t size, std::size_t count, void* user) {
    auto* r = static_cast<WebRequest*>(user);
    const std::size_t n = size * count;
    // These are bytes after decoding, so a small compressed answer that unpacks into a huge one is
    // caught as well. An answer of exactly maxBytes_ still passes.
    if (r->body_.size() + n > r->maxBytes_) {
        r->tooLarge_ = true;
        return 0;  // curl stops the transfer with a write error
    }
    r->body_.append(data, n);
    return n;
}

std::size_t WebRequest::DefaultMaxBytes() {
    // 16 << 20 is 16777216 bytes. A setting of zero or less falls back to it and does not lift the
    // limit.
    const int bytes = Settings::GetInt("download-max-bytes", 16 << 20);
    return bytes > 0 ? static_cast<std::size_t>(bytes) : std::size_t{16} << 20;
}

bool WebRequest::RedirectAllowed(const std::string& from, const std::string& to) {
    struct Origin {
        std::string scheme, host, port;
    };
    auto parts = [](const std::string& url, Origin& out) {
        if (!Curl().loaded()) return false;
        CURLU* u = Curl().url();
        bool ok = u && Curl().url_set(u, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK;
        char* s = nullptr;
        char* h = nullptr;
        char* p = nullptr;
        // With CURLU_DEFAULT_PORT an https address that names no port yields 443, so it compares
        // equal to the same address written with :443.
        ok = ok && Curl().url_get(u, CURLUPART_SCHEME, &s, 0) == CURLUE_OK &&
             Curl().url_get(u, CURLUPART_HOST, &h, 0) == CURLUE_OK &&
             Curl().url_get(u, CURLUPART_PORT, &p, CURLU_DEFAULT_PORT) == CURLUE_OK;
        if (ok) {
            out.scheme = s;
            out.host = h;
            out.port = p;
            // Host names ignore case, and the comparison below is exact.
            for (char& c : out.host) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
        // url_get hands over strings that the caller must free; this is reached on success and on
        // failure alike.
        Curl().free(s);
        Curl().free(h);
        Curl().free(p);
        Curl().url_cleanup(u);
        return ok;
    };
    Origin a, b;
    // An address that cannot be parsed is refused.
    if (!parts(from, a) || !parts(to, b)) return false;
    if (b.scheme != "http" && b.scheme != "https") return false;
    if (a.host != b.host) return false;
    // The same origin: scheme, host and port. Besides, a plain http address
    // may move up to https on the same host, from and to the default ports.
    if (a.scheme == b.scheme) return a.port == b.port;
    // http on port 8080 to https on 443 is refused, as only 80 to 443 passes. https to http also
    // ends here as false.
    return a.scheme == "http" && b.scheme == "https" && a.port == "80" && b.port == "443";
}

std::shared_ptr<WebRequest> WebRequest::Get(const std::string& url, float timeoutSeconds, Headers headers,
                                            std::size_t maxBytes) {
    return Start("GET", url, {}, timeoutSeconds, std::move(headers), maxBytes);
}

std::shared_ptr<WebRequest> WebRequest::Post(const std::string& url, std::string body, const std::string& contentType,
                                             float timeoutSeconds, Headers headers, std::size_t maxBytes) {
    headers.emplace_back("Content-Type", contentType);
    return Start("POST", url, std::move(body), timeoutSeconds, std::move(headers), maxBytes);
}

// Returns a request in every case. One that could not start is already done and carries its error,
// so callers see failures in one way only.
std::shared_ptr<WebRequest> WebRequest::Start(const std::string& method, const std::string& url, std::string body,
                                              float timeoutSeconds, Headers headers, std::size_t maxBytes) {
    Private& p = Private::Get();
    std::shared_ptr<WebRequest> r(new WebRequest());
    r->url_ = url;
    r->method_ = method;
    r->maxBytes_ = maxBytes > 0 ? maxBytes : DefaultMaxBytes();
    r->requestBody_ = std::move(body);

    // A line break in a header would let a value add headers of its own.
    for (const auto& [name, value] : headers) {
        if (name.empty() || HasLineBreak(name) || HasLineBreak(value) || name.find(':') != std::string::npos) {
            r->Finish(Result::ConnectionError, "invalid request header '" + name + "'");
            return r;
        }
    }
    CURL* easy = p.multi ? Curl().easy_init() : nullptr;
    if (!easy) {
        r->Finish(Result::ConnectionError, "cannot start the HTTP layer");
        return r;
    }
    r->easy_ = easy;
    Curl().easy_setopt(easy, CURLOPT_URL, r->url_.c_str());
    Curl().easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // Redirects are ours to follow, one at a time, after RedirectAllowed.
    Curl().easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    // Lets curl refuse early when the server announces a larger size; Collect covers answers that
    // announce none.
    Curl().easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(r->maxBytes_));
    Curl().easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    Curl().easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    Curl().easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    Curl().easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");  // gzip and deflate, decoded for us
    Curl().easy_setopt(easy, CURLOPT_USERAGENT, ("QuizStage/" + Application::version()).c_str());
    Curl().easy_setopt(easy, CURLOPT_WRITEFUNCTION, Collect);
    Curl().easy_setopt(easy, CURLOPT_WRITEDATA, r.get());
    Curl().easy_setopt(easy, CURLOPT_ERRORBUFFER, r->errorBuffer_);
    Curl().easy_setopt(easy, CURLOPT_PRIVATE, r.get());
    if (timeoutSeconds > 0) {
        // Rounded up because 0 would mean no limit to curl: 0.0004 s is 0.4 ms and becomes 1. The
        // cap keeps the value within a 32-bit long.
        const double ms = std::min(std::ceil(static_cast<double>(timeoutSeconds) * 1000.0), 2147483647.0);
        Curl().easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(ms));
    }
    if (method == "POST") {
        Curl().easy_setopt(easy, CURLOPT_POST, 1L);
        // curl does not copy this buffer, so requestBody_ must stay unchanged while the transfer
        // runs. The explicit size below allows zero bytes inside it.
        Curl().easy_setopt(easy, CURLOPT_POSTFIELDS, r->requestBody_.data());
        Curl().easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(r->requestBody_.size()));
    }
    curl_slist* list = nullptr;
    for (const auto& [name, value] : headers) list = Curl().slist_append(list, (name + ": " + value).c_str());
    // curl refers to the list without copying it, so it is kept until Finish.
    r->headerList_ = list;
    if (list) Curl().easy_setopt(easy, CURLOPT_HTTPHEADER, list);

    if (Curl().multi_add_handle(p.multi, easy) != CURLM_OK) {
        // easy_ is already set, so Finish also frees the handle and the header list.
        r->Finish(Result::ConnectionError, "cannot start the request");
        return r;
    }
    p.active[easy] = r;
    return r;
}

void WebRequest::PollAll() {
    Private& p = Private::Get();
    if (!p.multi || p.active.empty()) return;
    int running = 0;
    Curl().multi_perform(p.multi, &running);
    int left = 0;
    while (CURLMsg* msg = Curl().multi_info_read(p.multi, &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        auto it = p.active.find(msg->easy_handle);
        if (it == p.active.end()) continue;
        // Keeps the request alive after Finish has erased it from active.
        std::shared_ptr<WebRequest> r = it->second;
        // Read before the handle leaves the multi handle in Finish or FollowRedirect, after which
        // msg is no longer valid.
        const CURLcode code = msg->data.result;
        long status = 0;
        Curl().easy_getinfo(msg->easy_handle, CURLINFO_RESPONSE_CODE, &status);
        r->status_ = status;
        // Tested first, since a transfer stopped by Collect would otherwise be reported as a mere
        // write error.
        if (r->tooLarge_ || code == CURLE_FILESIZE_EXCEEDED) {
            r->body_.clear();
            r->body_.shrink_to_fit();
            r->Finish(Result::ConnectionError, Str("answer longer than the limit of ", r->maxBytes_, " bytes"));
        } else if (code == CURLE_OK && status >= 300 && status < 400 && r->FollowRedirect()) {
            // The request was either sent again or finished with an error by FollowRedirect, so no
            // result may be set here.
            continue;
        } else if (code != CURLE_OK) {
            r->Finish(Result::ConnectionError, r->errorBuffer_[0] ? r->errorBuffer_ : Curl().easy_strerror(code));
        } else if (status >= 400) {
            r->Finish(Result::ProtocolError, Str("HTTP status ", status));
        } else {
            // A 3xx without an address to go to, such as 304, ends here too; the caller tells it
            // by status().
            r->Finish(Result::Success, {});
        }
    }
}

// Sends the request again to the redirect's address when it may be followed;
// false when the answer stands as it is (no address) or was refused.
bool WebRequest::FollowRedirect() {
    // True means that the request has been dealt with, which includes ending it here with an
    // error; only a missing address gives false.
    CURL* easy = static_cast<CURL*>(easy_);
    char* location = nullptr;
    Curl().easy_getinfo(easy, CURLINFO_REDIRECT_URL, &location);
    if (!location) return false;
    // The text belongs to the easy handle, which Finish may free, so it is copied first.
    const std::string to = location;
    // redirects_ counts the hops already made: the fifth redirect finds 4 and is followed, the
    // sixth finds 5 and fails.
    if (redirects_ >= kMaxRedirects) {
        Finish(Result::ConnectionError, Str("more than ", kMaxRedirects, " redirects"));
        return true;
    }
    if (!RedirectAllowed(url_, to)) {
        // The queries are cut off before logging, since they can carry the caller's data.
        Log::Warning("web", "redirect from " + url_.substr(0, url_.find('?')) + " to " + to.substr(0, to.find('?')) +
                                " refused: only the same host, and never from https to http");
        Finish(Result::ConnectionError, "redirect to another host or down to http refused");
        return true;
    }
    ++redirects_;
    url_ = to;
    body_.clear();
    Private& p = Private::Get();
    // An easy handle must leave the multi handle and be added again to start another transfer. Its
    // entry in active stays, as the key is the same handle.
    Curl().multi_remove_handle(p.multi, easy);
    Curl().easy_setopt(easy, CURLOPT_URL, url_.c_str());
    // As browsers do: 303 always, and 301 and 302 after a POST, go on as a GET.
    if (method_ == "POST" && (status_ == 301 || status_ == 302 || status_ == 303)) {
        // Other codes, such as 307 and 308, keep the POST, and requestBody_ is still there to be
        // sent again.
        Curl().easy_setopt(easy, CURLOPT_HTTPGET, 1L);
        method_ = "GET";
    }
    // Otherwise status() would show the redirect's code while the next address is being asked.
    status_ = 0;
    if (Curl().multi_add_handle(p.multi, easy) != CURLM_OK)
        Finish(Result::ConnectionError, "cannot follow the redirect");
    return true;
}

std::size_t WebRequest::ActiveCount() { return Private::Get().active.size(); }

void WebRequest::Abort() {
    // A request that has already ended keeps its result.
    if (!done()) Finish(Result::Aborted, "aborted");
}

void WebRequest::Finish(Result result, std::string error) {
    result_ = result;
    error_ = std::move(error);
    // A request refused before it got a handle has nothing to release and is not in active.
    if (!easy_) return;
    // Keeps this request alive while it leaves the list that owns it.
    auto self = shared_from_this();
    Private& p = Private::Get();
    CURL* easy = static_cast<CURL*>(easy_);
    // The order matters: the handle leaves the multi handle, is then freed, and only after that
    // goes the header list it refers to. The erase uses the old pointer merely as a key.
    Curl().multi_remove_handle(p.multi, easy);
    Curl().easy_cleanup(easy);
    easy_ = nullptr;
    Curl().slist_free_all(static_cast<curl_slist*>(headerList_));
    headerList_ = nullptr;
    p.active.erase(easy);
}

WebRequest::~WebRequest() {
    if (headerList_) Curl().slist_free_all(static_cast<curl_slist*>(headerList_));
}

WaitUntil WebRequest::WaitForDone() {
    // The condition holds a reference of its own, so a routine can wait for a request that nobody
    // else keeps.
    return WaitUntil{[self = shared_from_this()] { return self->done(); }};
}

std::string WebRequest::EscapeQuery(std::string_view value) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    // Room for the worst case, in which each byte becomes three characters.
    out.reserve(value.size() * 3);
    for (const char ch : value) {
        // Unsigned, so that bytes above 127 do not give a negative index into hex: 0xC3 becomes
        // %C3, and a space, 0x20, becomes %20.
        const auto c = static_cast<unsigned char>(ch);
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
            c == '.' || c == '~') {
            out += ch;
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

}  // namespace engine
