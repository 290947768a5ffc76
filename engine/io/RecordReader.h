// RecordReader: what the JSON and XML record readers share while they read:
// the place being read (for messages) and whether anything was wrong.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class RecordReader {
public:
    // Lenient readers log problems and go on; strict ones only remember them.
    RecordReader(std::string_view module, bool strict) : module_(module), strict_(strict) {}
    bool strict() const { return strict_; }
    bool failed() const { return failed_; }
    // The first problem, with its place: "'modes.map.m_keys[2]' is not a number".
    const std::string& error() const { return error_; }

    // Runs read() with the member or index as the current place.
    template <class Read>
    void AtMember(std::string_view member, Read&& read) {
        path_.emplace_back(member);
        read();
        path_.pop_back();
    }
    template <class Read>
    void AtIndex(std::size_t index, Read&& read) {
        path_.push_back("[" + std::to_string(index) + "]");
        read();
        path_.pop_back();
    }
    void Problem(std::string_view what);
    // The same, saying what is used instead (the value the field keeps).
    void Problem(std::string_view what, std::string_view used);

private:
    std::string Place() const;
    std::string module_;
    bool strict_;
    bool failed_ = false;
    std::string error_;
    std::vector<std::string> path_;
};

}  // namespace engine
