#include "screens/world/gate_script.h"

#include "platform/input/input.h"
#include "platform/render/particle_emitter.h"
#include "platform/scene/node.h"
#include "platform/ui/animator.h"
#include "screens/start/start_view.h"
#include "screens/world/new_stage_script.h"

namespace scoopwell {

void GateScript::Unlock(bool animated) {
  // Out of view there is nothing to watch, and the gate opens at once.
  if (animated && running()) return StartRoutine(unlocking_, Unlock_CR());
  unlocking_.Stop();
  steps.SetShown(true);
  SetOpened(true);
}

Routine GateScript::Unlock_CR() {
  co_await steps.Reveal_CR();
  SetOpened(true);
  animator->SetTrigger("Open");
  partyLock->Play();
  PlayWorldSound("Gate");
}

void GateScript::Lock() {
  unlocking_.Stop();
  SetOpened(false);
}

void GateScript::SetOpened(bool now) {
  opened = now;
  // A section out of view is inactive, and has to come back as it is now.
  animator->defaultState = opened ? "Opened" : "Idle";
  animator->Play(animator->defaultState);
}

void GateScript::Party() {
  partyL->Play();
  partyR->Play();
}

void GateScript::MouseDown() {
  if (!StartView::instance->TakesTaps()) return;
  if (Input::Get().IsDeveloperShortcutHeld()) {
    return opened ? stageScript->Lock() : stageScript->Unlock(true);
  }
  if (opened) return;
  mirror = !mirror;
  animator->SetBool("Mirror", mirror);
  animator->SetTrigger("Shake");
  PlayWorldSound("Denied");
}

}  // namespace scoopwell
