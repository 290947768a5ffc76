// PlayerPrefs: the key-value preference store. One JSON object of key to
// value (texts as strings, ints and floats as numbers) in "prefs.json" in the
// data folder, loaded on first use.
//
// Every Set and Delete writes the whole file at once (atomically, see
// TextFile), so a crash loses nothing that was set; Save only retries a write
// that failed, and runs by itself when the application pauses or quits.
// A corrupt file (not a JSON object, or nested deeper than kMaxJsonNesting)
// is moved aside as "prefs.json.corrupt-<UTC seconds>", never deleted, and
// the store starts empty. A file that is there but cannot be read (no
// permission, not a regular file) is no proof of corruption: it is left as it
// is, the store starts empty and writes nothing, and ReadError says why
// (main() stops the game on it before anything else).
//
// A value of another kind than asked for (GetInt of a text) gives the
// default; GetFloat also reads whole numbers. Members of other JSON kinds are
// kept untouched in the file.
//
// Tests: Engine::ResetForTests forgets the store (and the temporary data
// folder with it); Reload reads the file again, like a restart of the game.
#pragma once
#include <string>

namespace engine {

class PlayerPrefs {
public:
    static bool HasKey(const std::string& key);
    static std::string GetString(const std::string& key, const std::string& fallback = "");
    static void SetString(const std::string& key, const std::string& value);
    static int GetInt(const std::string& key, int fallback = 0);
    static void SetInt(const std::string& key, int value);
    static float GetFloat(const std::string& key, float fallback = 0.f);
    static void SetFloat(const std::string& key, float value);
    // The stored value as JSON text, whatever its kind ("\"text\"", "12",
    // "{...}"); empty when the key is missing.
    static std::string JsonText(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    // Writes the file when an earlier write failed; true when it is on disk.
    static bool Save();

    // Forgets what is in memory; the next call reads the file again.
    static void Reload();
    static std::string FilePath();
    // Why the file could not be read; empty when it was read or is missing.
    static std::string ReadError();
};

}  // namespace engine
