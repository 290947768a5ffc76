/*
 * Fills only secretKey; the other fields keep their header defaults.
 */
#include "sdk/SdkAppSettings.h"

#include "engine/core/Settings.h"

SdkAppSettings::SdkAppSettings() : secretKey(engine::Settings::Get("plovikkit-secret-key", "")) {}
