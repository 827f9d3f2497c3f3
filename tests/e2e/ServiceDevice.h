// A fresh device that kolva-install points at the test score service on
// loopback, with the service answering from its own game in a fresh state
// folder: the fixture of the drive tests of online play.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Drive.h"
#include "tests/scoreservice/ScoreGame.h"
#include "tests/scoreservice/ScoreService.h"

class ServiceDeviceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    device_ = FreshFolder("service-device");
    state_ = FreshFolder("service-state");
    ReloadGame();
    service_.SetDownloadFolder(game_->LogoFolder());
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

  // The service's game read again from the state folder (after a test
  // seeded its files), and answering.
  void ReloadGame() {
    game_ = std::make_shared<scoreservice::CScoreGame>(state_);
    service_.SetPackageHandler([game = game_](const std::string& inner) { return game->Answer(inner); });
  }
  // The node text of the package requests, in order.
  std::vector<std::string> Packages() const {
    std::vector<std::string> out;
    for (const scoreservice::Request& r : service_.Requests())
      if (r.tag == 44) out.push_back(r.inner);
    return out;
  }

  std::string device_, state_;
  std::shared_ptr<scoreservice::CScoreGame> game_;
  scoreservice::CScoreService service_;
};
