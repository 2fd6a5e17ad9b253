// Account: what the server is told without anything coming back.

#include "data/account/account.h"
#include "data/analytics/qb_analytics_manager.h"
#include "data/local_db.h"
#include "platform/services/hexfold_kit.h"
#include "rewards/daily/daily_reward_view.h"

namespace scoopwell {

// Like the reports below it, hands its form to `Post` without a callback, so a caller learns
// nothing about how the report fared.
void Account::ReportLevelSkipped(int level_id) const {
  WWWFormWithChecksum form = NewForm();
  form.AddField("level_id", level_id);
  form.AddField("skipped", 1);
  Post("level_skipped.php", std::move(form));
}

void Account::ReportLevelsSolved(int levels) const {
  WWWFormWithChecksum form = NewForm();
  // `day` is as of the analytics manager's last count rather than read from the clock, and that
  // manager has to exist when this is called.
  form.AddField("day", QBAnalyticsManager::instance->day);
  form.AddField("time_spent", db_.GetTotalTimeSpent());
  form.AddField("levels", levels);
  Post("report_levels_solved.php", std::move(form));
}

void Account::consumeSolution(int amount, int solutions) const {
  WWWFormWithChecksum form = NewForm();
  form.AddField("amount", amount);
  form.AddField("solutions", solutions);
  Post("consume_solutions.php", std::move(form));
  // The daily reward view hears of the use only in its own cohorts, and only while there is one:
  // the instance is tested before it is called.
  if (DailyRewardViewScript::IsForCohort(HexfoldKit::Get().cohort()) &&
      DailyRewardViewScript::instance) {
    DailyRewardViewScript::instance->DidConsumeHint();
  }
}

void Account::UpdateDeviceToken(const std::string& token) const {
  WWWFormWithChecksum form = NewForm();
  form.AddField("device_type", kDeviceType);
  form.AddField("device_token", token);
  Post("set_device_token.php", std::move(form));
}

void Account::AddToLog(const std::string& msg, const std::string& stackTrace) const {
  WWWFormWithChecksum form = NewForm();
  form.AddField("msg", msg);
  form.AddField("stacktrace", stackTrace);
  Post("add_to_log.php", std::move(form));
}

// May be called as often as one likes: `cohort` takes over the new name at the end, so an
// unchanged cohort returns early. A player who drops out of "Skip1" is reported once as "none",
// while `cohort` itself becomes empty and matches the kit again.
void Account::CheckIfCohortChanged() {
  const std::string& current = HexfoldKit::Get().cohort();
  if (current == cohort) return;
  WWWFormWithChecksum form = NewForm();
  form.AddField("cohort", current.empty() ? "none" : current);
  form.AddField("first_app_version", FirstAppVersion());
  Post("update_user_cohort.php", std::move(form));
  cohort = current;
}

}  // namespace scoopwell
