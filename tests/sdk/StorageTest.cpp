/*
 * Checks what the storage singleton holds in memory, what reaches plovikkit.json in the data
 * folder and what comes back after a restart. The tests change values through the setters, write
 * them with save() and call the fixture's Restart() before reading again, so a value seen then has
 * to come from the file.
 */
#include "sdk/Storage.h"

#include <gtest/gtest.h>

#include "engine/io/TextFile.h"
#include "sdk/PlovikKit.h"
#include "sdk/SdkLog.h"
#include "tests/sdk/SdkFakes.h"

namespace {
using PlovikKitInternal::Storage;

class StorageTest : public sdk_test::SdkTest {};

TEST_F(StorageTest, FirstLaunchStartsEmptyAndTheFirstSaveWritesTheFourPlainFields) {
    Storage& s = Storage::instance();
    EXPECT_FALSE(s.isPremium());
    EXPECT_TRUE(s.idfv().empty());
    EXPECT_FALSE(engine::TextFile::Exists(s.path()));
    s.setIdfv("v-1");
    s.setRateAppPopupWasShowed(true);
    // Filled in before the save so that the exact text below also shows this map is left out of
    // the file.
    s.adsGroupPeriodEnds()["default"] = 99;
    s.save();
    EXPECT_EQ(engine::TextFile::Read(DataPath("plovikkit.json")).value_or(""),
              R"({"idfv":"v-1","consetWasGranted":false,"rateAppPopupWasShowed":true,"isPremium":false})");
}

TEST_F(StorageTest, ValuesSurviveARestartButTheGroupCountersDoNot) {
    Storage::instance().setIsPremium(true);
    Storage::instance().setConsetWasGranted(true);
    Storage::instance().adsGroupPeriodImpressions()["default"] = 2;
    Storage::instance().save();
    Restart();
    EXPECT_TRUE(Storage::instance().isPremium());
    EXPECT_TRUE(Storage::instance().consetWasGranted());
    EXPECT_TRUE(Storage::instance().adsGroupPeriodImpressions().empty());
}

TEST_F(StorageTest, SettersChangeMemoryOnly) {
    Storage::instance().setIsPremium(true);
    // No save() comes before the restart, so the value set above has to be gone.
    Restart();
    EXPECT_FALSE(Storage::instance().isPremium());
}

TEST_F(StorageTest, UnreadableFileLeavesTheInitialValuesAndIsOverwrittenByTheNextSave) {
    for (const char* text : {"{not json", "[1,2,3]", ""}) {
        SCOPED_TRACE(text);
        // Drops the instance of the round before, which still holds true, so that the next
        // instance() call meets the text written below.
        Restart();
        WriteData("plovikkit.json", text);
        EXPECT_FALSE(Storage::instance().isPremium());
        EXPECT_TRUE(Logged("PlovikKit storage init exception: "));
        Storage::instance().setIsPremium(true);
        Storage::instance().save();
        Restart();
        EXPECT_TRUE(Storage::instance().isPremium());
    }
}

TEST_F(StorageTest, FirstStartStoresOneDeviceIdentifierAndTheLogNeverShowsIt) {
    WriteData("plovikkit_zentrka_1.0.0", R"({"runtime":{"debug":1}})");  // debug log on
    InitAndRun();
    EXPECT_EQ(Storage::instance().idfv(), "device-1");
    Restart();
    // Counting starts again here: 0 after the second start means the stored identifier was used
    // and no new one was made.
    device->identifiersMade = 0;
    InitAndRun();
    EXPECT_EQ(PlovikKit::runtimeInfo().vendorId, "device-1");
    EXPECT_EQ(device->identifiersMade, 0);
    // Asserted first, because the loop below would also pass if the configuration had never been
    // logged.
    ASSERT_TRUE(Logged("Loaded PlovikKit storage config "));
    for (const auto& line : logLines()) EXPECT_EQ(line.find("device-1"), std::string::npos) << line;
}

}  // namespace
