/*
 * Moves the credits by a position and a speed that the frame update, the drag handlers and an
 * easing routine share. `OnFrame` adds the speed to `posY_` unless a finger holds the text, and
 * wraps the position round at both ends. A drag stops the easing and sets both values itself;
 * letting go starts `Speed_CR`, which brings the speed back to 1. `Show` builds the text anew,
 * since the player's score decides whether it invites level designers.
 */
#include "screens/settings/credits_view.h"

#include <fmt/format.h>

#include "core/math/qb_lerp.h"
#include "data/local_db.h"
#include "data/localization_manager.h"
#include "data/player_data.h"
#include "data/text_forms.h"
#include "platform/base/time.h"
#include "platform/scene/node.h"
#include "platform/ui/canvas.h"
#include "platform/ui/controls/control.h"
#include "platform/ui/pointer_event.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace scoopwell {
namespace {

constexpr float kStartY = -200;
// Turns speed into distance: at speed 1 the text climbs 30 canvas units a second.
constexpr float kRestingUnitsPerSecond = 30;
constexpr float kEaseSeconds = 3;
constexpr int kDefaultScoreOfWantedDesigners = 100000;

constexpr std::string_view kGreen = "#6ED85F";
constexpr std::string_view kYellow = "#FFD60C";
constexpr std::string_view kBlue = "#8FD6FF";
constexpr std::string_view kGrey = "#C0C0C0";
constexpr char kDesignersAddress[] = "levels@scoopwell.example";

std::string Colored(std::string_view color, std::string_view lines) {
  return fmt::format("<color={}>{}</color>\n", color, lines);
}

// `Colored` already ends its line, so the last newline here leaves a blank line after the block.
// The lines are an argument and not the format string, so the braces of "{fmt}" come through as
// they are.
std::string Block(std::string_view heading, std::string_view color, std::string_view lines) {
  return fmt::format("<b>{}</b>\n{}\n", heading, Colored(color, lines));
}

std::string Translated(std::string_view english) {
  return LocalizationManager::GetLocalizedValue(english, english);
}

// Names of people, programs and typefaces stay as they are in every language.
std::string CreditsText(bool invitesDesigners) {
  std::string text = "\n\n\n\n" + Block(Translated("PRODUCTION TEAM"), kGreen,
                                        Translated("The Scoop Well contributors"));
  if (invitesDesigners) {
    text +=
        Block(Translated("LEVEL DESIGNERS"), kYellow, Translated("Everyone who sent us a level"));
  }
  text += Block(Translated("TESTERS"), kYellow,
                Translated("Everyone who dug a hole\nand told us what fell in"));
  text += Block(Translated("LIBRARIES"), kBlue,
                "Box2D\nClipper\nDear ImGui\n{fmt} and spdlog\nCLI11\nGLM\nJSON for Modern C++\n"
                "libcurl\nOpenAL Soft\nOpenSSL\nSDL\nSQLite\nzlib");
  text += Block(Translated("FONTS AND FLAGS"), kBlue,
                "Quicksand\nComfortaa\nWenQuanYi Micro Hei\nFamFamFam");
  if (invitesDesigners) {
    text += Colored(kYellow, Translated("Interested in helping us building new levels?") + "\n" +
                                 FormatText(Translated("Write to {0}"), {kDesignersAddress}));
  }
  return text + "\n\n" + Colored(kGrey, Translated("Thank you for playing!"));
}

// With the default threshold a score of 100000 is enough and 99999 is not. `isWizard` rules the
// invitation out whatever the score.
bool IsWantedAsDesigner() {
  const LocalDB& db = *LocalDB::instance;
  return !db.isWizard && PlayerData::score() >= db.GetAppConfigInt("level_designers_wanted",
                                                                   kDefaultScoreOfWantedDesigners);
}

}  // namespace

void CreditsView::OnCreate() {
  instance = this;
  ViewScript::OnCreate();
}

void CreditsView::Show() {
  // Starts afresh, whatever position, speed or drag the last showing left behind.
  posY_ = kStartY;
  speedY_ = 0;
  dragged_ = false;
  ViewScript::Show();
  node().Get<TouchArea>()->SetEnabled(true);
  StartRoutine(easing_, Speed_CR());
  textbody->SetText(CreditsText(IsWantedAsDesigner()));
}

void CreditsView::Hide() {
  ViewScript::Hide();
  node().Get<TouchArea>()->SetEnabled(false);
}

void CreditsView::OnFrame() {
  if (!active) return;
  // Under a finger the text stays with it, also while the finger rests.
  if (!dragged_) posY_ += speedY_ * Time::Get().delta() * kRestingUnitsPerSecond;
  // With a frame 800 high and a text 2000 long, `posY_` runs from -800, where the text lies just
  // below the frame, to 2000, where it has just left over the top. Passing either end leads to the
  // other.
  const float below = -scrollParent->size().y;
  const float above = scrollContent->size().y;
  if (posY_ < below) posY_ = above;
  if (posY_ > above) posY_ = below;
  scrollContent->SetAnchoredY(posY_);
}

void CreditsView::OnDragBegin(const PointerEvent&) {
  // Left running, `Speed_CR` would overwrite the speed that `OnDrag` measures.
  easing_.Stop();
  speedY_ = 0;
  dragged_ = true;
}

void CreditsView::OnDrag(const PointerEvent& event) {
  // Pixels become canvas units: a move of 20 at scale 2 gives 10, which on release rolls on at 10
  // * 30 = 300 units a second and then eases off.
  speedY_ = event.delta.y / Canvas::scaleFactor();
  posY_ += speedY_;
}

void CreditsView::OnDragEnd(const PointerEvent&) {
  dragged_ = false;
  StartRoutine(easing_, Speed_CR());
}

Routine CreditsView::Speed_CR() {
  const float from = speedY_;
  co_await Animate(kEaseSeconds,
                   [&](float t) { speedY_ = QBLerp::EaseOutQuad(from, 1.f, t, kEaseSeconds); });
}

}  // namespace scoopwell
