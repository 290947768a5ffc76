// CappedLog: a text log appended to line by line, kept open between lines and
// never larger than its cap: when a line would take it past the cap, the file
// becomes "<name>.1" (replacing the older one) and a fresh file is begun. So
// the two files together never take more than twice the cap.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

class CappedLog {
public:
    explicit CappedLog(std::size_t capBytes) : cap_(capBytes) {}
    ~CappedLog();
    CappedLog(const CappedLog&) = delete;
    CappedLog& operator=(const CappedLog&) = delete;

    // Appends `line` and a newline to the file at `path` (opened on first use,
    // and again when the path changes). False when it could not be written.
    bool Append(const std::string& path, std::string_view line);
    void Close();

private:
    bool Open(const std::string& path);
    std::size_t cap_;
    int fd_ = -1;
    std::string path_;
    std::size_t size_ = 0;
};

}  // namespace engine
