// A blank engine with a headless runner for every test, and a log catcher.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/backend/headless/HeadlessRunner.h"
#include "engine/core/Core.h"

namespace testing_support {

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A fresh active scene with nothing in it.
    void LoadEmptyScene(const std::string& name = "Test");
    // Log lines seen since SetUp.
    const std::vector<std::string>& logLines() const { return *lines_; }
    bool Logged(const std::string& fragment) const;

    std::unique_ptr<engine::HeadlessRunner> runner;

private:
    std::shared_ptr<std::vector<std::string>> lines_ = std::make_shared<std::vector<std::string>>();
    engine::ListenerId logListener_ = 0;
};

}  // namespace testing_support
