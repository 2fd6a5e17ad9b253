// The publisher's advertising and analytics kit, as a stand-in that sends nothing anywhere. What it
// reports and which adverts it has come from the settings; an advert is a card of its own making.
//
// Callbacks come in a later frame, possibly after a scene load: pass them through `Bind`.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "platform/base/current.h"
#include "platform/base/event.h"
#include "platform/base/settings.h"

namespace scoopwell {

class Node;

class HexfoldKit : public Current<HexfoldKit> {
 public:
  using Done = std::function<void(bool)>;
  using Properties = std::map<std::string, std::string>;

  struct InitResult {
    bool analyticsConsentGiven = false;
  };

  // When an interstitial may show. Times are seconds.
  struct InterstitialConditions {
    int delayBeforeFirst = 0;
    int delayBetween = 0;
    int maxGamesBetween = 0;
    int delayAfterRewardedVideo = 0;
  };

  struct TrackedEvent {
    std::string name;
    Properties properties;
  };

  HexfoldKit();

  // Starts the kit; `initFinished` follows.
  void Init();
  Event<InitResult> initFinished;
  // Empty until then.
  const std::optional<InitResult>& initResult() const { return initResult_; }

  // The player's test cohort; empty when there is none.
  const std::string& cohort() const { return cohort_; }
  void SetCohort(std::string cohort) { cohort_ = std::move(cohort); }
  bool isRegionalEdition() const;
  // Two capital letters, or empty.
  std::string countryCode() const;
  // The remote tuning fields that differ from the game's defaults, by name.
  const TuningValues& tuning() const;

  void ShowBanner(std::function<void(float height)> displayed);
  void HideBanner();

  void SetInterstitialConditions(InterstitialConditions conditions) { conditions_ = conditions; }
  bool IsInterstitialAvailable() const;
  // `done` learns whether one was shown.
  void ShowInterstitial(Done done);

  bool IsRewardedVideoAvailable() const;
  // `done` learns whether it was watched to the end.
  void ShowRewardedVideo(Done done, std::string type = "");

  void AskIfPrivacyConsentApplies(Done answer) const;
  void ShowPrivacySettings();
  // There is no store to rate in and nothing to promote, so these two are only tracked.
  void ShowAppRater() { TrackEvent("AppRater"); }
  void ShowCrossPromotion() { TrackEvent("CrossPromotion"); }

  void OnGameStarted(std::string level);
  void OnGameFinished(bool completed, float score, std::string level);
  void TrackEvent(std::string name, Properties properties = {});
  // The latest events, oldest first. Games are "GameStarted" and "GameFinished".
  const std::deque<TrackedEvent>& events() const { return events_; }

 private:
  std::optional<InitResult> initResult_;
  std::string cohort_;
  std::deque<TrackedEvent> events_;

  Ref<Node> banner_;
  Ref<Node> card_;
  InterstitialConditions conditions_;
  std::optional<float> lastInterstitialTime_;
  std::optional<float> lastVideoTime_;
  int gamesSinceInterstitial_ = 0;
};

}  // namespace scoopwell
