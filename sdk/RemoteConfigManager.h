// RemoteConfigManager: the SDK's configuration in two steps. At init a local
// copy loads at once (the cache of an earlier download, else the embedded
// resource, else the built-in defaults); during start-up the current one is
// downloaded, put in force and cached for the next run. Only a 2xx answer
// whose JSON reads is used and cached. The configuration text holds advert
// keys, so logs and events carry its length and a short hash, never the text.
#pragma once
#include <cstddef>
#include <memory>
#include <string>

#include "engine/core/Routine.h"
#include "sdk/RemoteConfig.h"

namespace PlovikKitInternal {

class RemoteConfigManager {
public:
    // The download's time-out in wall-clock seconds: the setting `config-timeout-ms`, 5000 by default.
    static float TimeoutSeconds();
    // The largest configuration accepted, in bytes: the setting `config-max-bytes`, 1 MB by default.
    static std::size_t MaxBytes();

    // "plovikkit_" + app key + "_" + app version: the cache file and the resource.
    static std::string ConfigName(const std::string& appKey, const std::string& appVersion);
    static void initLocal(const std::string& appKey, const std::string& appVersion);
    // Started by PlovikKit when start-up enters its RemoteConfig stage; runs once.
    static engine::Routine downloadRoutine();

    // A configuration text as the server would answer it: checked as a
    // download is, put in force and cached at `cachePath` for the next run.
    // False, with why in `error`, when it is not used (nothing changes then).
    static bool AcceptDownloaded(const std::string& body, const std::string& cachePath, std::string* error);

    // From now on a downloaded answer is checked and cached for the next start
    // but not put in force (the game has gone on without it).
    static void KeepLateAnswerForNextStart();

    static const std::shared_ptr<RemoteConfig>& config();
    static bool isReady();
    static bool needsLocal();

    // The configuration request: host + "/config/" + app key with its query.
    static std::string RequestUrl(const std::string& host, const std::string& appKey, const std::string& appVersion,
                                  const std::string& vendorId, const std::string& advertisingId, int nonce);
    // "<length> chars, hash <8 hex digits>": how a configuration text is logged.
    static std::string Digest(const std::string& text);
    static void ResetForTests();

private:
    static bool TryLoadLocal(const std::string& text, const char* source);
};

}  // namespace PlovikKitInternal
