#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core.h"

namespace ember {

class Game;

/// A running game without a scene, on the real content and an empty data folder. A fault fails the test.
class EngineTest : public testing::Test {
 protected:
  EngineTest();
  ~EngineTest() override;

  /// Makes a template from YAML, as if it were content/templates/`name`.yaml.
  Object& Define(const std::string& name, const std::string& yaml);
  /// Puts an object that is described in YAML into the scene.
  Object& Make(const std::string& yaml);
  /// Loads a scene that is described in YAML. It has woken, but not yet started, when this returns.
  void LoadScene(const std::string& yaml, const std::string& name = "Test");

  void Step(int frames = 1);
  /// Real seconds.
  void RunFor(float seconds);
  /// The faults so far, which then no longer fail the test.
  std::vector<std::string> TakeFaults();

  std::string dataFolder;
  std::unique_ptr<Game> game;

 private:
  int made_ = 0;
};

}  // namespace ember
