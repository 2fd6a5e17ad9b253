// The screen after a lost level. Its ways on pop in one after another.
#pragma once

#include "screens/view_script.h"

namespace scoopwell {

class GameOverView : public ViewScript {
 public:
  static inline Ref<GameOverView> instance;

  void OnCreate() override;
  void Show() override;
  void Hide() override;

  void RetryButtonTapped();
  void HintButtonTapped();
  void SkipButtonTapped();

  // Each has an animator.
  Node* retryButton = nullptr;
  Node* solutionButton = nullptr;
  Node* skipButton = nullptr;

 private:
  Routine Show_CR();

  RoutineHandle showing_;
};

}  // namespace scoopwell
