// Counts the days since the install, hands out the daily free solution, and reports play and
// adverts to the publisher's kit and to the server's event log. It lives in the game scene.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/scene/component.h"

namespace scoopwell {

class QBAnalyticsManager : public Component {
 public:
  using Parameters = std::map<std::string, std::string>;
  // In the order in which they are posted.
  using Properties = std::vector<std::pair<std::string, std::string>>;

  static inline Ref<QBAnalyticsManager> instance;

  void UpdateCurrentDay(bool atAppStart);
  // Makes the install a day older.
  void IncrementDay();
  // Days since the install by the clock, where `day` is as of the last count.
  static int GetCurrentDay();

  // A start pairs with one finish. A second start, or a finish without a start, is only logged.
  void LevelStart(int level_id);
  void LevelCompleted(int level_id);
  void MinigameCompleted(int level_id, int score);
  void LevelRestart(float timeSpent);
  void LevelSkipped();
  void LevelSkippedToMenu();
  void IncrementGamePlayedAndLogEvent();
  // The time is in seconds.
  void AllLevelsCompleted(int levels, int totalTimeSpent) const;

  void didShowInterstitialAd();
  void didShowRewardedVideo(std::string_view rvType);

  // To the kit.
  static void LogCustomEvent(std::string name, Parameters parameters = {});
  // To the server.
  static void LogToDB(std::string_view eventName, const Properties& properties = {});
  static void LogException(std::string_view msg);

  // False in the cohorts that try other timings of the skip button.
  static bool HasADefaultSkipButton();

  int day = 0;
  bool levelStarted = false;
  int gameNumber = 0;
  int adNumber = 0;
  int rvNumber = 0;
  bool analyticsConsentGiven = false;

 private:
  void OnCreate() override;
  void OnStart() override;

  void BeginNewDay(int daysPassed);
  void ReportNewDay() const;
  bool HasLevelStarted(std::string_view report) const;
  bool FinishLevel(std::string_view report);
};

}  // namespace scoopwell
