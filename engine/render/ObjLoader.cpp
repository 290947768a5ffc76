/*
 * Turns OBJ text into a Mesh in one pass over its lines. Positions, normals and texture
 * coordinates collect in their own lists; each face corner then picks one of each and becomes an
 * output vertex, shared when the same combination returns. The finished arrays go into the Mesh
 * vertices first, then triangles, then normals, since each step relies on the one before.
 */
#include "engine/render/ObjLoader.h"

#include <charconv>
#include <filesystem>
#include <limits>
#include <tuple>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/render/AssetText.h"

namespace engine {
namespace {
constexpr const char* kModule = "Render";
constexpr int kMaxLoggedErrors = 8;  // a broken file should not flood the log

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// Cuts the first word off s and returns it; an empty result means the line is used up, which is
// what ends the loop in Face.
std::string_view NextWord(std::string_view& s) {
    s = Trim(s);
    std::size_t end = 0;
    while (end < s.size() && s[end] != ' ' && s[end] != '\t') ++end;
    std::string_view w = s.substr(0, end);
    s.remove_prefix(end);
    return w;
}

// The whole word has to be a number, so "1.5x" fails. from_chars ignores the locale but takes no
// leading plus, hence the strip.
bool ReadFloat(std::string_view w, float& out) {
    if (w.empty()) return false;
    if (w.front() == '+') w.remove_prefix(1);
    auto [p, ec] = std::from_chars(w.data(), w.data() + w.size(), out);
    return ec == std::errc() && p == w.data() + w.size();
}

bool ReadInt(std::string_view w, long& out) {
    if (w.empty()) return false;
    auto [p, ec] = std::from_chars(w.data(), w.data() + w.size(), out);
    return ec == std::errc() && p == w.data() + w.size();
}

// An OBJ index (1-based, or negative from the end) to 0-based; -1 when bad.
long Resolve(long index, std::size_t count) {
    // With 5 entries, 5 and -1 both give 4, and -5 gives 0; 0, 6 and -6 are bad. The count is what
    // has been read so far, so a face can only use entries above it.
    if (index > 0 && static_cast<std::size_t>(index) <= count) return index - 1;
    // Compared without negating, which would overflow for the most negative index.
    if (index < 0 && count <= static_cast<std::size_t>(std::numeric_limits<long>::max()) &&
        index >= -static_cast<long>(count))
        return static_cast<long>(count) + index;
    return -1;
}

// outV, outUV and outN grow together, one entry per output vertex, so a single index serves all
// three. subs is never empty: it starts with one list, and faces go into the last.
struct Parser {
    const std::string& name;
    int errors = 0;
    std::vector<Vec3> positions, normals;
    std::vector<Vec2> uvs;
    std::vector<Vec3> outV, outN;
    std::vector<Vec2> outUV;
    std::vector<std::vector<std::uint32_t>> subs{1};
    // Shared corners keep the mesh small. Hashed: a large model has tens of
    // thousands of them, and the order of the output never depends on this.
    struct CornerHash {
        // Mixes the three indices in turn, so swapping two of them gives another hash. Equal
        // hashes are still told apart by comparing the tuples.
        std::size_t operator()(const std::tuple<long, long, long>& k) const {
            const auto [p, t, n] = k;
            std::uint64_t h = static_cast<std::uint64_t>(p) * 0x9E3779B97F4A7C15ull;
            h ^= static_cast<std::uint64_t>(t) + 0x7F4A7C15ull + (h << 6) + (h >> 2);
            h ^= static_cast<std::uint64_t>(n) + 0x9E3779B9ull + (h << 6) + (h >> 2);
            return static_cast<std::size_t>(h);
        }
    };
    std::unordered_map<std::tuple<long, long, long>, std::uint32_t, CornerHash> corners;
    std::vector<std::uint32_t> faceCorners;  // one face's, reused from face to face
    bool anyNormal = false, anyUV = false;

    void Bad(int line, std::string_view why) {
        if (++errors <= kMaxLoggedErrors)
            Log::Warning(kModule, Str("OBJ '", name, "' line ", line, ": ", why, "; skipped"));
    }

    // Splits "p/t/n", where t and n may be left out: "7//3" has an empty middle part, so only the
    // position and normal are set. out is written only on success.
    bool Corner(std::string_view w, std::uint32_t& out) {
        long idx[3] = {0, 0, 0};
        bool has[3] = {false, false, false};
        for (int k = 0; k < 3; ++k) {
            const std::size_t slash = w.find('/');
            const std::string_view part = w.substr(0, slash);
            if (!part.empty()) {
                if (!ReadInt(part, idx[k])) return false;
                has[k] = true;
            }
            if (slash == std::string_view::npos) break;
            w.remove_prefix(slash + 1);
        }
        if (!has[0]) return false;
        const long p = Resolve(idx[0], positions.size());
        // -2 means not given and -1 means bad, so a corner without a texture coordinate passes
        // while one with a wrong index is refused.
        const long t = has[1] ? Resolve(idx[1], uvs.size()) : -2;
        const long n = has[2] ? Resolve(idx[2], normals.size()) : -2;
        if (p < 0 || t == -1 || n == -1) return false;
        // The key holds resolved indices, so "5" and "-1" meet in one vertex when there are 5
        // positions. The same position with another normal or texture coordinate becomes a
        // separate vertex, which keeps hard edges and seams.
        const auto key = std::make_tuple(p, t, n);
        auto it = corners.find(key);
        if (it != corners.end()) {
            out = it->second;
            return true;
        }
        out = static_cast<std::uint32_t>(outV.size());
        outV.push_back(positions[static_cast<std::size_t>(p)]);
        outUV.push_back(t >= 0 ? uvs[static_cast<std::size_t>(t)] : Vec2(0));
        // A zero normal marks the gap; Parse looks for it at the end.
        outN.push_back(n >= 0 ? normals[static_cast<std::size_t>(n)] : Vec3(0));
        anyUV = anyUV || t >= 0;
        anyNormal = anyNormal || n >= 0;
        corners.emplace(key, out);
        return true;
    }

    // Corners 0 1 2 3 become the triangles 0 2 1 and 0 3 2. Triangles are added only after all
    // corners have been read, so a bad corner drops the whole face.
    void Face(std::string_view rest, int line) {
        std::vector<std::uint32_t>& idx = faceCorners;
        idx.clear();
        for (std::string_view w = NextWord(rest); !w.empty(); w = NextWord(rest)) {
            std::uint32_t i;
            if (!Corner(w, i)) return Bad(line, Str("face corner '", w, "' is not a known vertex"));
            idx.push_back(i);
        }
        if (idx.size() < 3) return Bad(line, "a face needs three corners");
        // Fan, with the winding turned for the mirrored space.
        for (std::size_t k = 1; k + 1 < idx.size(); ++k)
            subs.back().insert(subs.back().end(), {idx[0], idx[k + 1], idx[k]});
    }

    // Reads `count` numbers into v; false (logged) when they are not there.
    bool Numbers(std::string_view rest, int line, int count, const char* what, float* v) {
        // Numbers beyond count are ignored, such as a fourth value on a "v" line.
        for (int k = 0; k < count; ++k)
            if (!ReadFloat(NextWord(rest), v[k])) {
                Bad(line, Str(what, " needs ", count, " numbers"));
                return false;
            }
        return true;
    }
    void Position(std::string_view rest, int line) {
        float v[3];
        if (Numbers(rest, line, 3, "v", v)) positions.emplace_back(-v[0], v[1], v[2]);
    }
    void Normal(std::string_view rest, int line) {
        float v[3];
        if (Numbers(rest, line, 3, "vn", v)) normals.emplace_back(-v[0], v[1], v[2]);
    }
    void TexCoord(std::string_view rest, int line) {
        float v[2];
        if (Numbers(rest, line, 2, "vt", v)) uvs.emplace_back(v[0], v[1]);
    }
};
}  // namespace

MeshPtr ObjLoader::Load(const std::string& path) {
    const auto text = AssetText::Read(path, kModule, "mesh");
    if (!text) return nullptr;
    // "models/Rock.obj" names the mesh "Rock".
    return Parse(*text, std::filesystem::path(path).stem().string());
}

MeshPtr ObjLoader::Parse(std::string_view text, const std::string& name) {
    Parser p{name};
    p.corners.reserve(text.size() / 64);  // about one corner to a few lines
    int line = 0;
    while (!text.empty()) {
        ++line;
        const std::size_t nl = text.find('\n');
        std::string_view rest = text.substr(0, nl);
        // A last line without a newline takes all that is left, which ends the loop.
        text.remove_prefix(nl == std::string_view::npos ? text.size() : nl + 1);
        if (const std::size_t hash = rest.find('#'); hash != std::string_view::npos) rest = rest.substr(0, hash);
        const std::string_view key = NextWord(rest);
        if (key.empty()) continue;
        if (key == "v")
            p.Position(rest, line);
        else if (key == "vn")
            p.Normal(rest, line);
        else if (key == "vt")
            p.TexCoord(rest, line);
        else if (key == "f")
            p.Face(rest, line);
        else if (key == "usemtl" || key == "o" || key == "g") {
            // A new list starts only once the current one has faces, so "o" followed by "usemtl"
            // opens one sub-mesh, not two.
            if (!p.subs.back().empty()) p.subs.emplace_back();
        }
        // Other statements (mtllib, s, l, p, ...) do not change the mesh.
    }
    if (p.errors > kMaxLoggedErrors)
        Log::Warning(kModule, Str("OBJ '", name, "': ", p.errors - kMaxLoggedErrors, " more bad lines"));
    // A name or material statement after the last face leaves an empty list behind.
    if (p.subs.size() > 1 && p.subs.back().empty()) p.subs.pop_back();
    std::size_t triangles = 0;
    // Sums indices, three per triangle; only zero or not matters here.
    for (const auto& s : p.subs) triangles += s.size();
    if (triangles == 0) {
        Log::Error(kModule, Str("OBJ '", name, "' has no faces"));
        return nullptr;
    }
    auto mesh = std::make_shared<Mesh>(name);
    mesh->SetVertices(std::move(p.outV));
    if (p.anyUV) mesh->SetUV(std::move(p.outUV));
    mesh->SetSubMeshCount(static_cast<int>(p.subs.size()));
    for (std::size_t s = 0; s < p.subs.size(); ++s) mesh->SetTriangles(std::move(p.subs[s]), static_cast<int>(s));
    if (p.anyNormal) {
        mesh->SetNormals(std::move(p.outN));
        // A file that gives normals to only some corners gets computed ones throughout.
        bool missing = false;
        // RecalculateNormals needs the triangles, so they are set above. A zero "vn" in the file
        // counts as missing too.
        for (const Vec3& n : mesh->normals()) missing = missing || glm::length(n) < 1e-12f;
        if (missing) mesh->RecalculateNormals();
    } else {
        mesh->RecalculateNormals();
    }
    return mesh;
}

}  // namespace engine
