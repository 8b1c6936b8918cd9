// A test fixture that points the save store at an empty temporary data folder with a test key.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Framework/Save/PreferenceStoreHelper.h"
#include "engine/core/Log.h"
#include "engine/io/Paths.h"
#include "engine/io/PreferenceStore.h"

// Gives each test an empty data folder and directs the process-wide paths, shared store, secret
// and log capture to it. SetUp sets the folder before it resets the shared store, so that the
// store is opened there, and TearDown undoes the global state before deleting the folder.
class SaveStoreFixture : public ::testing::Test {
public:
    static constexpr const char* kTestSecret = "abcdefghijklmnopqrstuvwxyzabcdef";

protected:
    void SetUp() override {
        // The process id and test name keep parallel runs apart.
        dataDir_ = std::filesystem::temp_directory_path() /
                   ("solemill-save-" + std::to_string(::getpid()) + "-" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dataDir_);
        std::filesystem::create_directories(dataDir_);
        engine::Paths::SetPersistentDataDir(dataDir_);
        engine::PreferenceStore::ResetShared();
        PreferenceStoreHelper::SetSecret(kTestSecret);
        engine::Log::SetCapture([this](bool error, const std::string& line) {
            if (error) errors_.push_back(line);
        });
    }

    void TearDown() override {
        // The capture holds this, so it must be removed before the fixture is destroyed.
        engine::Log::SetCapture({});
        engine::PreferenceStore::ResetShared();
        engine::Paths::Reset();
        std::filesystem::remove_all(dataDir_);
    }

    engine::PreferenceStore& store() { return engine::PreferenceStore::Shared(); }

    std::filesystem::path dataDir_;
    std::vector<std::string> errors_;
};
