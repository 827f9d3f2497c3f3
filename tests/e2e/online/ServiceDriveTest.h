// A fresh device pointed by kolva-install at the test score service, which
// runs in the test with its state in a fresh folder.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "Drive.h"
#include "tests/scoreservice/ScoreGame.h"
#include "tests/scoreservice/ScoreService.h"

class ServiceDriveTest : public ::testing::Test {
 protected:
  void SetUp() override {
    device_ = FreshFolder("online-device");
    state_ = FreshFolder("online-service");
    UseGame();
    ASSERT_TRUE(service_.Start());
    const std::string install = std::string("'") + KOLVA_INSTALL + "' install --device '" + device_ +
                                "' --service 127.0.0.1:" + std::to_string(service_.Port()) + " >/dev/null 2>&1";
    ASSERT_EQ(std::system(install.c_str()), 0);
  }
  void TearDown() override {
    service_.Stop();
    std::filesystem::remove_all(device_);
    std::filesystem::remove_all(state_);
    std::filesystem::remove(device_ + ".script");
  }

  // The service's game afresh from its state folder.
  void UseGame() {
    game_ = std::make_shared<scoreservice::CScoreGame>(state_);
    service_.SetPackageHandler([game = game_](const std::string& inner) { return game->Answer(inner); });
    service_.SetDownloadFolder(game_->LogoFolder());
  }
  // The tournaments the service runs (its tournaments.txt lines).
  void UseTournaments(const std::string& lines) {
    std::ofstream(state_ + "/tournaments.txt") << lines;
    UseGame();
  }

  std::string device_, state_;
  std::shared_ptr<scoreservice::CScoreGame> game_;
  scoreservice::CScoreService service_;
};
